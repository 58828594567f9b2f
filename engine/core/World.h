#pragma once
// The running game: every live object, behaviour, routine and delayed call, and the frame loop.
// One world is current at a time (the app's, or a test's); the engine's free functions act on it.
//
// A frame (Step):
//   input, Start of new behaviours, fixed steps (as many 0.02 s steps as the frame's game time
//   covers), Update in creation order, routines, delayed calls, late hooks (tweens), end-of-frame
//   destruction and scene loads, then the draw hooks.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"

namespace engine {

namespace detail {
struct RoutineTask {
    uint64_t id = 0;
    Behaviour* host = nullptr;
    Ref<Behaviour> hostRef;
    Routine root;
    std::coroutine_handle<Routine::promise_type> leaf;  // the innermost routine, waiting
    int64_t startFrame = 0;
    bool running = false;
    bool stopped = false;
};
struct DelayedCall {
    uint64_t id = 0;
    Behaviour* host = nullptr;
    Ref<Behaviour> hostRef;
    std::string name;
    double due = 0;
    float period = -1;  // < 0: once
    std::function<void()> fn;
    bool cancelled = false;
    int64_t frame = 0;  // scheduled or last run in this frame; runs again only in a later one
};
}  // namespace detail

// Shown is no phase of the frame: its hooks run whenever objects have just become active in the
// hierarchy, before any of their behaviours hears of it.
enum class FramePhase { Input, Late, Draw, Shown };

class World {
public:
    World();
    // A world run for a moment inside the current one (a dry run of game code): it becomes current
    // with a clock of its own from 0 at time scale 1, takes no input and leaves the quit request
    // alone; when it ends, the outer world is current again and the clock is as the outer world left it.
    struct Nested {};
    explicit World(Nested);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current() {
        if (!current_) NoWorld();
        return *current_;
    }
    static World* TryCurrent() { return current_; }

    // One frame of dt real seconds (game time advances by dt * Time::timeScale). Above a scale of 1
    // it runs as ceil(scale) frames of dt / ceil(scale) real seconds each, drawn once at the end.
    void Step(double dt);

    // Hooks of later engine layers (tweens, drawing), called in the order added. A hook added while
    // the hooks run is first called in the next frame; one removed meanwhile is not called again.
    int AddFrameHook(FramePhase phase, std::function<void()> fn);
    void RemoveFrameHook(int id);

    // --- objects ---
    // With `transform`, the object has that kind from the start (a layout rectangle) instead of a
    // plain one replaced at once; `components` (the transform counted) makes room for them up front.
    GameObject* CreateObject(std::string name, Transform* parent, std::unique_ptr<Transform> transform = nullptr,
                             size_t components = 1);
    const std::vector<GameObject*>& objects() const { return objects_; }  // creation order
    // The objects that may carry the tag, in creation order: those ever given one other than
    // "Untagged" (a few), or all of them for "Untagged". Callers still compare the tag.
    const std::vector<GameObject*>& ObjectsTagged(std::string_view tag) const {
        return tag == "Untagged" ? objects_ : tagged_;
    }
    std::vector<GameObject*> RootObjects() const;
    size_t objectCount() const;
    void Destroy(Object* target, float delay);
    void DontDestroyOnLoad(GameObject* obj);

    // While a template is built, new behaviours are not woken; the builder wakes them when done.
    void BeginBuild();
    void EndBuild(GameObject* root);
    bool building() const { return building_ > 0; }

    // A walk of every object and component; the answer is kept until an object is made, destroyed,
    // (de)activated or given a component, since nothing else changes it.
    template <class T> T* FindObjectOfType() const {
        struct Kept {
            Stamp stamp;
            T* found = nullptr;
        };
        static Kept kept;
        if (kept.stamp == stamp()) return kept.found;
        T* found = nullptr;
        for (GameObject* go : objects_)
            if (go->activeInHierarchy() && !go->IsPendingDestroy())
                if ((found = go->GetComponent<T>())) break;
        kept = {stamp(), found};
        return found;
    }
    template <class T> std::vector<T*> FindObjectsOfTypeAll() const {
        std::vector<T*> out;
        for (GameObject* go : objects_)
            if (go->GetComponent<T>())  // most carry none, and an object keeps that answer
                for (auto* t : go->GetComponents<T>()) out.push_back(t);
        return out;
    }

    // --- routines and delayed calls ---
    RoutineHandle StartRoutine(Behaviour* host, Routine routine);
    void StopRoutine(RoutineHandle handle);
    bool IsRoutineRunning(RoutineHandle handle) const;
    void StopRoutinesOf(Behaviour* host);
    void AddDelayedCall(Behaviour* host, std::string name, float delay, float period, std::function<void()> fn);
    void CancelDelayedCalls(Behaviour* host, const std::string* name);
    bool HasDelayedCall(const Behaviour* host, const std::string* name) const;

    // --- scenes ---
    void RequestSceneLoad(std::string name) { pendingScene_ = std::move(name); hasPendingScene_ = true; }
    const std::string& activeSceneName() const { return activeScene_; }
    int64_t frame() const { return frame_; }
    // Counts the changes of what the finds see: objects made, destroyed or freed, components added
    // or removed, active states or tags changed.
    void Reshaped() { ++shape_; }
    // Which world, in which shape: a find's answer holds while this stays the same.
    struct Stamp {
        uint64_t world = 0, shape = 0;
        bool operator==(const Stamp&) const = default;
    };
    Stamp stamp() const { return {serial_, shape_}; }

private:
    friend class GameObject;
    friend class Behaviour;
    friend struct Routine::promise_type;

