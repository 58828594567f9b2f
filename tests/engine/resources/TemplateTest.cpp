/*
 * Writes small JSON templates into a temporary asset root, loads them through Resources and checks
 * the object trees that Instantiate builds from them. The components registered here give the
 * loader a field of each kind to fill, and a witness component records what was already in place
 * when Awake ran. The tests go from single fields to names and transforms, then to bases with
 * overrides, links and assets, wake order, and finally scenes. Most of them also expect an empty
 * error log, so a value that is silently right but reported as faulty still fails.
 */
#include "engine/resources/Template.h"

#include <gtest/gtest.h>

#include "support/AssetRoot.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Resources.h"
#include "support/HeadlessWorld.h"

using engine::GameObject;
using engine::Resources;
using engine::Template;
using testing_support::HeadlessWorld;

// Components that only these tests name.
enum class TplKind { Red, Green, Blue };
// JSON may give the name or the number: "Blue" and 1 are both accepted, the latter meaning Green.
REGISTER_ENUM(TplKind, Red, Green, Blue)

struct TplBase : engine::Behaviour {
    int cost = 0;
    std::string label;
};

// Has one field for each kind of value the loader is tested on. It derives from TplBase so that
// inherited fields, and links typed as the base, are covered too.
struct TplProbe : TplBase {
    float speed = 0;
    double ratio = 0;
    bool flag = false;
    TplKind kind = TplKind::Red;
    engine::Vector2 v2;
    engine::Vector3 v3;
    // Three numbers are enough in JSON; alpha is then 1.
    engine::Color color;
    std::vector<int> numbers;
    // A vector<bool> packs its elements and can't hand out a bool&, so it exercises list filling
    // apart from the other vectors.
    std::vector<bool> flags;
    std::vector<engine::Vector2> points;
    GameObject* target = nullptr;
    engine::Ref<GameObject> targetRef;
    engine::Transform* anchor = nullptr;
    TplProbe* peer = nullptr;
    // Typed as the base class, yet the link test fills it with a TplProbe.
    engine::Ref<TplBase> peerRef;
    // A null in the JSON list keeps its place here as a null pointer.
    std::vector<GameObject*> group;
    std::shared_ptr<engine::Sprite> icon;
    std::shared_ptr<engine::TextAsset> note;
    std::shared_ptr<Template> prefab;
};

// Records what the tree looked like when it woke.
struct TplWitness : engine::Behaviour {
    // Shared by all witnesses, so a test that counts must set it to 0 before it instantiates
    // anything.
    static inline int awakes = 0;
    // Stays -1 if no child named "Child" with a TplProbe was there at Awake, which tells a missing
    // child from a cost of 0.
    int childCostAtAwake = -1;
    bool peerAtAwake = false;
    TplProbe* peer = nullptr;
    void Awake() override {
        ++awakes;
        if (auto* child = transform()->Find("Child"))
            if (auto* p = child->gameObject()->GetComponent<TplProbe>()) childCostAtAwake = p->cost;
        // Copies the state at this moment. Reading peer after instantiation couldn't show whether
        // the link was set before or after Awake.
        peerAtAwake = peer != nullptr;
    }
};

// TplProbe's own list below leaves out cost and label. The tests still set both on it, so they
// come through the base named in its registration.
REGISTER_COMPONENT(TplBase, FIELD(cost), FIELD(label))
REGISTER_COMPONENT_DERIVED(TplProbe, TplBase, FIELD(speed), FIELD(ratio), FIELD(flag), FIELD(kind), FIELD(v2),
                           FIELD(v3), FIELD(color), FIELD(numbers), FIELD(flags), FIELD(points), FIELD(target),
                           FIELD(targetRef), FIELD(anchor), FIELD(peer), FIELD(peerRef), FIELD(group),
                           FIELD(icon), FIELD(note), FIELD(prefab))
REGISTER_COMPONENT(TplWitness, FIELD(peer))

