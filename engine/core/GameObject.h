#pragma once
// A scene object: name, tag, active flag, a place in the hierarchy (through its Transform) and an
// ordered list of components. Objects are owned by the World; Destroy() frees them at the end of the
// frame.
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class World;

namespace detail {
// Where a class's T part sits in its objects, by the class's type_info: a table with open addressing
// over a power-of-two number of slots, since the lookup runs for every component a find passes.
class KindOffsets {
public:
    static constexpr std::ptrdiff_t kNotT = PTRDIFF_MIN;
    // The offset known for the class, or null when it has not been asked about yet.
    const std::ptrdiff_t* Find(const std::type_info* type) const {
        if (slots_.empty()) return nullptr;
        for (size_t i = SlotOf(type);; i = (i + 1) & (slots_.size() - 1)) {
            if (slots_[i].type == type) return &slots_[i].offset;
            if (!slots_[i].type) return nullptr;
        }
    }
    void Add(const std::type_info* type, std::ptrdiff_t offset) {
        if ((count_ + 1) * 2 > slots_.size()) Grow();
        size_t i = SlotOf(type);
        while (slots_[i].type) i = (i + 1) & (slots_.size() - 1);
        slots_[i] = {type, offset};
        ++count_;
    }

private:
    struct Slot {
        const std::type_info* type = nullptr;
        std::ptrdiff_t offset = 0;
    };
    size_t SlotOf(const std::type_info* type) const {
        return static_cast<size_t>((reinterpret_cast<uintptr_t>(type) * 0x9e3779b97f4a7c15ULL) >> shift_);
    }
    void Grow() {
        std::vector<Slot> old = std::move(slots_);
        slots_.assign(old.empty() ? 16 : old.size() * 2, Slot{});
        shift_ = 64 - static_cast<int>(std::countr_zero(slots_.size()));
        count_ = 0;
        for (const Slot& s : old)
            if (s.type) Add(s.type, s.offset);
    }
    std::vector<Slot> slots_;
    size_t count_ = 0;
    int shift_ = 64;
};

// One address per class T, naming the kind in a GameObject's kept answers.
template <class T>
const void* KindTag() {
    static const char tag = 0;
    return &tag;
}

// The component as a T, or null. Whether a class is a T, and where its T part sits, is the same for
// every object of that class, so it is worked out once per class: a dynamic_cast that fails walks the
// class tree comparing names, which made finds by kind the dearest part of a frame.
template <class T>
T* ComponentAs(Component* c) {
    static KindOffsets offsets;
    const std::type_info* type = &typeid(*c);
    const std::ptrdiff_t* known = offsets.Find(type);
    std::ptrdiff_t offset;
    if (known) {
        offset = *known;
    } else {
        T* t = dynamic_cast<T*>(c);
        offset = t ? reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c) : KindOffsets::kNotT;
        offsets.Add(type, offset);
    }
    return offset == KindOffsets::kNotT ? nullptr : reinterpret_cast<T*>(reinterpret_cast<char*>(c) + offset);
}
}  // namespace detail

class GameObject final : public Object {
public:
    std::string name;
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag);  // finds by tag see the change at once

    // A new active root object in the current world. The transform kind may be replaced before the
    // first component is added (layout rectangles do this).
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    ~GameObject() override;

    Transform* transform() const { return transform_; }
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);
    bool CompareTag(const std::string& t) const { return tag_ == t; }

    // --- components ---
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        AddComponent(std::unique_ptr<Component>(std::move(c)));
        return raw;
    }
    // Attaches the component; a behaviour is woken and enabled at once if this object is active
    // (unless a template is still being built, which wakes its objects when it is complete).
    Component* AddComponent(std::unique_ptr<Component> component);
    // Swap the plain transform for a derived kind (a layout rectangle), keeping the hierarchy, rotation
    // and scale; the new one's own placement stands (a rectangle places itself by its anchors).
    void ReplaceTransform(std::unique_ptr<Transform> replacement);

    // The first component that is a T. The last few answers are kept (a miss too) until the
    // components change: the same few kinds are asked of the same objects frame after frame.
    template <class T> T* GetComponent() const {
        const void* kind = detail::KindTag<T>();
        for (const KindAnswer& a : kindAnswers_)
            if (a.kind == kind) return static_cast<T*>(a.found);
        T* found = nullptr;
        for (auto& c : components_)
            if ((found = detail::ComponentAs<T>(c.get()))) break;
        kindAnswers_[nextKindAnswer_] = {kind, found};
        nextKindAnswer_ = static_cast<unsigned char>((nextKindAnswer_ + 1) % kKindAnswers);
        return found;
    }
    // The first component that is a T and passes `pred`, without making a list.
    template <class T, class Pred> T* FindComponent(Pred pred) const {
        for (auto& c : components_)
            if (auto* t = detail::ComponentAs<T>(c.get()); t && pred(*t)) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = detail::ComponentAs<T>(c.get())) out.push_back(t);
        return out;
    }
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // --- finding (through the current world) ---
    // The first active object with this name; a path "A/B" names a child B of a root A.
    static GameObject* Find(std::string_view nameOrPath);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
    // Active or not, in creation order.
    static GameObject* FindIncludingInactive(std::string_view name);

private:
    friend class World;
    friend class Transform;
    GameObject() = default;
    void RefreshActive(bool wakeBehaviours);
    // Sets the new active state of this object and its subtree; the objects that changed, in order.
    void CollectActiveChanges(std::vector<std::pair<GameObject*, bool>>& changed);
    void RemoveComponent(Component* c);

    // GetComponentsInChildren's walk, into one list: this object's, then each child's in turn.
    template <class T> void AppendComponentsInChildren(std::vector<T*>& out, bool includeInactive) const;
    // Every change to components_ forgets the kept GetComponent answers, and moves the transform's
    // version: a rectangle's placement reads whether its object holds a screen canvas.
    void ComponentsChanged() {
        kindAnswers_ = {};
        if (transform_) transform_->PlacementChanged();
    }

    struct KindAnswer {
        const void* kind = nullptr;  // KindTag<T>(), or null for a free slot
        void* found = nullptr;       // the T, or null for "none"
    };
    static constexpr int kKindAnswers = 4;

    World* world_ = nullptr;  // the world that made it and frees it
    Transform* transform_ = nullptr;
    std::string tag_ = "Untagged";
    std::vector<std::unique_ptr<Component>> components_;
    mutable std::array<KindAnswer, kKindAnswers> kindAnswers_{};
    mutable unsigned char nextKindAnswer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool dontDestroyOnLoad_ = false;
    bool tagged_ = false;  // in its world's list of tagged objects
};

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (Transform* child : transform_->children())
        if (auto* t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    AppendComponentsInChildren(out, includeInactive);
    return out;
}

template <class T>
void GameObject::AppendComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (auto& c : components_)
        if (auto* t = detail::ComponentAs<T>(c.get())) out.push_back(t);
    for (Transform* child : transform_->children()) child->gameObject()->AppendComponentsInChildren(out, includeInactive);
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* go = this; go; go = go->transform_->parent() ? go->transform_->parent()->gameObject() : nullptr)
        if (auto* t = go->GetComponent<T>()) return t;
    return nullptr;
}

template <class T> T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent() const { return gameObject_->GetComponentInParent<T>(); }

// Ends the object or component at the end of the frame (or after delay seconds of game time).
// Destroying something twice, or something already gone, does nothing.
void Destroy(Object* target, float delay = 0);
// Keeps the object's root alive across scene loads.
void DontDestroyOnLoad(GameObject* obj);

}  // namespace engine
