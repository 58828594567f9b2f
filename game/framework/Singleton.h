#pragma once
// A scene behaviour that is the one instance of its class while it exists. The newest one wins: each
// new object replaces the stored instance, and earlier ones live on untouched. Not kept across scene
// loads.
//
//   class MapManager : public Singleton<MapManager> {
//   protected:
//       void Awake() override { Singleton::Awake(); ... }
//   };
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

template <class T>
class Singleton : public engine::Behaviour {
public:
    // The stored instance, or null once it has been destroyed (or its world has ended).
    static T* Instance() { return instance_.get(); }

protected:
    // The "when created" step; derived classes that override it call this first.
    void Awake() override { instance_ = engine::Ref<T>(static_cast<T*>(this)); }

private:
    static inline engine::Ref<T> instance_;
};
