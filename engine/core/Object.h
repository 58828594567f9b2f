#pragma once
// Base of everything that lives in the scene (objects and their components). Each object owns a
// small shared "life" record; references keep the record, so they can tell when the object is gone.
#include <cstdint>
#include <memory>

namespace engine {

class Component;
class Object;

namespace detail {
struct Life {
    Object* object = nullptr;  // cleared when the object is destroyed for good
};
}  // namespace detail

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    uint64_t GetInstanceID() const { return instanceId_; }
    // Destroy() was called and the end of the frame has not come yet.
    bool IsPendingDestroy() const { return pendingDestroy_; }
    // This object as a component, or null for a game object: what a dynamic_cast would say, for less.
    virtual Component* asComponent() { return nullptr; }

private:
    template <class T> friend class Ref;
    friend class World;
    std::shared_ptr<detail::Life> life_;
    uint64_t instanceId_;
    bool pendingDestroy_ = false;
};

}  // namespace engine
