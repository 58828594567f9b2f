/*
 * Passes routine and delayed-call requests to the current World, naming this behaviour as their
 * host except where a handle is enough. The only state changed directly here is the enabled flag,
 * and the World turns a change of it into waking or disabling.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

void Behaviour::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    World& world = World::Current();
    // A template's objects are woken when it is complete, so until then only the flag changes.
    if (world.building()) return;
    if (value) world.Wake(this);
    else world.Disable(this);
}

bool Behaviour::isActiveAndEnabled() const { return enabled_ && gameObject()->activeInHierarchy(); }

RoutineHandle Behaviour::StartCoroutine(Routine routine) { return World::Current().StartRoutine(this, std::move(routine)); }
void Behaviour::StopCoroutine(RoutineHandle handle) { World::Current().StopRoutine(handle); }
void Behaviour::StopAllCoroutines() { World::Current().StopRoutinesOf(this); }

void Behaviour::Invoke(std::string name, float delay, std::function<void()> fn) {
    World::Current().AddDelayedCall(this, std::move(name), delay, -1, std::move(fn));
}
void Behaviour::InvokeRepeating(std::string name, float delay, float period, std::function<void()> fn) {
    // Invoke passes a period of -1 for a call that does not repeat, so a negative period is raised
    // to 0 here to stay distinct from it.
    World::Current().AddDelayedCall(this, std::move(name), delay, period < 0 ? 0 : period, std::move(fn));
}
void Behaviour::CancelInvoke() { World::Current().CancelDelayedCalls(this, nullptr); }
void Behaviour::CancelInvoke(const std::string& name) { World::Current().CancelDelayedCalls(this, &name); }
bool Behaviour::IsInvoking() const { return World::Current().HasDelayedCall(this, nullptr); }
bool Behaviour::IsInvoking(const std::string& name) const { return World::Current().HasDelayedCall(this, &name); }

}  // namespace engine
