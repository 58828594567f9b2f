#pragma once
#include <string>

#include "engine/core/Object.h"

namespace engine {

class Behaviour;
class GameObject;
class Transform;

// Something attached to a scene object. Components are created by GameObject::AddComponent (or a
// template) and owned by their object.
class Component : public Object {
public:
    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(const std::string& t) const { return tag() == t; }

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;

    // This component as a behaviour, or null: what a dynamic_cast would say, for less (the world asks
    // it of every component it wakes, activates and destroys).
    virtual Behaviour* asBehaviour() { return nullptr; }
    Component* asComponent() final { return this; }
    // The same for a transform (every component added is asked).
    virtual Transform* asTransform() { return nullptr; }

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class World;
    GameObject* gameObject_ = nullptr;
};

inline Behaviour* AsBehaviour(Component* c) { return c ? c->asBehaviour() : nullptr; }

}  // namespace engine
