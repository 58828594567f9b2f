#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/World.h"

namespace engine {

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return World::Current().CreateObject(std::move(name), parent);
}

GameObject::~GameObject() {
    // Components go before the transform they may still look at.
    // Answers are forgotten after each one goes: a going component may still ask for the others.
    ComponentsChanged();
    while (components_.size() > 1) {
        components_.pop_back();
        ComponentsChanged();
    }
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    RefreshActive(true);
}

void GameObject::RefreshActive(bool wakeBehaviours) {
    // The whole subtree takes its new state first, so a behaviour woken (or disabled) here already
    // sees its children as they now are: a panel's Awake finds the controls below it.
    std::vector<std::pair<GameObject*, bool>> changed;
    CollectActiveChanges(changed);
    World& world = World::Current();
    // A subtree changes one way: the first change tells whether it was shown.
    if (!changed.empty() && changed.front().second) world.RunHooks(FramePhase::Shown);
    if (!wakeBehaviours || world.building()) return;
    for (auto [go, now] : changed) {
        if (go->activeInHierarchy_ != now) continue;  // an earlier call here changed it back and dealt with it
        // Index loops: a lifecycle call may add components or children.
        for (size_t i = 0; i < go->components_.size(); ++i)
            if (auto* b = AsBehaviour(go->components_[i].get())) {
                if (now) world.Wake(b);
                else world.Disable(b);
            }
    }
}

void GameObject::CollectActiveChanges(std::vector<std::pair<GameObject*, bool>>& changed) {
    Transform* p = transform_->parent();
    bool now = activeSelf_ && (!p || p->gameObject()->activeInHierarchy_);
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    if (World* world = World::TryCurrent()) world->Reshaped();
    if (changed.empty()) changed.reserve(16);  // one allocation for most panels, not one per doubling
    changed.emplace_back(this, now);
    for (size_t i = 0; i < transform_->children().size(); ++i) transform_->children()[i]->gameObject()->CollectActiveChanges(changed);
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
    if (!component) return nullptr;
    if (Transform* t = component->asTransform()) {
        component.release();
        ReplaceTransform(std::unique_ptr<Transform>(t));
        return transform_;
    }
    Component* raw = component.get();
    raw->gameObject_ = this;
    components_.push_back(std::move(component));
    ComponentsChanged();
    World::Current().Reshaped();
    if (auto* b = AsBehaviour(raw)) {
        World& world = World::Current();
        world.RegisterBehaviour(b);
        if (!world.building()) world.Wake(b);
    }
    return raw;
}

void GameObject::ReplaceTransform(std::unique_ptr<Transform> replacement) {
    Transform* old = transform_;
    Transform* fresh = replacement.get();
    fresh->gameObject_ = this;
    if (old) {
        fresh->SetLocalRotation(old->localRotation());
        fresh->SetLocalScale(old->localScale());
        fresh->children_ = std::move(old->children_);
        for (Transform* c : fresh->children_) {
            c->parent_ = fresh;
            c->PlacementChanged();  // a rectangle's placement reads what kind its parent is
        }
        fresh->parent_ = old->parent_;
        if (fresh->parent_) *old->SlotInParent() = fresh;
        old->parent_ = nullptr;
        components_[0] = std::move(replacement);
    } else {
        components_.insert(components_.begin(), std::move(replacement));
    }
    transform_ = fresh;
    ComponentsChanged();
    World::Current().Reshaped();
}

void GameObject::RemoveComponent(Component* c) {
    auto it = std::find_if(components_.begin(), components_.end(), [c](auto& p) { return p.get() == c; });
    if (it != components_.end()) components_.erase(it);
    ComponentsChanged();
    World::Current().Reshaped();
}

namespace {
bool Findable(const GameObject* go) { return go && go->activeInHierarchy() && !go->IsPendingDestroy(); }
}  // namespace

GameObject* GameObject::Find(std::string_view nameOrPath) {
    size_t slash = nameOrPath.find('/');
    std::string_view first = nameOrPath.substr(0, slash);
    for (GameObject* go : World::Current().objects()) {
        if (!Findable(go) || go->name != first) continue;
        if (slash == std::string_view::npos) return go;
        if (go->transform_->parent()) continue;  // a path starts at a root
        Transform* t = go->transform_->Find(nameOrPath.substr(slash + 1));
        if (t && Findable(t->gameObject())) return t->gameObject();
    }
    return nullptr;
}

void GameObject::SetTag(std::string tag) {
    tag_ = std::move(tag);
    if (!tagged_ && world_ && tag_ != "Untagged") world_->NoteTagged(this);
    if (World* world = World::TryCurrent()) world->Reshaped();
}

GameObject* GameObject::FindWithTag(std::string_view t) {
    // The answer for each tag asked about is kept until the world changes shape (an object made,
    // destroyed, switched, given a component or a tag): combatants are looked up by tag many times a
    // frame.
    struct Kept {
        std::string tag;
        World::Stamp stamp;
        GameObject* found;
    };
    static std::vector<Kept> kept;
    World& world = World::Current();
    const World::Stamp now = world.stamp();
    auto it = std::find_if(kept.begin(), kept.end(), [t](const Kept& k) { return k.tag == t; });
    if (it != kept.end() && it->stamp == now) return it->found;
    GameObject* found = nullptr;
    for (GameObject* go : world.ObjectsTagged(t))
        if (Findable(go) && go->tag_ == t) {
            found = go;
            break;
        }
    if (it == kept.end()) {
        if (kept.size() >= 16) kept.erase(kept.begin());
        kept.push_back({std::string(t), now, found});
    } else {
        it->stamp = now;
        it->found = found;
    }
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view t) {
    std::vector<GameObject*> out;
    for (GameObject* go : World::Current().ObjectsTagged(t))
        if (Findable(go) && go->tag() == t) out.push_back(go);
    return out;
}

GameObject* GameObject::FindIncludingInactive(std::string_view n) {
    for (GameObject* go : World::Current().objects())
        if (go && !go->IsPendingDestroy() && go->name == n) return go;
    return nullptr;
}

void Destroy(Object* target, float delay) {
    if (World* w = World::TryCurrent()) w->Destroy(target, delay);
}

void DontDestroyOnLoad(GameObject* obj) {
    if (World* w = World::TryCurrent()) w->DontDestroyOnLoad(obj);
}

}  // namespace engine
