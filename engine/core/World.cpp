#include "engine/core/World.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "engine/core/Debug.h"
#include "engine/core/Input.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
// Frame lengths are sums of binary fractions; a deadline counts as reached within this margin.
constexpr double kTimeEpsilon = 1e-7;
// Rounds of destruction at the world's end for what the previous round's OnDestroy calls made.
constexpr int kTeardownRounds = 4;
}  // namespace

World::World() : previous_(current_) {
    current_ = this;
    Time::Reset();
    Input::Reset();
    Application::ResetQuit();
}

World::World(Nested) : previous_(current_), nested_(true), outerTime_(Time::Save()) {
    current_ = this;
    Time::Reset();
}

World::~World() {
    // Routines first: their frames may hold references to the objects below.
    tasks_.clear();
    calls_.clear();
    // What an OnDestroy makes while the world ends (a service making its panel root again) goes the
    // same way, disabled and destroyed, so nothing it enrolled somewhere (the canvases) outlives it.
    // A few rounds settle it; whatever is still made after them is freed as it is.
    for (int round = 0; round < kTeardownRounds && !objects_.empty(); ++round) {
        for (GameObject* go : RootObjects()) Destroy(go, 0);
        FinishDestruction();
    }
    queuedDestroys_ -= destroyQueue_.size();  // what the last round's OnDestroy calls asked for
    for (GameObject* go : objects_) delete go;
    current_ = previous_;
    if (nested_) Time::Restore(outerTime_);
}

void World::NoWorld() {
    // Game code always runs inside a world; reaching here is a programming error.
    Debug::LogError("no engine world is running");
    std::abort();
}

int World::AddFrameHook(FramePhase phase, std::function<void()> fn) {
    hooks_[size_t(phase)].push_back(std::make_unique<Hook>(Hook{nextHook_, std::move(fn)}));
    return nextHook_++;
}

void World::RemoveFrameHook(int id) {
    if (id <= 0) return;
    for (auto& phase : hooks_) {
        if (runningHooks_ > 0) {
            // The lists are being walked: the hook is only marked, never called again, and erased after.
            for (auto& h : phase)
                if (h->id == id) {
                    h->id = 0;
                    hookRemoved_ = true;
                }
        } else {
            std::erase_if(phase, [id](const std::unique_ptr<Hook>& h) { return h->id == id; });
        }
    }
}

void World::RunHooks(FramePhase phase) {
    ++runningHooks_;
    auto& hooks = hooks_[size_t(phase)];
    const size_t count = hooks.size();  // hooks added while running start with the next frame
    for (size_t i = 0; i < count; ++i) {
        Hook& h = *hooks[i];
        if (h.id == 0 || h.running || !h.fn) continue;
        h.running = true;
        h.fn();
        h.running = false;
    }
    if (--runningHooks_ == 0 && hookRemoved_) {
        hookRemoved_ = false;
        for (auto& list : hooks_) std::erase_if(list, [](const std::unique_ptr<Hook>& h) { return h->id == 0; });
    }
}

// ---------------------------------------------------------------- objects

GameObject* World::CreateObject(std::string name, Transform* parent, std::unique_ptr<Transform> transform,
                                size_t components) {
    auto* go = new GameObject();
    go->world_ = this;
    Reshaped();
    go->name = std::move(name);
    go->components_.reserve(components);
    go->components_.push_back(transform ? std::move(transform) : std::make_unique<Transform>());
    go->transform_ = static_cast<Transform*>(go->components_[0].get());
    go->transform_->gameObject_ = go;
    objects_.push_back(go);
    if (parent) {
        go->transform_->parent_ = parent;
        parent->children_.push_back(go->transform_);
        go->activeInHierarchy_ = parent->gameObject()->activeInHierarchy();
    }
    return go;
}

std::vector<GameObject*> World::RootObjects() const {
    std::vector<GameObject*> roots;
    for (GameObject* go : objects_)
        if (!go->transform_->parent()) roots.push_back(go);
    return roots;
}

size_t World::objectCount() const { return objects_.size(); }

void World::NoteTagged(GameObject* go) {
    // Ids grow in creation order, as objects_ runs.
    go->tagged_ = true;
    auto at = std::upper_bound(tagged_.begin(), tagged_.end(), go, [](const GameObject* a, const GameObject* b) {
        return a->GetInstanceID() < b->GetInstanceID();
    });
    tagged_.insert(at, go);
}

void World::RegisterBehaviour(Behaviour* b) { b->serial_ = ++nextSerial_; }

