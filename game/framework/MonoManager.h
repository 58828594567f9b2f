#pragma once
// Per-frame calls and routine hosting for plain objects, through one MonoController scene object.
//
//   MonoManager::GetInstance().AddUpdateListener(this, &MusicManager::Update);
//   MonoManager::GetInstance().AddUpdateListener(this, "fade", [this] { ... });
//   auto h = MonoManager::GetInstance().StartCoroutine(LoadRoutine(path));
//   MonoManager::GetInstance().Invoke("Close", 0.5f, [this] { Close(); });
//
// The controller belongs to the world that was current when it was made. Once that world has ended (or
// the object was destroyed) the next call makes a new controller in the current world; the listeners,
// routines and delayed calls of the old one ended with it.
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/framework/BaseManager.h"
#include "game/framework/MonoController.h"

class MonoManager : public BaseManager<MonoManager> {
    friend class BaseManager<MonoManager>;

public:
    engine::Ref<MonoController> controller;

    // The live controller, made anew if the old one is gone; null when no world is running.
    MonoController* Controller();

    // --- per-frame calls (identity by owner and handler, as in the event center) ---
    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    void AddUpdateListener(Owner* owner, Method handler);
    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    void RemoveUpdateListener(Owner* owner, Method handler);
    template <class Owner, class Fn>
    void AddUpdateListener(Owner* owner, std::string_view key, Fn&& handler);
    template <class Owner>
    void RemoveUpdateListener(Owner* owner, std::string_view key);

    // --- routines on the controller ---
    engine::RoutineHandle StartCoroutine(engine::Routine routine);
    void StopCoroutine(engine::RoutineHandle handle);
    void StopAllCoroutines();

    // --- delayed calls on the controller, cancelled by name ---
    void Invoke(std::string name, float delay, std::function<void()> fn);
    void InvokeRepeating(std::string name, float delay, float period, std::function<void()> fn);
    void CancelInvoke();
    void CancelInvoke(const std::string& name);
    bool IsInvoking(const std::string& name);

private:
    MonoManager();
    ~MonoManager();
};

// ------------------------------------------------------------------------ definitions

template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
void MonoManager::AddUpdateListener(Owner* owner, Method handler) {
    using Class = typename listener_detail::MethodTraits<Method>::Class;
    static_assert(std::is_invocable_v<Method, Class*>, "an update handler takes no argument");
    Class* target = owner;
    if (MonoController* c = Controller())
        c->updateEvent.Add({ListenerId::ForMethod(owner, handler), ListenerOwner::Of(owner),
                            [target, handler] { (target->*handler)(); }});
}

template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
void MonoManager::RemoveUpdateListener(Owner* owner, Method handler) {
    if (controller) controller->updateEvent.RemoveLast(ListenerId::ForMethod(owner, handler));
}

template <class Owner, class Fn>
void MonoManager::AddUpdateListener(Owner* owner, std::string_view key, Fn&& handler) {
    static_assert(std::is_invocable_v<Fn&>, "an update handler takes no argument");
    if (MonoController* c = Controller())
        c->updateEvent.Add({ListenerId::ForKey(owner, key), ListenerOwner::Of(owner), std::forward<Fn>(handler)});
}

template <class Owner>
void MonoManager::RemoveUpdateListener(Owner* owner, std::string_view key) {
    if (controller) controller->updateEvent.RemoveLast(ListenerId::ForKey(owner, key));
}
