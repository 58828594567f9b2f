#pragma once
// A component with a lifecycle: the engine calls it when created, enabled, first started, each frame,
// each fixed step, disabled and destroyed. It also hosts routines and delayed calls, which die with it.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {

class Behaviour : public Component {
public:
    Behaviour* asBehaviour() final { return this; }
    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;

    // --- routines ---
    // Runs the routine at once up to its first wait; the engine resumes it from then on.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();

    // --- delayed calls (a name lets them be cancelled one kind at a time) ---
    void Invoke(float delay, std::function<void()> fn) { Invoke({}, delay, std::move(fn)); }
    void Invoke(std::string name, float delay, std::function<void()> fn);
    void InvokeRepeating(std::string name, float delay, float period, std::function<void()> fn);
    void CancelInvoke();
    void CancelInvoke(const std::string& name);
    bool IsInvoking() const;
    bool IsInvoking(const std::string& name) const;

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // These two only note that they are not overridden: the world then stops calling them, so a
    // frame costs what its behaviours with per-frame work cost, not what all of them do.
    virtual void Update() {
        noUpdate_ = true;
        ++emptyFound_;
    }
    virtual void FixedUpdate() {
        noFixedUpdate_ = true;
        ++emptyFound_;
    }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class World;
    friend class GameObject;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool on_ = false;  // OnEnable ran without a matching OnDisable
    bool noUpdate_ = false, noFixedUpdate_ = false;
    uint64_t serial_ = 0;  // registration order in its world
    // Moves whenever an Update or FixedUpdate is found empty, so a pass need not ask each behaviour.
    static inline uint64_t emptyFound_ = 0;
    int hosted_ = 0;   // live routines and delayed calls, so deactivation skips the scan when none
};

}  // namespace engine