namespace {

// Gives each test its own world and asset folder, with helpers for the two steps nearly all of
// them repeat.
class TemplateTest : public ::testing::Test {
protected:
    HeadlessWorld w;
    AssetRoot root;

    // Reports a failed load with a non-fatal check, since GoogleTest's fatal ones can't be used in
    // a function that returns a value. The caller then gets null.
    GameObject* Make(const char* path) {
        auto tpl = Resources::Load<Template>(path);
        EXPECT_NE(tpl, nullptr) << path;
        return tpl ? engine::Instantiate(tpl) : nullptr;
    }
    // The path is relative to go, with slashes between names. Inactive objects are found as well,
    // which the tests on hidden children rely on.
    static GameObject* Child(GameObject* go, const char* path) {
        engine::Transform* t = go->transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    }
};

}  // namespace

// What a class is, asked in turn about its bases and others: each question keeps its own answer.
TEST(ComponentTypeIs, EachClassAskedAboutKeepsItsOwnAnswer) {
    const engine::ComponentType* probe = engine::ComponentRegistry::Find(std::type_index(typeid(TplProbe)));
    ASSERT_NE(probe, nullptr);
    for (int round = 0; round < 2; ++round) {  // the second round is answered from what was kept
        EXPECT_TRUE(probe->Is<TplProbe>());
        // Related and unrelated classes are asked in turn on the same ComponentType, so an answer
        // kept for one class and given for another would show up as a wrong result.
        EXPECT_TRUE(probe->Is<TplBase>());
        EXPECT_TRUE(probe->Is<engine::Behaviour>());
        EXPECT_FALSE(probe->Is<TplWitness>());
        EXPECT_FALSE(probe->Is<engine::Transform>());
    }
}

TEST_F(TemplateTest, FieldsOfEveryKind) {
    // Vectors come as a list and as an object, and the keys of v3 are out of order on purpose: x,
    // z, y must still give {1, 2, 3}. The whole number 2 must be accepted for a double.
    root.Write("P.json", R"({"components": [{"type": "TplProbe",
        "cost": 3, "label": "普通攻击", "speed": 1.5, "ratio": 2, "flag": true, "kind": "Blue",
        "v2": [1, 2], "v3": {"x": 1, "z": 3, "y": 2}, "color": [0.5, 0.25, 1],
        "numbers": [3, 1, 2], "flags": [true, false], "points": [[0, 1], {"x": 2, "y": 3}]}]})");
    // The short forms: an enum by number, and a v3 with two numbers, whose z becomes 0.
    root.Write("Q.json", R"({"components": [{"type": "TplProbe", "kind": 1, "v3": [4, 5]}]})");
    auto* p = Make("P")->GetComponent<TplProbe>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->cost, 3);
    EXPECT_EQ(p->label, "普通攻击");
    EXPECT_FLOAT_EQ(p->speed, 1.5f);
    EXPECT_DOUBLE_EQ(p->ratio, 2.0);
    EXPECT_TRUE(p->flag);
    EXPECT_EQ(p->kind, TplKind::Blue);
    EXPECT_EQ(p->v2, (engine::Vector2{1, 2}));
    EXPECT_EQ(p->v3, (engine::Vector3{1, 2, 3}));
    EXPECT_EQ(p->color, (engine::Color{0.5f, 0.25f, 1, 1}));
    EXPECT_EQ(p->numbers, (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(p->flags, (std::vector<bool>{true, false}));
    EXPECT_EQ(p->points, (std::vector<engine::Vector2>{{0, 1}, {2, 3}}));
    auto* q = Make("Q")->GetComponent<TplProbe>();
    EXPECT_EQ(q->kind, TplKind::Green) << "an enum by number";
    EXPECT_EQ(q->v3, (engine::Vector3{4, 5, 0}));
    EXPECT_TRUE(w.Errors().empty());
}

TEST_F(TemplateTest, CopiesAreNamedCloneAndKeepTheirShape) {
    root.Write("Prefabs/Box.json", R"({"name": "Box", "tag": "Enemy",
        "transform": {"position": [1, 2], "rotation": 90, "scale": [2, 3]},
        "children": [{"name": "Lid", "active": false, "children": [{"name": "Knob"}]}, {"name": "Side"}]})");
    // Position and scale are given as two numbers. The missing z is 0 for the position and 1 for
    // the scale, and the single rotation number turns about z.
    GameObject* box = Make("Prefabs/Box");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->name, "Box(Clone)");
    EXPECT_EQ(box->tag(), "Enemy");
    EXPECT_EQ(box->transform()->localPosition(), (engine::Vector3{1, 2, 0}));
    EXPECT_NEAR(box->transform()->localEulerAngles().z, 90, 1e-3);
    EXPECT_EQ(box->transform()->localScale(), (engine::Vector3{2, 3, 1}));
    ASSERT_EQ(box->transform()->childCount(), 2);
    EXPECT_EQ(box->transform()->GetChild(0)->gameObject()->name, "Lid");
    EXPECT_EQ(box->transform()->GetChild(1)->gameObject()->name, "Side");
    EXPECT_FALSE(Child(box, "Lid")->activeSelf());
    // Knob isn't switched off itself; it is inactive because its parent Lid is.
    EXPECT_FALSE(Child(box, "Lid/Knob")->activeInHierarchy());

    // Neither node has a name. The root takes the file name, while the child falls back to
    // "GameObject".
    root.Write("Prefabs/Plain.json", R"({"children": [{}]})");
    GameObject* plain = Make("Prefabs/Plain");
    EXPECT_EQ(plain->name, "Plain(Clone)") << "a root without a name is named after its file";
    EXPECT_EQ(plain->transform()->GetChild(0)->gameObject()->name, "GameObject");
}

