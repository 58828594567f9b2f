#pragma once
// Tweens: a value driven from where it is to where it should be over time, with an ease, a delay,
// loops and callbacks; sequences that place tweens on one timeline; shortcuts for the engine's
// transforms, rectangles, graphics and opacity groups.
//
// Tweens belong to the world that was current when they were made. It advances them once per frame,
// after the routines and delayed calls (scaled time, or unscaled with SetUpdate(true)), and they end
// with it. A tween reads its start value at its first update after its delay, lands exactly on its end
// value when it completes, and dies without a word or a callback once its target is destroyed.
// Handles are small values that stay safe after their tween has ended: every call then does nothing.
// Single tweens ease out-quad unless told otherwise; sequences, shakes and punches run linear.
#include <functional>
#include <memory>
#include <string>
#include <variant>

#include "engine/core/Math.h"

namespace engine {

class Object;
class Transform;
class RectTransform;
class Graphic;
class CanvasGroup;

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,          // overshoot 1.70158
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

// The eased fraction for t in [0, 1]; exactly 0 at t <= 0 and exactly 1 at t >= 1.
float Evaluate(Ease ease, float t);

enum class LoopType {
    Restart,      // every loop runs from start to end
    Yoyo,         // odd loops run back from end to start
    Incremental,  // every loop starts where the last one ended
};

using TweenId = std::variant<std::monostate, int, std::string>;

namespace detail {
struct TweenCore;
}

class TweenHandle;
class Sequence;

// The settings and controls shared by single tweens and sequences; each call returns the handle
// itself so calls chain.
template <class Self>
class BasicTween {
public:
    Self& SetEase(Ease ease);
    Self& SetDelay(float seconds);
    // loops < 0: endless. Only whole loops count; 0 is taken as 1.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart);
    Self& SetUpdate(bool unscaledTime);
    // The end value is an offset from the start value.
    Self& SetRelative(bool relative = true);
    Self& SetId(int id);
    Self& SetId(std::string id);
    // What Kill(target) and IsTweening(target) look for; shortcuts set it to the object they act on.
    Self& SetTarget(Object* target);
    // For a value nobody reads while its object is hidden: while the target's object is inactive in
    // the hierarchy the tween's time runs on but the target keeps what it was last set to; the moment
    // the object is shown again, before any of its behaviours hears of it, the value is put where the
    // tween's time says, as the frames in between would have left it (so too when the tween is killed
    // or its settings change). Single tweens without OnUpdate only; a sequence never holds.
    Self& HoldWhileHidden(bool hold = true);

    Self& OnStart(std::function<void()> fn);      // once, when the delay is over
    Self& OnUpdate(std::function<void()> fn);     // after every update that moved it
    Self& OnComplete(std::function<void()> fn);   // when it reaches its end, before it is killed
    Self& OnKill(std::function<void()> fn);       // when it ends, completed or killed

    // Controls act on tweens the world drives; a tween inside a sequence follows its sequence.
    void Pause();
    void Play();
    void Restart();
    void Complete();
    void Kill(bool complete = false);

    bool IsActive() const;
    bool IsPlaying() const;
    // Seconds run since the delay ended, and the length; both count all loops unless told not to.
    // An endless tween's length is infinite.
    float Elapsed(bool includeLoops = true) const;
    float Duration(bool includeLoops = true) const;
    TweenId GetId() const;

protected:
    BasicTween() = default;
    explicit BasicTween(std::shared_ptr<detail::TweenCore> core) : core_(core) {}
    std::shared_ptr<detail::TweenCore> Live() const;

    std::weak_ptr<detail::TweenCore> core_;

    friend class TweenHandle;
    friend class Sequence;
    template <class> friend class BasicTween;

private:
    Self& self() { return static_cast<Self&>(*this); }
};

class TweenHandle : public BasicTween<TweenHandle> {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::shared_ptr<detail::TweenCore> core) : BasicTween(std::move(core)) {}
    TweenHandle(const Sequence& sequence);  // a sequence can be nested in another
};

// One timeline of tweens, intervals and callbacks. Tweens put into it stop running on their own and
// are driven by the sequence; they must not have started yet.
class Sequence : public BasicTween<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<detail::TweenCore> core) : BasicTween(std::move(core)) {}

    Sequence& Append(TweenHandle tween);              // at the end of the timeline
    Sequence& Join(TweenHandle tween);                // at the start of the last tween added
    Sequence& Insert(float atTime, TweenHandle tween);
    Sequence& Prepend(TweenHandle tween);             // before everything, which moves back
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(float atTime, std::function<void()> fn);

