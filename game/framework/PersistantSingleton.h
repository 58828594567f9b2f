#pragma once
// A scene behaviour that is the one instance of its class for the whole game: the first one is kept
// across scene loads, and any later copy (a scene that holds one too) destroys its own object.
//
//   class AudioManager : public PersistantSingleton<AudioManager> {
//   protected:
//       void Awake() override {
//           PersistantSingleton::Awake();
//           if (Instance() != this) return;  // a duplicate on its way out
//           ...
//       }
//   };
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

template <class T>
class PersistantSingleton : public engine::Behaviour {
public:
    // The kept instance, or null once it has been destroyed (or its world has ended).
    static T* Instance() { return instance_.get(); }

protected:
    // The "when created" step; derived classes that override it call this first.
    void Awake() override {
        T* self = static_cast<T*>(this);
        if (!instance_) instance_ = engine::Ref<T>(self);
        else if (instance_.get() != self) engine::Destroy(gameObject());
        engine::DontDestroyOnLoad(gameObject());
    }

private:
    static inline engine::Ref<T> instance_;
};