// The same template under the same parent, with the last argument deciding what its position of 1
// means.
TEST_F(TemplateTest, ParentAndWorldPositionStays) {
    root.Write("Dot.json", R"({"transform": {"position": [1, 0, 0]}})");
    auto tpl = Resources::Load<Template>("Dot");
    GameObject* holder = GameObject::Create("Holder");
    holder->transform()->SetLocalPosition({10, 0, 0});
    // With false the position is local to the holder: 10 + 1 = 11 in the world.
    GameObject* local = engine::Instantiate(tpl, holder->transform(), false);
    // With true the position is kept in the world, so the copy stays at 1 although its parent is
    // at 10.
    GameObject* world = engine::Instantiate(tpl, holder->transform(), true);
    EXPECT_EQ(local->transform()->parent(), holder->transform());
    EXPECT_EQ(local->transform()->position(), (engine::Vector3{11, 0, 0}));
    EXPECT_EQ(world->transform()->parent(), holder->transform());
    EXPECT_EQ(world->transform()->position(), (engine::Vector3{1, 0, 0}));
}

TEST_F(TemplateTest, BaseWithOverridesByChildPath) {
    root.Write("Prefabs/Card/CardBase.json", R"({"name": "CardBase", "tag": "Card",
        "components": [{"type": "TplProbe", "cost": 1, "label": "base", "speed": 2, "target": "#Text/Name"}],
        "children": [{"name": "Text", "children": [{"name": "Name", "components": [{"type": "TplBase", "label": "?"}]}]},
                     {"name": "Back"}]})");
    // Override paths use the names in the base. "Text/Name" is found by its old name even though
    // the same entry renames it to "Title".
    root.Write("Prefabs/Card/A_001.json", R"({"base": "@Prefabs/Card/CardBase",
        "components": [{"type": "TplProbe", "cost": 3}, {"type": "TplWitness"}],
        "overrides": {"Text/Name": {"TplBase": {"label": "普通攻击"}, "name": "Title"},
                      "Back": {"active": false, "TplProbe": {"cost": 9}}},
        "children": [{"name": "Extra"}]})");
    GameObject* card = Make("Prefabs/Card/A_001");
    ASSERT_NE(card, nullptr);
    // The name comes from this file and not from the base's "name", whereas the tag below is
    // inherited.
    EXPECT_EQ(card->name, "A_001(Clone)");
    EXPECT_EQ(card->tag(), "Card");
    // Both files give the root a TplProbe. They must end up as one component, with cost from the
    // derived file and label and speed from the base.
    auto probes = card->GetComponents<TplProbe>();
    ASSERT_EQ(probes.size(), 1u) << "a component of the base's type merges";
    EXPECT_EQ(probes[0]->cost, 3);
    EXPECT_EQ(probes[0]->label, "base");
    EXPECT_FLOAT_EQ(probes[0]->speed, 2);
    EXPECT_NE(card->GetComponent<TplWitness>(), nullptr) << "a new type is added";
    GameObject* title = Child(card, "Text/Title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetComponent<TplBase>()->label, "普通攻击");
    // The base wrote this link as "#Text/Name". It must reach the same object after the rename, so
    // links can't simply be looked up by the final names.
    EXPECT_EQ(probes[0]->target, title) << "the base's link follows the renamed object";
    EXPECT_FALSE(Child(card, "Back")->activeSelf());
    EXPECT_EQ(Child(card, "Back")->GetComponent<TplProbe>()->cost, 9) << "an override may add a component";
    // Children added by the derived file come after those of the base: Text, Back, Extra.
    ASSERT_EQ(card->transform()->childCount(), 3);
    EXPECT_EQ(card->transform()->GetChild(2)->gameObject()->name, "Extra");

    // Made after the derived card, so a merge that wrote into the shared base template would be
    // seen here.
    GameObject* base = Make("Prefabs/Card/CardBase");
    EXPECT_EQ(base->GetComponent<TplProbe>()->cost, 1) << "the base is untouched";
    EXPECT_NE(Child(base, "Text/Name"), nullptr);
    EXPECT_TRUE(w.Errors().empty()) << w.Errors().front();
}