// The lists of behaviours run in registration order; what enters one is mostly the newest.
void World::Enter(std::vector<Behaviour*>& list, Behaviour* b) {
    if (list.empty() || list.back()->serial_ < b->serial_) {
        list.push_back(b);
        return;
    }
    auto at = list.begin() + static_cast<std::ptrdiff_t>(Before(list, b->serial_));
    if (*at != b) list.insert(at, b);
}

void World::Leave(std::vector<Behaviour*>& list, const Behaviour* b) {
    auto at = list.begin() + static_cast<std::ptrdiff_t>(Before(list, b->serial_));
    if (at != list.end() && *at == b) list.erase(at);
}

size_t World::Before(const std::vector<Behaviour*>& list, uint64_t serial) {
    return static_cast<size_t>(std::lower_bound(list.begin(), list.end(), serial,
                                                [](const Behaviour* x, uint64_t s) { return x->serial_ < s; }) -
                               list.begin());
}

void World::SwitchOn(Behaviour* b) {
    b->on_ = true;
    if (b->started_) {
        Enlist(b);
    } else {
        World& home = *b->gameObject()->world_;
        Enter(home.unstarted_, b);
        ++home.unstartedChanges_;
    }
}

void World::SwitchOff(Behaviour* b) {
    b->on_ = false;
    if (b->started_) {
        Delist(b);
    } else {
        World& home = *b->gameObject()->world_;
        Leave(home.unstarted_, b);
        ++home.unstartedChanges_;
    }
}

void World::Enlist(Behaviour* b) {
    World& home = *b->gameObject()->world_;
    if (!b->noUpdate_) Enter(home.updaters_, b);
    if (!b->noFixedUpdate_) Enter(home.fixedUpdaters_, b);
    ++home.passChanges_;
}

void World::Delist(Behaviour* b) {
    // One found empty and still on its list leaves it in DropEmpty, before anything is freed.
    World& home = *b->gameObject()->world_;
    if (!b->noUpdate_) Leave(home.updaters_, b);
    if (!b->noFixedUpdate_) Leave(home.fixedUpdaters_, b);
    ++home.passChanges_;
}

void World::Wake(Behaviour* b) {
    GameObject* go = b->gameObject();
    if (!go->activeInHierarchy()) return;
    if (!b->awoken_) {
        b->awoken_ = true;
        b->Awake();
    }
    if (b->enabled_ && !b->on_ && go->activeInHierarchy()) {
        SwitchOn(b);
        b->OnEnable();
    }
}

void World::Disable(Behaviour* b) {
    if (b->on_) {
        SwitchOff(b);
        b->OnDisable();
    }
    if (!b->gameObject()->activeInHierarchy()) {
        StopRoutinesOf(b);
        CancelDelayedCalls(b, nullptr);
    }
}

void World::BeginBuild() { ++building_; }

void World::EndBuild(GameObject* root) {
    if (--building_ > 0 || !root) return;
    // Wake the tree parent first, in component order, now that every object and field exists.
    std::vector<GameObject*> stack{root};
    while (!stack.empty()) {
        GameObject* go = stack.back();
        stack.pop_back();
        if (!go->activeInHierarchy()) continue;
        for (size_t i = 0; i < go->components_.size(); ++i)
            if (auto* b = AsBehaviour(go->components_[i].get())) Wake(b);
        auto& kids = go->transform_->children();
        for (size_t i = kids.size(); i-- > 0;) stack.push_back(kids[i]->gameObject());
    }
}

void World::Destroy(Object* target, float delay) {
    if (!target || target->pendingDestroy_) return;
    if (Component* c = target->asComponent(); c && c->asTransform()) {
        Debug::LogError("a transform cannot be destroyed on its own; destroy its object");
        return;
    }
    if (delay > 0) {
        timedDestroys_.push_back({Ref<Object>(target), time_ + delay});
        return;
    }
    target->pendingDestroy_ = true;
    Reshaped();
    destroyQueue_.push_back(Ref<Object>(target));
    ++queuedDestroys_;
}

void World::DontDestroyOnLoad(GameObject* obj) {
    if (obj) obj->transform_->root()->gameObject()->dontDestroyOnLoad_ = true;
}

void World::DestroyTree(GameObject* go) {
    for (size_t i = go->transform_->children().size(); i-- > 0;)
        DestroyTree(go->transform_->children()[i]->gameObject());
    go->pendingDestroy_ = true;
    for (size_t i = 0; i < go->components_.size(); ++i) {
        Component* c = go->components_[i].get();
        if (auto* b = AsBehaviour(c)) {
            if (b->on_) {
                SwitchOff(b);
                b->OnDisable();
            }
            StopRoutinesOf(b);
            CancelDelayedCalls(b, nullptr);
            if (b->awoken_) b->OnDestroy();
        }
    }
    for (auto& c : go->components_) c->life_->object = nullptr;
    go->life_->object = nullptr;
    World& home = *go->world_;  // the world whose list holds it
    home.objectDied_ = true;
    home.firstDead_ = std::min(home.firstDead_, go->GetInstanceID());
}

