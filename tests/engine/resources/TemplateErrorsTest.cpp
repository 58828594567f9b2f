// A broken template logs one error per fault, naming the file, the JSON pointer and the reason, and
// everything else in it still loads.
#include <gtest/gtest.h>

#include <functional>

#include "support/AssetRoot.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "support/HeadlessWorld.h"

using engine::GameObject;
using engine::Resources;
using engine::Template;
using testing_support::HeadlessWorld;

// Two names numbered 0 and 1, so the rows below can ask for a name ("Purple") and a number (7)
// that match neither.
enum class ErrKind { Low, High };
REGISTER_ENUM(ErrKind, Low, High)

struct ErrProbe : engine::Behaviour {
    // A refused value leaves this default in place: the "wrong type" row gives "one" and still
    // expects 0.
    int cost = 0;
    std::string label;
    ErrKind kind = ErrKind::Low;
    // Filled whole or not at all: [1, "x"] fails at index 1, and the row expects an empty list
    // instead of one holding the 1.
    std::vector<int> numbers;
    GameObject* target = nullptr;
    // Links to a component and not to an object, so a path that finds an object can still fail
    // when that object has no ErrProbe.
    ErrProbe* peer = nullptr;
    std::shared_ptr<engine::Sprite> icon;
};
// The registered names are the JSON keys. A key outside this list, such as "cosst", is reported as
// an unknown field of ErrProbe.
REGISTER_COMPONENT(ErrProbe, FIELD(cost), FIELD(label), FIELD(kind), FIELD(numbers), FIELD(target), FIELD(peer),
                   FIELD(icon))

namespace {

// One row of the table: a template with a single fault, the error it must log, and a check on the
// valid parts placed beside the fault.
struct ErrorCase {
    const char* title;
    const char* json;            // written to Prefabs/Case.json
    const char* pointer;         // "" for the whole file
    const char* reason;          // a part of the reason
    std::function<void(GameObject*)> rest;  // what still loaded
};
// GoogleTest finds this by argument-dependent lookup and prints the title for a failing row
// instead of the raw bytes of the struct.
void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.title; }

// Gives null for a null object too, so a row can test object and component with one comparison.
ErrProbe* ProbeOf(GameObject* go) { return go ? go->GetComponent<ErrProbe>() : nullptr; }