// Links are read from the root of the file that wrote them. "#Label" is relative to Button, and
// "#Ok" is relative to Panel, although both end up on one component.
TEST_F(TemplateTest, NestedBaseOnAChildKeepsItsOwnLinks) {
    root.Write("Button.json", R"({"components": [{"type": "TplProbe", "target": "#Label"}], "children": [{"name": "Label"}]})");
    root.Write("Panel.json", R"({"children": [{"name": "Spacer"}, {"base": "@Button", "name": "Ok",
        "components": [{"type": "TplProbe", "peer": "#Ok"}]}]})");
    GameObject* panel = Make("Panel");
    GameObject* ok = Child(panel, "Ok");
    ASSERT_NE(ok, nullptr);
    auto* probe = ok->GetComponent<TplProbe>();
    EXPECT_EQ(probe->target, Child(panel, "Ok/Label"));
    // The component in Panel merges into the one from Button: it adds peer without losing the
    // target checked above.
    EXPECT_EQ(probe->peer, probe);
    EXPECT_TRUE(w.Errors().empty());
}

TEST_F(TemplateTest, LinksResolveInsideEachCopyAndAssetsByPath) {
    root.WritePng("Art/icon.png", 8, 8);
    root.Write("Notes/hello.txt", "hi");
    root.Write("Other.json", R"({"name": "Other"})");
    // "#" and "#." both name the root when used on the root itself. Asset paths start with "@" and
    // leave out the file extension.
    root.Write("Linked.json", R"({"components": [{"type": "TplProbe",
        "target": "#Child", "targetRef": "#", "anchor": "#Child/Leaf", "peer": "#.", "peerRef": "#Child",
        "group": ["#Child/Leaf", null, "#"], "icon": "@Art/icon", "note": "@Notes/hello", "prefab": "@Other"}],
        "children": [{"name": "Child", "components": [{"type": "TplProbe", "cost": 7}],
                      "children": [{"name": "Leaf"}]}]})");
    // Two copies of one template, so that a link from one copy into the other, or back into the
    // template, is caught.
    GameObject* a = Make("Linked");
    GameObject* b = Make("Linked");
    for (GameObject* go : {a, b}) {
        auto* p = go->GetComponent<TplProbe>();
        GameObject* child = Child(go, "Child");
        EXPECT_EQ(p->target, child);
        EXPECT_EQ(p->targetRef.get(), go);
        EXPECT_EQ(p->anchor, Child(go, "Child/Leaf")->transform());
        EXPECT_EQ(p->peer, p);
        EXPECT_EQ(p->peerRef.get(), child->GetComponent<TplProbe>());
        EXPECT_EQ(p->group, (std::vector<GameObject*>{Child(go, "Child/Leaf"), nullptr, go}));
        // Compares shared pointers, so the field must hold the very object that a separate load
        // returns.
        EXPECT_EQ(p->icon, Resources::Load<engine::Sprite>("Art/icon"));
        EXPECT_EQ(p->note->text, "hi");
        EXPECT_EQ(p->prefab, Resources::Load<Template>("Other"));
    }
    EXPECT_TRUE(w.Errors().empty());
}