void World::DestroyNow(Object* target) {
    Component* c = target->asComponent();
    if (!c) {  // a game object
        DestroyTree(static_cast<GameObject*>(target));
        return;
    }
    if (auto* b = AsBehaviour(c)) {
        if (b->on_) {
            SwitchOff(b);
            b->OnDisable();
        }
        StopRoutinesOf(b);
        CancelDelayedCalls(b, nullptr);
        if (b->awoken_) b->OnDestroy();
    }
    c->life_->object = nullptr;
    lostComponent_.push_back(c->gameObject());
}

void World::FinishDestruction() {
    bool timedGone = false;  // a target came due or went before its time
    for (auto& td : timedDestroys_)
        if (!td.target) {
            timedGone = true;
        } else if (time_ + kTimeEpsilon >= td.due) {
            Destroy(td.target.get(), 0);
            td.target.reset();
            timedGone = true;
        }
    if (timedGone) std::erase_if(timedDestroys_, [](const TimedDestroy& td) { return td.target == nullptr; });
    if (destroyQueue_.empty()) return;

    inDestruction_ = true;
    Reshaped();
    // OnDestroy may destroy more; keep going until the queue is empty.
    while (!destroyQueue_.empty()) {
        auto batch = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& ref : batch) {
            if (Object* o = ref.get()) DestroyNow(o);
            --queuedDestroys_;  // after: until then the target is still marked, and switched on
        }
    }
    inDestruction_ = false;

    // Everything whose life ended is now unreachable through refs; unlink and free it. Only the
    // lists something left are walked.
    auto dead = [](const Object* o) { return o->life_->object == nullptr; };
    // The lists of behaviours hold none of them: each was switched off on its way, and one that
    // stayed on a list it was found empty for goes now.
    DropEmpty();
    for (GameObject* go : lostComponent_)  // a component destroyed alone, its object alive
        if (!dead(go) && std::erase_if(go->components_, [&](const std::unique_ptr<Component>& c) { return dead(c.get()); }))
            go->ComponentsChanged();
    lostComponent_.clear();
    if (!objectDied_) return;
    objectDied_ = false;
    std::erase_if(tagged_, dead);
    // objects_ runs in creation order, which is the order of ids, so nothing before the first that
    // died is dead: only the rest of the list is walked.
    auto from = std::lower_bound(objects_.begin(), objects_.end(), firstDead_,
                                 [](const GameObject* go, uint64_t id) { return go->GetInstanceID() < id; });
    firstDead_ = UINT64_MAX;
    std::vector<GameObject*> freed;
    objects_.erase(std::remove_if(from, objects_.end(),
                                  [&](GameObject* go) {
                                      if (!dead(go)) return false;
                                      freed.push_back(go);
                                      return true;
                                  }),
                   objects_.end());
    for (GameObject* go : freed) {
        Transform* t = go->transform_;
        if (t->parent_ && !dead(t->parent_->gameObject())) t->DetachFromParent();
        t->parent_ = nullptr;
        t->children_.clear();
    }
    for (GameObject* go : freed) delete go;
    // A find made by an OnDestroy above may have kept an object freed just now.
    Reshaped();
}

// ---------------------------------------------------------------- routines and delayed calls

RoutineHandle World::StartRoutine(Behaviour* host, Routine routine) {
    if (!routine.valid() || routine.done()) return {};
    if (host && !host->gameObject()->activeInHierarchy()) {
        Debug::LogWarning("routine not started: \"{0}\" is inactive", host->name());
        return {};
    }
    auto task = std::make_unique<detail::RoutineTask>();
    task->id = nextTask_++;
    task->host = host;
    task->hostRef = Ref<Behaviour>(host);
    task->startFrame = frame_;
    task->root = std::move(routine);
    task->root.handle_.promise().task = task.get();
    task->leaf = task->root.handle_;
    if (host) ++host->hosted_;
    detail::RoutineTask& t = *task;
    tasks_.push_back(std::move(task));
    RoutineHandle handle{t.id};
    RunTask(t);
    return handle;
}

void World::RunTask(detail::RoutineTask& task) {
    task.running = true;
    task.leaf.resume();
    task.running = false;
    if (task.stopped || task.root.done()) {
        task.stopped = true;
        task.root = Routine{};
        if (task.host && task.hostRef) --task.host->hosted_;
        task.host = nullptr;
        dirty_ = true;
    }
}

