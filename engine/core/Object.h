#pragma once
// Base of everything that lives in the scene (objects and their components). Each object owns a
// small shared "life" record; references keep the record, so they can tell when the object is gone.
#include <cstdint>

namespace engine {

class Component;
class Object;

namespace detail {
// Held by its object and by every reference to it, and freed when the last of them lets go. Counted
// without atomics (everything runs on one thread) and kept on a free list: every object and
// component made has one, so a general allocation each was a real part of making things.
struct Life {
    Object* object = nullptr;  // cleared when the object is destroyed for good
    uint32_t holds = 0;
    Life* nextFree = nullptr;

    static Life* Make(Object* object);  // held once
    void Hold() { ++holds; }
    void Drop() {
        if (--holds == 0) Free(this);
    }

private:
    static void Free(Life* life);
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
    detail::Life* life_;
    uint64_t instanceId_;
    bool pendingDestroy_ = false;
};

}  // namespace engine