TEST_F(TemplateTest, AwakeRunsOnceTheWholeTreeExists) {
    root.Write("Tree.json", R"({"components": [{"type": "TplWitness", "peer": "#Child"}],
        "children": [{"name": "Child", "components": [{"type": "TplProbe", "cost": 5}]}]})");
    // The counter is static and other tests raise it as well.
    TplWitness::awakes = 0;
    GameObject* tree = Make("Tree");
    auto* witness = tree->GetComponent<TplWitness>();
    EXPECT_EQ(TplWitness::awakes, 1);
    // The root's Awake reads a field of its child, which works only if the whole tree is built and
    // filled before anything wakes.
    EXPECT_EQ(witness->childCostAtAwake, 5) << "the child's component and its fields exist before the root wakes";
    EXPECT_TRUE(witness->peerAtAwake);
}

// Being disabled and being on an inactive object differ: the first doesn't hold back Awake, the
// second delays it until activation.
TEST_F(TemplateTest, DisabledComponentAndInactiveObjectWaitToWake) {
    root.Write("Sleepy.json", R"({"children": [
        {"name": "Off", "components": [{"type": "TplWitness", "enabled": false}]},
        {"name": "Hidden", "active": false, "components": [{"type": "TplWitness"}]}]})");
    TplWitness::awakes = 0;
    GameObject* go = Make("Sleepy");
    EXPECT_FALSE(Child(go, "Off")->GetComponent<TplWitness>()->enabled());
    EXPECT_EQ(TplWitness::awakes, 1) << "a disabled behaviour still wakes; one on an inactive object does not";
    // Off has already woken, so the count rises from 1 to 2 through Hidden alone.
    Child(go, "Hidden")->SetActive(true);
    EXPECT_EQ(TplWitness::awakes, 2);
}

// A scene is a template whose top node isn't made into an object: its children become the roots,
// in file order.
TEST_F(TemplateTest, SceneChildrenBecomeRoots) {
    root.Write("Scenes/Demo.json", R"({"children": [
        {"name": "Canvas", "children": [{"name": "Content"}]},
        {"name": "Manager", "components": [{"type": "TplProbe", "target": "#Canvas/Content"}]}]})");
    // Scenes are asked for by bare name, without the Scenes folder or the extension.
    EXPECT_TRUE(engine::SceneManager::SceneExists("Demo"));
    EXPECT_FALSE(engine::SceneManager::SceneExists("Nope"));
    w.LoadScene("Demo");
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Demo");
    auto roots = w.world().RootObjects();
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(roots[0]->name, "Canvas");
    EXPECT_EQ(roots[1]->name, "Manager");
    // The link goes from one root into another, so it is resolved against the whole scene file and
    // not against Manager's own tree.
    EXPECT_EQ(roots[1]->GetComponent<TplProbe>()->target, GameObject::Find("Canvas/Content"));
}
