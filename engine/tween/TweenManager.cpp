#include <algorithm>
#include <cmath>

#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/tween/TweenCore.h"

namespace engine {

namespace detail {

namespace {

// Frame lengths are floats that rarely sum to a duration exactly; an end this close counts as reached.
constexpr double kEndEpsilon = 1e-5;

// The callback may replace or drop itself (or the whole tween); run a copy.
void RunCopy(const std::function<void()>& fn) {
    auto copy = fn;
    copy();
}

// Most tweens have no callback: the check stays where it is called.
inline void Fire(const std::function<void()>& fn) {
    if (fn) RunCopy(fn);
}

void SeqRewind(TweenCore& seq);
void SeqMoveTo(TweenCore& seq, int loop, double pos);
inline void GotoLive(TweenCore& c, double total);

// ApplyAt, LoopAt and GotoLive are what every live tween goes through every frame; they are built
// into their callers (the compiler would keep them apart: ApplyAt is reached again from a sequence).
[[gnu::always_inline]] inline void ApplyAt(TweenCore& c, int loop, double pos) {
    float frac = c.duration > 0 ? static_cast<float>(pos / c.duration) : 1.f;
    if (c.loopType == LoopType::Yoyo && (loop & 1) != 0) frac = 1 - frac;  // loops count from 0
    float eased = Evaluate(c.ease, frac);
    if (c.isSequence)
        SeqMoveTo(c, loop, static_cast<double>(eased) * c.duration);
    else if (c.plugin)
        c.plugin->Apply(eased, c.loopType == LoopType::Incremental ? loop : 0);
}

// Moves a sequence's timeline to pos (within one loop), driving every child it passes: forward in
// the order they were added, backward in reverse, so the last one added wins where they overlap.
// A started sequence takes no more items, so its children outlive the sweep without a count held.
void SeqSweep(TweenCore& seq, double pos) {
    double from = seq.seqPos;
    bool forward = pos >= from;
    size_t n = seq.items.size();
    for (size_t k = 0; k < n && seq.active; ++k) {
        size_t i = forward ? k : n - 1 - k;
        TweenCore* child = seq.items[i].tween.get();
        if (!child || !child->active) continue;
        double local = pos - seq.items[i].at;
        if (!child->initialised && local < child->delay) continue;
        double end = child->End();
        local = std::clamp(local, 0.0, end);
        if (local >= end - kEndEpsilon) local = end;
        if (local == child->lastTotal) continue;
        child->lastTotal = local;
        if (!child->targetLost()) GotoLive(*child, local);  // Goto, its liveness known
        if (!seq.active || !child->active) continue;
        if (child->initialised) Fire(child->onUpdate);
        if (local >= end && !child->completeFired && seq.active) {
            child->completeFired = true;
            Fire(child->onComplete);
        }
    }
    if (forward && seq.hasCallbacks) {
        for (size_t i = 0; i < n && seq.active; ++i) {
            const SequenceItem& item = seq.items[i];
            if (item.tween || !item.callback) continue;
            if (from < item.at && item.at <= pos) {
                auto fn = item.callback;
                fn();
            }
        }
    }
    seq.seqPos = pos;
}

// Every child back at its start (last added first), callbacks armed again.
void SeqRewind(TweenCore& seq) {
    for (size_t i = seq.items.size(); i-- > 0;) {
        TweenCore* child = seq.items[i].tween.get();
        if (!child) continue;
        child->completeFired = false;
        if (!child->initialised) continue;
        if (child->isSequence) {
            SeqRewind(*child);
            child->seqLoop = 0;
            child->lastTotal = -1;
        } else {
            Goto(*child, 0);
            child->lastTotal = 0;
        }
    }
    seq.seqPos = -1;
}

void SeqMoveTo(TweenCore& seq, int loop, double pos) {
    if (loop < seq.seqLoop) {
        SeqRewind(seq);
        seq.seqLoop = 0;
    }
    while (seq.seqLoop < loop && seq.active) {
        bool backward = seq.loopType == LoopType::Yoyo && seq.seqLoop % 2 == 1;
        SeqSweep(seq, backward ? 0.0 : seq.duration);
        ++seq.seqLoop;
        if (seq.loopType != LoopType::Yoyo && seq.active) SeqRewind(seq);
    }
    if (seq.active) SeqSweep(seq, pos);
}

struct LoopPos {
    int loop;
    double pos;  // seconds into that loop
};

// Where a time (after the delay) falls; the end of the last loop stays in the last loop.
[[gnu::always_inline]] inline LoopPos LoopAt(const TweenCore& c, double t) {
    int loops = c.RunLoops();
    if (loops > 0 && t >= c.Span()) return {loops - 1, c.duration};
    // Short of a single loop's end, t / duration rounds below 1: no division needed to know the loop.
    if (loops == 1 || c.duration <= 0) return {0, t};
    // t is never negative here, so the whole loops are the quotient cut short; from 1e9 on the count
    // stays at 1e9.
    const double q = t / c.duration;
    int loop = q >= 1e9 ? 1000000000 : static_cast<int>(q);
    return {loop, t - loop * static_cast<double>(c.duration)};
}

// Goto for a tween the caller has just found live and with its target.
[[gnu::always_inline]] inline void GotoLive(TweenCore& c, double total) {
    double t = total - c.delay;
    if (t < 0) {
        if (c.initialised) ApplyAt(c, 0, 0);
        return;
    }
    if (!c.initialised) {
        c.initialised = true;
        if (c.plugin) c.plugin->Init(c.relative);
        Fire(c.onStart);
        if (!c.active) return;
    }
    LoopPos at = LoopAt(c, t);
    ApplyAt(c, at.loop, at.pos);
}

// The target, known to live, is a component whose object is inactive in the hierarchy.
bool LiveTargetHidden(const TweenCore& c) { return c.targetObject && !c.targetObject->activeInHierarchy(); }

}  // namespace

void TweenCore::Aim(Object* t) {
    target = Ref<Object>(t);
    hasTarget = t != nullptr;
    Component* comp = t ? t->asComponent() : nullptr;
    targetObject = comp ? comp->gameObject() : nullptr;
}

void Goto(TweenCore& c, double total) {
    if (c.active && !c.targetLost()) GotoLive(c, total);
}

void Settle(TweenCore& c) {
    if (!c.held) return;
    c.held = false;
    // `elapsed` is where the last update left it, so this is the write that update held back.
    if (c.active && !c.targetLost()) GotoLive(c, c.elapsed);
}

void KillCore(TweenCore& c, bool callbacks) {
    if (!c.active) return;
    Settle(c);
    c.active = false;
    ++droppedFromLists;
    for (auto& item : c.items)
        if (item.tween) KillCore(*item.tween, callbacks);
    if (callbacks) Fire(c.onKill);
}

void CompleteCore(TweenCore& c) {
    if (!c.active) return;
    c.held = false;  // it is put at its end below
    if (c.targetLost()) {
        KillCore(c, false);
        return;
    }
    if (c.RunLoops() > 0) {
        c.elapsed = c.End();
        Goto(c, c.elapsed);
    } else {
        // Endless: finish the loop it is in.
        Goto(c, std::max(c.elapsed, static_cast<double>(c.delay)));
        if (c.active) ApplyAt(c, LoopAt(c, std::max(0.0, c.elapsed - c.delay)).loop, c.duration);
    }
    if (!c.active) return;
    Fire(c.onComplete);
    KillCore(c, true);
}

void RestartCore(TweenCore& c) {
    if (!c.active || c.parent) return;
    c.held = false;  // put back at its start below
    if (c.initialised && !c.targetLost()) {
        if (c.isSequence) {
            SeqRewind(c);
            c.seqLoop = 0;
        } else {
            ApplyAt(c, 0, 0);
        }
    }
    c.elapsed = 0;
    c.playing = true;
}

// ---------------------------------------------------------------- the per-world list

namespace {
struct WorldTweens {
    World* world;
    std::weak_ptr<TweenManager> manager;  // owned by the world's frame hook, so it ends with the world
};
std::vector<WorldTweens>& Registry() {
    static std::vector<WorldTweens> registry;
    return registry;
}
}  // namespace

TweenManager* TweenManager::ExistingForCurrentWorld() {
    World* w = World::TryCurrent();
    if (!w) return nullptr;
    // Nearly every ask comes from the world that asked last; worlds are told apart by their serial,
    // never reused, and the list lives while the world's hooks hold it.
    static struct {
        uint64_t world = 0;
        std::weak_ptr<TweenManager> manager;
        TweenManager* raw = nullptr;
    } last;
    const uint64_t serial = w->stamp().world;
    if (serial == last.world && !last.manager.expired()) return last.raw;
    auto& reg = Registry();
    std::erase_if(reg, [](const WorldTweens& e) { return e.manager.expired(); });
    for (auto& e : reg)
        if (e.world == w) {
            last = {serial, e.manager, e.manager.lock().get()};
            return last.raw;
        }
    return nullptr;
}

TweenManager* TweenManager::ForCurrentWorld() {
    if (auto* m = ExistingForCurrentWorld()) return m;
    World* w = World::TryCurrent();
    if (!w) {
        Debug::LogError("a tween needs a running world");
        return nullptr;
    }
    auto manager = std::make_shared<TweenManager>();
    w->AddFrameHook(FramePhase::Late, [manager] { manager->Update(); });
    w->AddFrameHook(FramePhase::Shown, [manager] { manager->SettleShown(); });
    Registry().push_back({w, manager});
    return manager.get();
}

std::shared_ptr<TweenCore> TweenManager::Add(std::unique_ptr<TweenPlugin> plugin, float duration, Object* target) {
    auto c = std::make_shared<TweenCore>();
    c->plugin = std::move(plugin);
    c->duration = std::max(0.f, duration);
    if (target) c->Aim(target);
    tweens_.push_back(c);
    return c;
}

std::shared_ptr<TweenCore> TweenManager::AddSequence() {
    auto c = std::make_shared<TweenCore>();
    c->isSequence = true;
    c->ease = Ease::Linear;
    tweens_.push_back(c);
    return c;
}

void TweenManager::Update() {
    const float scaled = Time::deltaTime, unscaled = Time::unscaledDeltaTime;
    updating_ = true;
    // Tweens made by the callbacks below are past the end and wait for the next frame.
    const size_t n = tweens_.size();
    for (size_t i = 0; i < n; ++i) {
        // The list holds every tween until Compact below, even where a callback's new tween moves it.
        TweenCore* c = tweens_[i].get();
        if (!c->active || c->parent) continue;
        if (c->targetLost()) {
            KillCore(*c, false);
            continue;
        }
        if (!c->playing) continue;
        c->elapsed += c->unscaled ? unscaled : scaled;
        const double end = c->End();
        const bool done = c->elapsed + kEndEpsilon >= end;
        if (done) c->elapsed = end;
        // A hidden target is left as it is; showing it, a kill or a change of settings settles it.
        // Showing it always settles it (the Shown hook), so a tween still held is still hidden: until
        // it is done it has nothing more to do this frame.
        if (c->held && !done) continue;
        if (c->holdWhileHidden && !done && c->initialised && !c->isSequence && !c->onUpdate &&
            LiveTargetHidden(*c)) {
            c->held = true;
            continue;
        }
        c->held = false;
        GotoLive(*c, c->elapsed);
        if (!c->active) continue;
        if (c->initialised) Fire(c->onUpdate);
        if (done && c->active) {
            Fire(c->onComplete);
            KillCore(*c, true);
        }
    }
    updating_ = false;
    Compact();
}

void TweenManager::SettleShown() {
    // By index: a setter only writes its value, but the list must not be walked by an iterator a
    // setter of someone else's making could leave dangling.
    for (size_t i = 0; i < tweens_.size(); ++i) {
        TweenCore* c = tweens_[i].get();
        if (c->held && !c->targetLost() && !LiveTargetHidden(*c)) Settle(*c);
    }
}

void TweenManager::Compact() {
    if (droppedFromLists == droppedSeen_) return;
    droppedSeen_ = droppedFromLists;
    std::erase_if(tweens_, [](const std::shared_ptr<TweenCore>& c) { return !c->active || c->parent; });
}

void TweenManager::Clear() {
    for (auto& c : tweens_) KillCore(*c, false);
    if (!updating_) tweens_.clear();
}

}  // namespace detail

// ---------------------------------------------------------------- handles

using detail::TweenCore;

template <class Self>
std::shared_ptr<TweenCore> BasicTween<Self>::Live() const {
    auto c = core_.lock();
    return c && c->active ? c : nullptr;
}

template <class Self>
Self& BasicTween<Self>::SetEase(Ease ease) {
    if (auto c = Live()) {
        detail::Settle(*c);
        c->ease = ease;
    }
    return self();
}

template <class Self>
Self& BasicTween<Self>::SetDelay(float seconds) {
    if (auto c = Live()) {
        detail::Settle(*c);
        c->delay = std::max(0.f, seconds);
    }
    return self();
}

template <class Self>
Self& BasicTween<Self>::SetLoops(int loops, LoopType type) {
    if (auto c = Live()) {
        detail::Settle(*c);
        c->loops = loops == 0 ? 1 : (loops < 0 ? -1 : loops);
        c->loopType = type;
    }
    return self();
}

template <class Self>
Self& BasicTween<Self>::SetUpdate(bool unscaledTime) {
    if (auto c = Live()) c->unscaled = unscaledTime;
    return self();
}

template <class Self>
Self& BasicTween<Self>::SetRelative(bool relative) {
    if (auto c = Live()) c->relative = relative;
    return self();
}

template <class Self>
Self& BasicTween<Self>::SetId(int id) {
    if (auto c = Live()) c->id = id;
    return self();
}

template <class Self>
Self& BasicTween<Self>::SetId(std::string id) {
    if (auto c = Live()) c->id = std::move(id);
    return self();
}

template <class Self>
Self& BasicTween<Self>::SetTarget(Object* target) {
    if (auto c = Live()) {
        detail::Settle(*c);
        c->Aim(target);
    }
    return self();
}

template <class Self>
Self& BasicTween<Self>::HoldWhileHidden(bool hold) {
    if (auto c = Live()) {
        if (!hold) detail::Settle(*c);
        c->holdWhileHidden = hold;
    }
    return self();
}

template <class Self>
Self& BasicTween<Self>::OnStart(std::function<void()> fn) {
    if (auto c = Live()) c->onStart = std::move(fn);
    return self();
}

template <class Self>
Self& BasicTween<Self>::OnUpdate(std::function<void()> fn) {
    if (auto c = Live()) {
        detail::Settle(*c);  // a tween that tells of its updates makes them all
        c->onUpdate = std::move(fn);
    }
    return self();
}

template <class Self>
Self& BasicTween<Self>::OnComplete(std::function<void()> fn) {
    if (auto c = Live()) c->onComplete = std::move(fn);
    return self();
}

template <class Self>
Self& BasicTween<Self>::OnKill(std::function<void()> fn) {
    if (auto c = Live()) c->onKill = std::move(fn);
    return self();
}

template <class Self>
void BasicTween<Self>::Pause() {
    if (auto c = Live(); c && !c->parent) c->playing = false;
}

template <class Self>
void BasicTween<Self>::Play() {
    if (auto c = Live(); c && !c->parent) c->playing = true;
}

template <class Self>
void BasicTween<Self>::Restart() {
    if (auto c = Live()) detail::RestartCore(*c);
}

template <class Self>
void BasicTween<Self>::Complete() {
    if (auto c = Live(); c && !c->parent) detail::CompleteCore(*c);
}

template <class Self>
void BasicTween<Self>::Kill(bool complete) {
    auto c = Live();
    if (!c || c->parent) return;
    if (complete)
        detail::CompleteCore(*c);
    else
        detail::KillCore(*c, true);
}

template <class Self>
bool BasicTween<Self>::IsActive() const {
    return Live() != nullptr;
}

template <class Self>
bool BasicTween<Self>::IsPlaying() const {
    auto c = Live();
    if (!c) return false;
    for (const TweenCore* p = c.get(); p; p = p->parent)
        if (!p->playing) return false;
    return true;
}

template <class Self>
float BasicTween<Self>::Elapsed(bool includeLoops) const {
    auto c = Live();
    if (!c) return 0;
    double run = c->parent ? c->lastTotal : c->elapsed;
    double t = std::clamp(run - c->delay, 0.0, c->Span());
    if (!includeLoops && c->duration > 0 && t < c->Span()) t = std::fmod(t, static_cast<double>(c->duration));
    else if (!includeLoops) t = std::min(t, static_cast<double>(c->duration));
    return static_cast<float>(t);
}

template <class Self>
float BasicTween<Self>::Duration(bool includeLoops) const {
    auto c = Live();
    if (!c) return 0;
    return includeLoops ? static_cast<float>(c->Span()) : c->duration;
}

template <class Self>
TweenId BasicTween<Self>::GetId() const {
    auto c = Live();
    return c ? c->id : TweenId{};
}

template class BasicTween<TweenHandle>;
template class BasicTween<Sequence>;

TweenHandle::TweenHandle(const Sequence& sequence) { core_ = sequence.core_; }

// ---------------------------------------------------------------- sequences

namespace {

// Takes the tween out of the world's list and into the sequence; refuses what cannot be placed.
std::shared_ptr<TweenCore> Adopt(TweenCore& seq, std::shared_ptr<TweenCore> child) {
    if (!child || !child->active) return nullptr;
    bool loop = false;
    for (const TweenCore* p = &seq; p; p = p->parent)
        if (p == child.get()) loop = true;
    if (loop || child->parent || child->initialised || child->elapsed > 0) {
        Debug::LogWarning("a tween that has started or is placed already cannot join a sequence");
        return nullptr;
    }
    if (seq.initialised) {
        Debug::LogWarning("a sequence that has started takes no more tweens");
        return nullptr;
    }
    child->parent = &seq;
    ++detail::droppedFromLists;
    child->playing = true;
    return child;
}

void Place(TweenCore& seq, std::shared_ptr<TweenCore> child, float at) {
    at = std::max(0.f, at);
    float end = at + static_cast<float>(child->End());
    seq.items.push_back({std::move(child), nullptr, at});
    seq.lastStart = at;
    seq.duration = std::max(seq.duration, end);
}

}  // namespace

Sequence& Sequence::Append(TweenHandle tween) {
    if (auto c = Live())
        if (auto child = Adopt(*c, tween.core_.lock())) Place(*c, std::move(child), c->duration);
    return *this;
}

Sequence& Sequence::Join(TweenHandle tween) {
    if (auto c = Live())
        if (auto child = Adopt(*c, tween.core_.lock())) Place(*c, std::move(child), c->lastStart);
    return *this;
}

Sequence& Sequence::Insert(float atTime, TweenHandle tween) {
    if (auto c = Live())
        if (auto child = Adopt(*c, tween.core_.lock())) Place(*c, std::move(child), atTime);
    return *this;
}

Sequence& Sequence::Prepend(TweenHandle tween) {
    if (auto c = Live())
        if (auto child = Adopt(*c, tween.core_.lock())) {
            auto span = static_cast<float>(child->End());
            for (auto& item : c->items) item.at += span;
            c->items.insert(c->items.begin(), {std::move(child), nullptr, 0});
            c->duration += span;
            c->lastStart = 0;
        }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto c = Live(); c && !c->initialised) c->duration += std::max(0.f, seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (auto c = Live(); c && !c->initialised) {
        seconds = std::max(0.f, seconds);
        for (auto& item : c->items) item.at += seconds;
        c->duration += seconds;
        c->lastStart += seconds;
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    if (auto c = Live(); c && !c->initialised) {
        c->items.push_back({nullptr, std::move(fn), c->duration});
        c->hasCallbacks = true;
    }
    return *this;
}

Sequence& Sequence::InsertCallback(float atTime, std::function<void()> fn) {
    if (auto c = Live(); c && !c->initialised) {
        atTime = std::max(0.f, atTime);
        c->items.push_back({nullptr, std::move(fn), atTime});
        c->hasCallbacks = true;
        c->duration = std::max(c->duration, atTime);
    }
    return *this;
}

// ---------------------------------------------------------------- the world's tweens as a whole

namespace DOTween {

namespace {

// The target itself, or (for a game object) a component of it. The argument is only compared,
// never followed: it may be gone already.
bool Aims(const TweenCore& c, const Object* target) {
    if (!c.hasTarget || !target) return false;
    Object* t = c.target.get();
    if (!t) return false;
    if (t == target) return true;
    return c.targetObject && static_cast<const Object*>(c.targetObject) == target;
}

bool AimsDeep(const TweenCore& c, const Object* target) {
    if (!c.active) return false;
    if (Aims(c, target)) return true;
    for (auto& item : c.items)
        if (item.tween && AimsDeep(*item.tween, target)) return true;
    return false;
}

template <class Pred>
int KillWhere(Pred pred, bool complete) {
    auto* m = detail::TweenManager::ExistingForCurrentWorld();
    if (!m) return 0;
    std::vector<std::shared_ptr<TweenCore>> hit;
    for (auto& c : m->tweens())
        if (c->active && !c->parent && pred(*c)) hit.push_back(c);
    for (auto& c : hit) {
        if (complete)
            detail::CompleteCore(*c);
        else
            detail::KillCore(*c, true);
    }
    return static_cast<int>(hit.size());
}

}  // namespace

engine::Sequence Sequence() {
    auto* m = detail::TweenManager::ForCurrentWorld();
    return m ? engine::Sequence(m->AddSequence()) : engine::Sequence();
}

int Kill(const Object* target, bool complete) {
    if (!target) return 0;
    return KillWhere([target](const TweenCore& c) { return Aims(c, target); }, complete);
}

int Kill(int id, bool complete) {
    return KillWhere([id](const TweenCore& c) { return c.id == TweenId{id}; }, complete);
}

int Kill(const std::string& id, bool complete) {
    return KillWhere(
        [&id](const TweenCore& c) {
            auto* s = std::get_if<std::string>(&c.id);
            return s && *s == id;
        },
        complete);
}

int KillAll(bool complete) {
    return KillWhere([](const TweenCore&) { return true; }, complete);
}

bool IsTweening(const Object* target) {
    auto* m = detail::TweenManager::ExistingForCurrentWorld();
    if (!m || !target) return false;
    for (auto& c : m->tweens())
        if (c->active && !c->parent && c->playing && AimsDeep(*c, target)) return true;
    return false;
}

int TotalActiveTweens() {
    auto* m = detail::TweenManager::ExistingForCurrentWorld();
    if (!m) return 0;
    int n = 0;
    for (auto& c : m->tweens())
        if (c->active && !c->parent) ++n;
    return n;
}

void Clear() {
    if (auto* m = detail::TweenManager::ExistingForCurrentWorld()) m->Clear();
}

}  // namespace DOTween

}  // namespace engine