private:
    friend class TweenHandle;
};

// --- shortcuts on engine types (the handle's target is the first argument) ---
TweenHandle DOMove(Transform* t, Vector3 to, float duration);
TweenHandle DOMoveX(Transform* t, float to, float duration);
TweenHandle DOMoveY(Transform* t, float to, float duration);
TweenHandle DOLocalMove(Transform* t, Vector3 to, float duration);
TweenHandle DOLocalMoveX(Transform* t, float to, float duration);
TweenHandle DOLocalMoveY(Transform* t, float to, float duration);
TweenHandle DOAnchorPos(RectTransform* t, Vector2 to, float duration);
TweenHandle DOAnchorPosX(RectTransform* t, float to, float duration);
TweenHandle DOAnchorPosY(RectTransform* t, float to, float duration);
TweenHandle DOSizeDelta(RectTransform* t, Vector2 to, float duration);
TweenHandle DOScale(Transform* t, Vector3 to, float duration);
TweenHandle DOScale(Transform* t, float to, float duration);
// Euler angles in degrees, each axis the short way round (unless relative, which turns as told).
TweenHandle DOLocalRotate(Transform* t, Vector3 euler, float duration);
TweenHandle DORotate(Transform* t, Vector3 euler, float duration);
TweenHandle DOFade(CanvasGroup* group, float to, float duration);
TweenHandle DOFade(Graphic* graphic, float to, float duration);  // the colour's alpha
TweenHandle DOColor(Graphic* graphic, Color to, float duration);

// Shakes jitter the local value around where it was and return to it; the offsets come from
// engine::Random when the shake is made (not when its delay ends), vibrato is the number of jolts per
// second, randomness the spread of each new direction in degrees (0..180). A single strength shakes in
// the x-y plane.
TweenHandle DOShakePosition(Transform* t, float duration, Vector3 strength, int vibrato = 10,
                            float randomness = 90, bool snapping = false, bool fadeOut = true);
TweenHandle DOShakePosition(Transform* t, float duration, float strength = 1, int vibrato = 10,
                            float randomness = 90, bool snapping = false, bool fadeOut = true);
TweenHandle DOShakeScale(Transform* t, float duration, Vector3 strength, int vibrato = 10,
                         float randomness = 90, bool fadeOut = true);
TweenHandle DOShakeScale(Transform* t, float duration, float strength = 1, int vibrato = 10,
                         float randomness = 90, bool fadeOut = true);
TweenHandle DOShakeRotation(Transform* t, float duration, Vector3 strength, int vibrato = 10,
                            float randomness = 90, bool fadeOut = true);
TweenHandle DOShakeRotation(Transform* t, float duration, float strength = 90, int vibrato = 10,
                            float randomness = 90, bool fadeOut = true);
// A punch swings out by `punch` and back, `vibrato` swings per second, each smaller; elasticity 0
// only swings outwards, 1 swings as far back as out.
TweenHandle DOPunchScale(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
TweenHandle DOPunchPosition(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);

namespace DOTween {

// A tween of any value reached through a getter and a setter (material parameters and the like).
TweenHandle To(std::function<float()> getter, std::function<void(float)> setter, float to, float duration);
TweenHandle To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 to, float duration);
TweenHandle To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 to, float duration);
TweenHandle To(std::function<Color()> getter, std::function<void(Color)> setter, Color to, float duration);

engine::Sequence Sequence();

// Kill the running tweens and sequences aimed at the target (a game object also matches tweens of
// its components), or carrying the id; with complete they first jump to their end and complete.
// A tween inside a sequence goes with its sequence: give the sequence a target to stop it this way.
// Returns how many ended.
int Kill(const Object* target, bool complete = false);
int Kill(int id, bool complete = false);
int Kill(const std::string& id, bool complete = false);
int KillAll(bool complete = false);
// Some live tween (top level or inside a live sequence) aims at the target and is not paused.
bool IsTweening(const Object* target);
int TotalActiveTweens();
// Drops every tween of the current world without callbacks.
void Clear();

}  // namespace DOTween

extern template class BasicTween<TweenHandle>;
extern template class BasicTween<Sequence>;

}  // namespace engine