// Pointers follow JSON Pointer rules: list positions count from 0, and a slash inside a key is
// written ~1, so the override key "Text/Nope" becomes /overrides/Text~1Nope. Rows put a valid
// value or node next to the fault where they can, which shows that loading went on past it. In the
// last row the 3 is dropped and "B" remains, hence one child.
const ErrorCase kCases[] = {
    {"unknown component", R"({"components": [{"type": "Nope"}, {"type": "ErrProbe", "cost": 2}]})",
     "/components/0/type", "unknown component type \"Nope\"",
     [](GameObject* go) { ASSERT_NE(ProbeOf(go), nullptr); EXPECT_EQ(ProbeOf(go)->cost, 2); }},
    {"component without type", R"({"components": [{"cost": 1}, {"type": "ErrProbe"}]})",
     "/components/0/type", "needs a \"type\"", [](GameObject* go) { EXPECT_NE(ProbeOf(go), nullptr); }},
    {"unknown field", R"({"components": [{"type": "ErrProbe", "cosst": 1, "cost": 2}]})",
     "/components/0/cosst", "unknown field \"cosst\" of ErrProbe", [](GameObject* go) { EXPECT_EQ(ProbeOf(go)->cost, 2); }},
    {"wrong type", R"({"components": [{"type": "ErrProbe", "cost": "one", "label": "ok"}]})",
     "/components/0/cost", "expected an integer, got \"one\"",
     [](GameObject* go) { EXPECT_EQ(ProbeOf(go)->label, "ok"); EXPECT_EQ(ProbeOf(go)->cost, 0); }},
    {"fraction for an integer", R"({"components": [{"type": "ErrProbe", "cost": 1.5, "label": "ok"}]})",
     "/components/0/cost", "expected an integer", [](GameObject* go) { EXPECT_EQ(ProbeOf(go)->label, "ok"); }},
    {"bad list element", R"({"components": [{"type": "ErrProbe", "numbers": [1, "x"], "cost": 4}]})",
     "/components/0/numbers/1", "expected an integer",
     [](GameObject* go) { EXPECT_TRUE(ProbeOf(go)->numbers.empty()); EXPECT_EQ(ProbeOf(go)->cost, 4); }},
    {"unknown enum name", R"({"components": [{"type": "ErrProbe", "kind": "Purple", "cost": 4}]})",
     "/components/0/kind", "unknown ErrKind value \"Purple\"", [](GameObject* go) { EXPECT_EQ(ProbeOf(go)->cost, 4); }},
    {"unknown enum number", R"({"components": [{"type": "ErrProbe", "kind": 7}]})",
     "/components/0/kind", "unknown ErrKind value 7", [](GameObject* go) { EXPECT_NE(ProbeOf(go), nullptr); }},
    {"dangling link", R"({"components": [{"type": "ErrProbe", "target": "#Nope", "cost": 1}], "children": [{"name": "Kid"}]})",
     "/components/0/target", "no object at \"#Nope\"",
     [](GameObject* go) { EXPECT_EQ(ProbeOf(go)->target, nullptr); EXPECT_EQ(ProbeOf(go)->cost, 1); }},
    {"link to an object without the component",
     R"({"components": [{"type": "ErrProbe", "peer": "#Kid", "target": "#Kid"}], "children": [{"name": "Kid"}]})",
     "/components/0/peer", "\"#Kid\" has no ErrProbe",
     [](GameObject* go) { EXPECT_EQ(ProbeOf(go)->target, go->transform()->GetChild(0)->gameObject()); }},
    {"link that is not a link", R"({"components": [{"type": "ErrProbe", "target": "Kid"}]})",
     "/components/0/target", "expected a \"#Child/Path\" reference", [](GameObject* go) { EXPECT_NE(ProbeOf(go), nullptr); }},
    {"missing asset", R"({"components": [{"type": "ErrProbe", "icon": "@Art/none", "cost": 1}]})",
     "/components/0/icon", "no sprite at \"@Art/none\"", [](GameObject* go) { EXPECT_EQ(ProbeOf(go)->cost, 1); }},
    {"bad base", R"({"base": "@Prefabs/Missing", "components": [{"type": "ErrProbe", "cost": 1}]})",
     "/base", "no template at \"@Prefabs/Missing\"", [](GameObject* go) { EXPECT_EQ(ProbeOf(go)->cost, 1); }},
    {"override path that matches nothing",
     R"({"base": "@Prefabs/Good", "overrides": {"Text/Nope": {"active": false}, "Text": {"ErrProbe": {"cost": 5}}}})",
     "/overrides/Text~1Nope", "no child \"Text/Nope\"",
     [](GameObject* go) { EXPECT_EQ(ProbeOf(go->transform()->GetChild(0)->gameObject())->cost, 5); }},
    {"overrides without a base", R"({"overrides": {"A": {}}, "components": [{"type": "ErrProbe"}]})",
     "/overrides", "overrides need a base", [](GameObject* go) { EXPECT_NE(ProbeOf(go), nullptr); }},
    {"deep pointer", R"({"children": [{"name": "A"}, {"name": "B", "components": [{"type": "ErrProbe", "cost": true}]}]})",
     "/children/1/components/0/cost", "expected an integer",
     [](GameObject* go) { EXPECT_NE(ProbeOf(go->transform()->GetChild(1)->gameObject()), nullptr); }},
    {"unknown node key", R"({"nmae": "X", "components": [{"type": "ErrProbe"}]})",
     "/nmae", "unknown key \"nmae\"", [](GameObject* go) { EXPECT_NE(ProbeOf(go), nullptr); }},
    {"wrong transform value", R"({"transform": {"position": [1], "scale": 2}})",
     "/transform/position", "expected [x, y]", [](GameObject* go) { EXPECT_EQ(go->transform()->localScale(), (engine::Vector3{2, 2, 2})); }},
    {"a node that is not an object", R"({"children": [3, {"name": "B"}]})",
     "/children/0", "a node is a JSON object", [](GameObject* go) { EXPECT_EQ(go->transform()->childCount(), 1); }},
};

// Adds nothing to the base class. It gives the parameterised test its name and its ErrorCase
// parameter.
class TemplateErrors : public ::testing::TestWithParam<ErrorCase> {};

}  // namespace