void World::StopRoutine(RoutineHandle handle) {
    for (auto& t : tasks_)
        if (t->id == handle.id && !t->stopped) {
            t->stopped = true;
            dirty_ = true;
            if (!t->running) {
                if (t->host && t->hostRef) --t->host->hosted_;
                t->host = nullptr;
                t->root = Routine{};
            }
            return;
        }
}

bool World::IsRoutineRunning(RoutineHandle handle) const {
    for (auto& t : tasks_)
        if (t->id == handle.id) return !t->stopped;
    return false;
}

void World::StopRoutinesOf(Behaviour* host) {
    if (host->hosted_ == 0) return;
    for (auto& t : tasks_)
        if (t->host == host && !t->stopped) StopRoutine({t->id});
}

void World::RunRoutines() {
    size_t n = tasks_.size();
    for (size_t i = 0; i < n; ++i) {
        detail::RoutineTask& t = *tasks_[i];
        if (t.stopped || t.running) continue;
        if (t.host && !t.hostRef) {  // the host went without telling us
            StopRoutine({t.id});
            continue;
        }
        const detail::Wait& w = t.leaf.promise().wait;
        bool ready = false;
        switch (w.kind) {
            case detail::WaitKind::None:
            case detail::WaitKind::Frame: ready = frame_ > w.frame; break;
            case detail::WaitKind::Seconds: ready = frame_ > w.frame && time_ + kTimeEpsilon >= w.until; break;
            case detail::WaitKind::Realtime:
                ready = frame_ > w.frame && unscaledTime_ + kTimeEpsilon >= w.until;
                break;
            case detail::WaitKind::Until: ready = frame_ > w.frame && w.condition && w.condition(); break;
            case detail::WaitKind::While: ready = frame_ > w.frame && !(w.condition && w.condition()); break;
        }
        if (ready) RunTask(t);
    }
}

void World::AddDelayedCall(Behaviour* host, std::string name, float delay, float period, std::function<void()> fn) {
    if (host && !host->gameObject()->activeInHierarchy()) {
        Debug::LogWarning("delayed call not scheduled: \"{0}\" is inactive", host->name());
        return;
    }
    auto call = std::make_unique<detail::DelayedCall>();
    call->id = nextCall_++;
    call->host = host;
    call->hostRef = Ref<Behaviour>(host);
    call->name = std::move(name);
    call->due = time_ + std::max(0.f, delay);
    call->period = period;
    call->fn = std::move(fn);
    call->frame = frame_;
    if (host) ++host->hosted_;
    calls_.push_back(std::move(call));
}

void World::CancelDelayedCalls(Behaviour* host, const std::string* name) {
    if (host->hosted_ == 0) return;
    for (auto& c : calls_)
        if (c->host == host && !c->cancelled && (!name || c->name == *name)) {
            c->cancelled = true;
            --host->hosted_;
            dirty_ = true;
        }
}

bool World::HasDelayedCall(const Behaviour* host, const std::string* name) const {
    for (auto& c : calls_)
        if (c->host == host && !c->cancelled && (!name || c->name == *name)) return true;
    return false;
}

void World::RunDelayedCalls() {
    size_t n = calls_.size();
    for (size_t i = 0; i < n; ++i) {
        detail::DelayedCall& c = *calls_[i];
        if (c.cancelled) continue;
        if (c.host && !c.hostRef) {
            c.cancelled = true;
            dirty_ = true;
            continue;
        }
        if (frame_ <= c.frame || time_ + kTimeEpsilon < c.due) continue;
        if (c.period < 0) {
            c.cancelled = true;
            if (c.host) --c.host->hosted_;
            dirty_ = true;
        } else {
            c.due += c.period;
            c.frame = frame_;
        }
        auto fn = c.fn;  // the call may cancel itself
        fn();
    }
}

void World::Compact() {
    if (!dirty_) return;
    dirty_ = false;
    std::erase_if(tasks_, [](const std::unique_ptr<detail::RoutineTask>& t) { return t->stopped && !t->running; });
    std::erase_if(calls_, [](const std::unique_ptr<detail::DelayedCall>& c) { return c->cancelled; });
}

// ---------------------------------------------------------------- the frame

