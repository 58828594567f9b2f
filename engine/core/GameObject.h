#pragma once
// A scene object: name, tag, active flag, a place in the hierarchy (through its Transform) and an
// ordered list of components. Objects are owned by the World; Destroy() frees them at the end of the
// frame.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

namespace detail {
// The component as a T, or null. Whether a class is a T, and where its T part sits, is the same for
// every object of that class, so it is worked out once per class: a dynamic_cast that fails walks the
// class tree comparing names, which made finds by kind the dearest part of a frame.
template <class T>
T* ComponentAs(Component* c) {
    static std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;  // kNotT: no T
    constexpr std::ptrdiff_t kNotT = PTRDIFF_MIN;
    const std::type_info* type = &typeid(*c);
    auto it = offsets.find(type);
    if (it == offsets.end()) {
        T* t = dynamic_cast<T*>(c);
        it = offsets.emplace(type, t ? reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c) : kNotT).first;
    }
    return it->second == kNotT ? nullptr : reinterpret_cast<T*>(reinterpret_cast<char*>(c) + it->second);
}
}  // namespace detail

class GameObject final : public Object {
public:
    std::string name;
    std::string tag = "Untagged";

    // A new active root object in the current world. The transform kind may be replaced before the
    // first component is added (layout rectangles do this).
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    ~GameObject() override;

    Transform* transform() const { return transform_; }
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);
    bool CompareTag(const std::string& t) const { return tag == t; }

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

    template <class T> T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = detail::ComponentAs<T>(c.get())) return t;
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

    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool dontDestroyOnLoad_ = false;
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
    if (!includeInactive && !activeInHierarchy_) return out;
    for (auto* t : GetComponents<T>()) out.push_back(t);
    for (Transform* child : transform_->children())
        for (auto* t : child->gameObject()->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
    return out;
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