// Loads one row's template, checks the single logged line, then instantiates the result to see
// what survived.
TEST_P(TemplateErrors, OneLineNamingFilePointerAndReason) {
    const ErrorCase& c = GetParam();
    HeadlessWorld w;
    AssetRoot root;
    // Serves as the base for the "override path that matches nothing" row. Its child Text has an
    // ErrProbe, whose cost that row overrides with 5.
    root.Write("Prefabs/Good.json", R"({"children": [{"name": "Text", "components": [{"type": "ErrProbe"}]}]})");
    root.Write("Prefabs/Case.json", c.json);
    // Loaded ahead of the case and required to work, so trouble in the helper template stops the
    // test here and isn't taken for the row's own error.
    ASSERT_NE(Resources::Load<Template>("Prefabs/Good"), nullptr);
    // Drops whatever has been logged so far, since the count below must cover the faulty template
    // alone.
    w.ClearLog();

    auto tpl = Resources::Load<Template>("Prefabs/Case");
    auto errors = w.Errors();
    // Must be fatal because errors[0] is read below. The message is built only on failure, when
    // the list is empty or has at least two entries, so errors[1] exists whenever it is reached.
    ASSERT_EQ(errors.size(), 1u) << (errors.empty() ? "no error" : errors[1]);
    // For the "wrong type" row this gives "Prefabs/Case.json: /components/0/cost: ".
    const std::string expected = std::string("Prefabs/Case.json: ") + c.pointer + ": ";
    // rfind with position 0 can match only at the very start, which makes this a starts-with test.
    EXPECT_EQ(errors[0].rfind(expected, 0), 0u) << errors[0];
    EXPECT_NE(errors[0].find(c.reason), std::string::npos) << errors[0];
    // A fault inside the file must not cost the whole template, unlike a file that isn't a JSON
    // object.
    ASSERT_NE(tpl, nullptr);
    GameObject* go = engine::Instantiate(tpl);
    ASSERT_NE(go, nullptr);
    // A fatal assertion inside the row's lambda leaves the lambda only, so the count below is
    // still checked.
    c.rest(go);
    // The log isn't cleared after loading, so the total stays at one if faults are reported at
    // load time and not again for the copy.
    EXPECT_EQ(w.Errors().size(), 1u) << "nothing more at instantiation";
}

// The generator turns titles into test names. GoogleTest accepts letters, digits and underscores
// there and needs unique names, so two titles must not become equal after the replacement: "bad
// base" gives bad_base.
INSTANTIATE_TEST_SUITE_P(Cases, TemplateErrors, ::testing::ValuesIn(kCases),
                         [](const auto& info) {
                             std::string name;
                             // The cast below matters because isalnum is undefined for negative
                             // char values.
                             for (const char* p = info.param.title; *p; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

// Faults that leave nothing to build on: the load returns null, and the message has a reason but
// no JSON pointer.
TEST(TemplateErrorsFile, NotJsonYieldsNoTemplate) {
    HeadlessWorld w;
    AssetRoot root;
    root.Write("Prefabs/Broken.json", "{ \"name\": oops");
    // Valid JSON of the wrong kind, which takes a different path from the syntax error above.
    root.Write("Prefabs/List.json", "[1, 2]");
    EXPECT_EQ(Resources::Load<Template>("Prefabs/Broken"), nullptr);
    EXPECT_EQ(Resources::Load<Template>("Prefabs/List"), nullptr);
    auto errors = w.Errors();
    ASSERT_EQ(errors.size(), 2u);
    // The match stops after "not JSON: ", so the parser's own wording may change freely.
    EXPECT_EQ(errors[0].rfind("Prefabs/Broken.json: not JSON: ", 0), 0u) << errors[0];
    EXPECT_EQ(errors[1].rfind("Prefabs/List.json: a template is a JSON object", 0), 0u) << errors[1];
}

// Two files that name each other as base. Loading must end, report the loop once and keep what
// each file defines itself.
TEST(TemplateErrorsFile, CycleOfBasesIsOneErrorAndBothLoad) {
    HeadlessWorld w;
    AssetRoot root;
    root.Write("A.json", R"({"base": "@B", "components": [{"type": "ErrProbe", "cost": 1}]})");
    root.Write("B.json", R"({"base": "@A", "children": [{"name": "FromB"}]})");
    auto a = Resources::Load<Template>("A");
    // Asking for B as well must not add a second report of the same loop.
    auto b = Resources::Load<Template>("B");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    auto errors = w.Errors();
    ASSERT_EQ(errors.size(), 1u);
    // Loading starts at A and goes on to B, whose base leads back to A. The error therefore names
    // B.json, the file that closes the loop, and lists the chain from A.
    EXPECT_EQ(errors[0], "B.json: /base: cycle of bases: A -> B -> A");
    GameObject* go = engine::Instantiate(a);
    EXPECT_EQ(ProbeOf(go)->cost, 1);
    // A still receives the child from B, so only the link that closes the loop is dropped.
    EXPECT_NE(go->transform()->Find("FromB"), nullptr);
}