void World::RunStarts() {
    const uint64_t madeBefore = nextSerial_ + 1;  // what a Start makes starts in the next frame
    for (size_t i = 0; i < unstarted_.size();) {
        Behaviour* b = unstarted_[i];
        if (b->serial_ >= madeBefore) break;
        if (b->pendingDestroy_ || b->gameObject()->pendingDestroy_) {
            ++i;
            continue;
        }
        unstarted_.erase(unstarted_.begin() + static_cast<std::ptrdiff_t>(i));
        b->started_ = true;
        Enlist(b);
        const uint64_t seen = unstartedChanges_;
        b->Start();
        // A Start may switch others on or off: go on after this one, where it stood. Untouched, the
        // list has the next one where this one was.
        if (seen != unstartedChanges_) i = Before(unstarted_, b->serial_);
    }
}

template <class Visit>
void World::RunPass(const std::vector<Behaviour*>& live, Visit visit) {
    // Only a change of the lists moves passChanges_, so the walk holds the list in locals between them.
    // What is made during the pass has not started, so it is not on the list and waits for the next.
    Behaviour* const* at = live.data();
    size_t count = live.size();
    uint64_t seen = passChanges_;
    for (size_t i = 0; i < count;) {
        Behaviour* b = at[i];
        visit(b);
        if (seen != passChanges_) {
            // The list changed under the visit: the pass goes on after this one.
            seen = passChanges_;
            at = live.data();
            count = live.size();
            i = Before(live, b->serial_ + 1);
            continue;
        }
        ++i;
    }
}

void World::RunFixedSteps(double scaledDt) {
    (void)scaledDt;
    const double step = Time::fixedDeltaTime;
    if (step <= 0) return;
    float frameDelta = Time::deltaTime;
    while (fixedTime_ + step <= time_ + kTimeEpsilon) {
        fixedTime_ += step;
        Time::deltaTime = static_cast<float>(step);
        RunPass(fixedUpdaters_, [](Behaviour* b) {
            if (queuedDestroys_ == 0 || !b->gameObject()->pendingDestroy_) b->FixedUpdate();
        });
    }
    Time::deltaTime = frameDelta;
    DropEmpty();
}

void World::RunUpdates() {
    RunPass(updaters_, [](Behaviour* b) {
        if (queuedDestroys_ == 0 || (!b->pendingDestroy_ && !b->gameObject()->pendingDestroy_)) b->Update();
    });
    DropEmpty();
}

void World::DropEmptyNow() {
    emptyDropped_ = Behaviour::emptyFound_;
    std::erase_if(updaters_, [](const Behaviour* b) { return b->noUpdate_; });
    std::erase_if(fixedUpdaters_, [](const Behaviour* b) { return b->noFixedUpdate_; });
    ++passChanges_;
}

void World::ApplySceneLoad() {
    if (!hasPendingScene_) return;
    hasPendingScene_ = false;
    std::string name = std::move(pendingScene_);
    if (!SceneManager::exists || !SceneManager::exists(name)) {
        Debug::LogError("scene \"{0}\" does not exist; the current scene stays", name);
        return;
    }
    for (GameObject* go : RootObjects())
        if (!go->dontDestroyOnLoad_) Destroy(go, 0);
    FinishDestruction();
    activeScene_ = name;
    if (SceneManager::builder) SceneManager::builder(name);
    if (SceneManager::sceneLoaded) SceneManager::sceneLoaded(name);
}

void World::Step(double dt) {
    if (dt < 0) dt = 0;
    // Faster than real time, a frame plays as several, none longer in game time than the real frame,
    // so what waits frames and what waits seconds come in the same order at any speed.
    const int parts = Time::timeScale > 1 ? static_cast<int>(std::ceil(Time::timeScale - kTimeEpsilon)) : 1;
    for (int i = 0; i < parts; ++i) StepPart(dt / parts, i + 1 == parts);
}

void World::StepPart(double dt, bool draw) {
    ++frame_;
    double scaled = dt * Time::timeScale;
    unscaledTime_ += dt;
    time_ += scaled;
    Time::frameCount = frame_;
    Time::deltaTime = static_cast<float>(scaled);
    Time::unscaledDeltaTime = static_cast<float>(dt);
    Time::timeAsDouble = time_;
    Time::unscaledTimeAsDouble = unscaledTime_;
    Time::time = static_cast<float>(time_);
    Time::unscaledTime = static_cast<float>(unscaledTime_);

    if (!nested_) Input::BeginFrame();
    RunHooks(FramePhase::Input);
    RunStarts();
    RunFixedSteps(scaled);
    RunUpdates();
    RunRoutines();
    RunDelayedCalls();
    RunHooks(FramePhase::Late);
    FinishDestruction();
    ApplySceneLoad();
    Compact();
    if (draw) RunHooks(FramePhase::Draw);
}

}  // namespace engine
