#pragma once
// Inside the tween layer: the state of one tween or sequence, what it drives, and the per-world
// list that advances them. Game code includes Tween.h only.
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class World;
class GameObject;
}

namespace engine::detail {

// What a single tween drives. Init reads the start value (at the first update after the delay);
// Apply sets the value for an eased fraction of the way, in the given loop (Incremental loops only).
class TweenPlugin {
public:
    virtual ~TweenPlugin() = default;
    virtual void Init(bool relative) = 0;
    virtual void Apply(float eased, int incrementalLoop) = 0;
};

struct SequenceItem {
    std::shared_ptr<TweenCore> tween;  // or
    std::function<void()> callback;
    float at = 0;
};

struct TweenCore {
    // --- what ---
    bool isSequence = false;
    std::unique_ptr<TweenPlugin> plugin;
    Ref<Object> target;
    bool hasTarget = false;  // a tween aimed at nothing never dies of a lost target
    // The object of a component target, set with the target: a component never changes object, so
    // while the target lives this does too.
    const GameObject* targetObject = nullptr;
    TweenId id;

    // --- settings ---
    float duration = 0;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    bool unscaled = false;
    bool relative = false;
    bool holdWhileHidden = false;
    std::function<void()> onStart, onUpdate, onComplete, onKill;

    // --- state ---
    bool active = true;
    bool playing = true;
    bool initialised = false;   // start value read (delay over)
    bool completeFired = false; // inside a sequence: completed in this run of the timeline
    bool held = false;          // its target, hidden, shows an earlier frame's value than `elapsed` says
    double elapsed = 0;         // at top level: seconds run, delay included
    double lastTotal = -1;      // inside a sequence: the time last applied, delay included
    TweenCore* parent = nullptr;

    // --- sequences ---
    std::vector<SequenceItem> items;
    bool hasCallbacks = false;  // some item is a callback
    float lastStart = 0;   // where the last tween was put, for Join
    int seqLoop = 0;       // the loop the timeline is in
    double seqPos = -1;    // the timeline position last swept to in this loop; -1 before the first

    bool targetLost() const { return hasTarget && !target; }
    void Aim(Object* t);  // sets target, hasTarget and targetObject
    // Loops as they run; inside a sequence an endless tween runs once.
    int RunLoops() const { return loops < 0 && parent ? 1 : loops; }
    double Span() const {
        int n = RunLoops();
        return n < 0 ? std::numeric_limits<double>::infinity() : static_cast<double>(duration) * n;
    }
    double End() const { return delay + Span(); }
};

// How many times, in any world, a tween has stopped being its list's to run: killed (which is how
// every tween ends) or taken into a sequence. KillCore and Adopt are the only places that do either;
// a list that has seen the count unchanged since its last compaction has nothing to drop.
inline std::uint64_t droppedFromLists = 0;

// Puts the tween at `total` seconds (delay included) and applies what that means: the start value
// read on the way past the delay, the value at that point of its loop, a sequence's children swept.
void Goto(TweenCore& c, double total);
// A held tween's target put where the tween's time says, as the updates it held would have left it.
void Settle(TweenCore& c);
// Ends the tween and everything inside it; with callbacks, OnKill runs (inner tweens first).
void KillCore(TweenCore& c, bool callbacks);
// Jumps to the end (the end of the current loop when endless), runs OnComplete and kills.
void CompleteCore(TweenCore& c);
void RestartCore(TweenCore& c);

class TweenManager {
public:
    // The list of the current world, made (and hooked into the world's frame) on first use; null
    // when no world runs.
    static TweenManager* ForCurrentWorld();
    // The list of the current world if it has one.
    static TweenManager* ExistingForCurrentWorld();

    std::shared_ptr<TweenCore> Add(std::unique_ptr<TweenPlugin> plugin, float duration, Object* target);
    std::shared_ptr<TweenCore> AddSequence();
    void Update();
    // Settles the held tweens whose targets show again.
    void SettleShown();
    void Clear();

    std::vector<std::shared_ptr<TweenCore>>& tweens() { return tweens_; }

private:
    void Compact();
    std::vector<std::shared_ptr<TweenCore>> tweens_;
    std::uint64_t droppedSeen_ = 0;  // droppedFromLists at the last compaction
    bool updating_ = false;
};

}  // namespace engine::detail
