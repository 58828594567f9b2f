// Making copies of templates, and scenes built from them.
#include "engine/resources/Template.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace {

void Configure(const Template& tpl, size_t index, GameObject* go, std::vector<std::pair<Component*, const std::vector<FieldSetting>*>>& toFill) {
    const TemplateNode& node = tpl.nodes()[index];
    if (node.tag != go->tag()) go->SetTag(node.tag);
    if (node.rectType) toFill.emplace_back(go->transform(), &node.rectFields);
    Transform* t = go->transform();
    if (node.position) t->SetLocalPosition(*node.position);
    t->SetLocalRotation(node.rotation);
    t->SetLocalScale(node.scale);
    if (!node.active) go->SetActive(false);
    for (const ComponentEntry& entry : node.components) {
        Component* c = go->AddComponent(entry.type->create());
        if (!entry.enabled) static_cast<Behaviour*>(c)->SetEnabled(false);
        toFill.emplace_back(c, &entry.fields);
    }
}

// A new object for the node, with its layout rectangle (if it has one) as its transform from the start.
GameObject* Make(const TemplateNode& node, std::string name, Transform* parent) {
    std::unique_ptr<Transform> rect;
    if (node.rectType) rect.reset(static_cast<Transform*>(node.rectType->create().release()));
    return World::Current().CreateObject(std::move(name), parent, std::move(rect), 1 + node.components.size());
}

// Builds the template's objects (all, or with `sceneRoots` every node but the file's root, whose
// children become roots) and fills their fields once every object exists. Behaviours are not woken.
std::vector<GameObject*> Build(const Template& tpl, bool sceneRoots, Transform* parent, bool worldPositionStays) {
    const auto& nodes = tpl.nodes();
    std::vector<GameObject*> objects(nodes.size(), nullptr);
    std::vector<GameObject*> roots;
    std::vector<std::pair<Component*, const std::vector<FieldSetting>*>> toFill;
    for (size_t i = sceneRoots ? 1 : 0; i < nodes.size(); ++i) {
        const TemplateNode& node = nodes[i];
        GameObject* go;
        if (i == 0) {
            go = Make(node, node.name + "(Clone)", worldPositionStays ? nullptr : parent);
        } else {
            Transform* up = objects[size_t(node.parent)] ? objects[size_t(node.parent)]->transform() : nullptr;
            go = Make(node, node.name, up);
        }
        objects[i] = go;
        if (i == 0 || (sceneRoots && node.parent == 0)) roots.push_back(go);
        Configure(tpl, i, go, toFill);
    }
    if (!sceneRoots && parent && worldPositionStays) objects[0]->transform()->SetParent(parent, true);

    BuildContext context{objects, 0};
    for (auto& [component, fields] : toFill)
        for (const FieldSetting& s : *fields) {
            context.scope = s.scope;
            s.value->Apply(*component, context);
        }
    // A rectangle's written position is relative to the anchors its fields have just set.
    for (size_t i = sceneRoots ? 1 : 0; i < nodes.size(); ++i)
        if (nodes[i].rectType && nodes[i].position) objects[i]->transform()->SetLocalPosition(*nodes[i].position);
    return roots;
}

// Wakes each root's tree; EndBuild only wakes when the last open build closes.
void Wake(World& world, const std::vector<GameObject*>& roots) {
    for (size_t i = 0; i < roots.size(); ++i) {
        if (i > 0) world.BeginBuild();
        world.EndBuild(roots[i]);
    }
    if (roots.empty()) world.EndBuild(nullptr);
}

bool BuildScene(const std::string& name) {
    auto scene = Resources::Load<Template>("Scenes/" + name);
    if (!scene || scene->nodes().empty()) return false;
    World& world = World::Current();
    world.BeginBuild();
    Wake(world, Build(*scene, true, nullptr, false));
    return true;
}

// The core's scene loads come here; the engine libraries are linked whole, so this always runs.
[[maybe_unused]] const bool kScenesInstalled = [] {
    SceneManager::builder = BuildScene;
    SceneManager::exists = [](const std::string& name) {
        return !Resources::Locate("Scenes/" + name, AssetKind::Template).empty();
    };
    return true;
}();

}  // namespace

GameObject* Instantiate(const Template& tpl, Transform* parent, bool worldPositionStays) {
    World* world = World::TryCurrent();
    if (!world) {
        Debug::LogError("cannot instantiate \"{0}\": no world is running", tpl.path);
        return nullptr;
    }
    if (tpl.nodes().empty()) return nullptr;
    world->BeginBuild();
    std::vector<GameObject*> roots = Build(tpl, false, parent, worldPositionStays);
    GameObject* root = roots.empty() ? nullptr : roots.front();
    world->EndBuild(root);
    return root;
}

GameObject* Instantiate(const std::shared_ptr<Template>& tpl, Transform* parent, bool worldPositionStays) {
    return tpl ? Instantiate(*tpl, parent, worldPositionStays) : nullptr;
}

}  // namespace engine