    [[noreturn]] static void NoWorld();
    void StepPart(double dt, bool draw);
    void RegisterBehaviour(Behaviour* b);
    void NoteTagged(GameObject* go);
    void Wake(Behaviour* b);              // Awake (once) and OnEnable if active and enabled
    void Enable(Behaviour* b);
    void Disable(Behaviour* b);
    // Set on_, and keep the lists of the behaviour's own world in step.
    static void SwitchOn(Behaviour* b);
    static void SwitchOff(Behaviour* b);
    static void Enlist(Behaviour* b);  // on and started: into the pass lists it belongs to
    static void Delist(Behaviour* b);
    // A list in registration order: b put in its place (once), b taken out, and the index of the
    // first behaviour registered at or after `serial`.
    static void Enter(std::vector<Behaviour*>& list, Behaviour* b);
    static void Leave(std::vector<Behaviour*>& list, const Behaviour* b);
    static size_t Before(const std::vector<Behaviour*>& list, uint64_t serial);
    void RunStarts();
    void RunFixedSteps(double scaledDt);
    void RunUpdates();
    // Takes the behaviours found empty off the lists they were found empty for: after each pass,
    // and before anything is freed.
    void DropEmpty() {
        if (Behaviour::emptyFound_ != emptyDropped_) DropEmptyNow();  // mostly none since the last look
    }
    void DropEmptyNow();
    void RunRoutines();
    void RunDelayedCalls();
    void RunTask(detail::RoutineTask& task);
    void FinishDestruction();
    void DestroyNow(Object* target);
    void DestroyTree(GameObject* go);
    void ApplySceneLoad();
    void RunHooks(FramePhase phase);
    void Compact();

    static inline World* current_ = nullptr;
    static inline uint64_t worlds_ = 0;          // worlds made so far
    uint64_t serial_ = ++worlds_;
    uint64_t shape_ = 0;
    World* previous_ = nullptr;
    bool nested_ = false;
    Time::State outerTime_{};

    std::vector<GameObject*> objects_;           // owned; creation order; nulls compacted per frame
    std::vector<GameObject*> tagged_;            // of objects_, in its order: those given a tag
    // The behaviours that are on and have not started, in registration order: RunStarts' work.
    // Behaviours never on (an inactive template, a pooled object) cost a frame nothing.
    std::vector<Behaviour*> unstarted_;
    uint64_t unstartedChanges_ = 0;  // moves whenever a behaviour enters or leaves unstarted_ by a switch
    // The behaviours that are started and on and whose Update (FixedUpdate) was not found empty, in
    // registration order: a pass visits only these, since most behaviours are switched off (pooled,
    // hidden). Kept as behaviours start and switch on and off; every change moves passChanges_, so a
    // pass under way finds its place again. Destruction switches a behaviour off before it is freed,
    // so none here is dead.
    std::vector<Behaviour*> updaters_, fixedUpdaters_;
    uint64_t passChanges_ = 0;
    uint64_t emptyDropped_ = 0;  // Behaviour::emptyFound_ as DropEmpty last saw it
    uint64_t nextSerial_ = 0;  // behaviours registered so far
    // Calls visit(b) for each behaviour of `live` in order, as a walk of every behaviour would reach
    // it: one switched on further along is visited, one switched off is not, one made during the
    // pass waits for the next.
    template <class Visit> void RunPass(const std::vector<Behaviour*>& live, Visit visit);
    std::vector<std::unique_ptr<detail::RoutineTask>> tasks_;
    std::vector<std::unique_ptr<detail::DelayedCall>> calls_;
    std::vector<Ref<Object>> destroyQueue_;
    // Entries of every world's destroyQueue_ (each target marked pendingDestroy_ when queued; the rest
    // of its tree is marked only as it is destroyed, when it also leaves the lists): while there are
    // none, nothing a pass visits is marked, so the pass need not ask each behaviour. One count for
    // all worlds, since a world run inside another may destroy something of the outer one.
    static inline size_t queuedDestroys_ = 0;
    struct TimedDestroy { Ref<Object> target; double due; };
    std::vector<TimedDestroy> timedDestroys_;
    struct Hook {
        int id;
        std::function<void()> fn;
        bool running = false;  // a frame stepped inside the hook does not call it again
    };
    // One list a phase, each hook on its own, so a hook that adds hooks does not move the one running.
    std::array<std::vector<std::unique_ptr<Hook>>, 4> hooks_;  // by FramePhase
    bool hookRemoved_ = false;                    // one was marked while the hooks ran

    int building_ = 0;
    int nextHook_ = 1;                            // ids start at 1; 0 marks a hook removed mid-run
    int runningHooks_ = 0;                        // RunHooks calls in progress
    uint64_t nextTask_ = 1;
    uint64_t nextCall_ = 1;
    int64_t frame_ = 0;
    double time_ = 0, unscaledTime_ = 0, fixedTime_ = 0;
    bool dirty_ = false;                          // something was freed; compact the lists
    std::string activeScene_;
    std::string pendingScene_;
    bool hasPendingScene_ = false;
    bool inDestruction_ = false;
    // What this frame's destruction left for FinishDestruction to unlink: whether an object of this
    // world died, and the lowest id of those that did.
    bool objectDied_ = false;
    uint64_t firstDead_ = UINT64_MAX;
    std::vector<GameObject*> lostComponent_;  // objects that lost a component destroyed alone
};

}  // namespace engine
