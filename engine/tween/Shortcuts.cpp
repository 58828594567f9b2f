// What tweens drive: plain values through a getter and a setter, Euler angles the short way round,
// and jolts around a resting value (shakes, punches); and the shortcuts that aim them at engine types.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenCore.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

using detail::TweenManager;
using detail::TweenPlugin;

// --- arithmetic over every tweenable value ---
float Add(float a, float b) { return a + b; }
Vector2 Add(Vector2 a, Vector2 b) { return a + b; }
Vector3 Add(Vector3 a, Vector3 b) { return a + b; }
// All four channels, alpha included, are combined without a clamp, so an ease that overshoots can
// produce channels outside 0..1.
Color Add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
float Times(float a, float s) { return a * s; }
Vector2 Times(Vector2 a, float s) { return a * s; }
Vector3 Times(Vector3 a, float s) { return a * s; }
Color Times(Color a, float s) { return {a.r * s, a.g * s, a.b * s, a.a * s}; }
// Built from the other two, so a new tweenable type needs just its own Add and Times overloads.
template <class T> T Minus(T a, T b) { return Add(a, Times(b, -1.f)); }

// The getter and setter are kept as the lambdas they are, so the value set every frame is not
// reached through a std::function.
template <class T, class Get, class Set>
class ValuePlugin final : public TweenPlugin {
public:
    ValuePlugin(Get get, Set set, T to) : get_(std::move(get)), set_(std::move(set)), to_(to) {}

    // The start is read here and not in the constructor, so the tween sets off from wherever the
    // value is by then. With a start of 3 and to_ of 5 the end is 8 when relative, 5 otherwise.
    void Init(bool relative) override {
        start_ = get_();
        end_ = relative ? Add(start_, to_) : to_;
    }
    // A nonzero loop moves both ends on by that many whole distances. From 2 to 5 at loop 2 the
    // shift is 6, so the run goes from 8 to 11 and eased 0.5 sets 9.5.
    void Apply(float eased, int loop) override {
        T from = start_, to = end_;
        if (loop != 0) {
            T shift = Times(Minus(end_, start_), static_cast<float>(loop));
            from = Add(start_, shift);
            to = Add(end_, shift);
        }
        // The ends are set as they are, so a finished tween sits exactly on its end value.
        if (eased == 1)
            set_(to);
        else if (eased == 0)
            set_(from);
        else
            set_(Add(from, Times(Minus(to, from), eased)));
    }

private:
    Get get_;
    Set set_;
    T to_, start_{}, end_{};
};

// Folds an angle difference into -180..180. fmod keeps the sign and leaves less than a full turn,
// so one correction is enough: 350 gives -10, -270 gives 90. Exactly 180 and -180 stay as they
// are, so a half turn keeps the direction of its sign.
float ShortWay(float degrees) {
    float d = std::fmod(degrees, 360.f);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return d;
}

class EulerPlugin final : public TweenPlugin {
public:
    EulerPlugin(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 to)
        : get_(std::move(get)), set_(std::move(set)), to_(to) {}

    // Stores a turn to add instead of an end to head for. From 350 to 10 the difference is -340,
    // which ShortWay makes +20, so the angle runs 350 to 370. A relative turn skips the folding,
    // so 720 really is two full turns.
    void Init(bool relative) override {
        start_ = get_();
        relative_ = relative;
        turn_ = relative ? to_
                         : Vector3{ShortWay(to_.x - start_.x), ShortWay(to_.y - start_.y), ShortWay(to_.z - start_.z)};
    }
    // The turn may end a full circle away from the requested angles (370 for 10), so an absolute
    // tween in loop 0 finishes by setting to_ itself. Later loops keep adding turns: loop 1 at
    // eased 0.5 is one and a half turns from the start.
    void Apply(float eased, int loop) override {
        if (eased == 1 && loop == 0 && !relative_)
            set_(to_);
        else
            set_(start_ + turn_ * (eased + static_cast<float>(loop)));
    }

private:
    std::function<Vector3()> get_;
    std::function<void(Vector3)> set_;
    Vector3 to_, start_, turn_;
    // Kept for Apply, which may set to_ directly only when it is an end value and not an offset.
    bool relative_ = false;
};

// A run of offsets from the resting value, visited one after another in equal slices of the
// tween's time, the last one zero so the value comes back to rest.
class JoltPlugin final : public TweenPlugin {
public:
    enum class Kind { Shake, Punch };
    // MakeJolt's callers fill this by position, so reordering the fields changes what each of them
    // passes.
    struct Params {
        Kind kind = Kind::Shake;
        Vector3 strength;
        float duration = 0;
        int vibrato = 10;
        float randomness = 90;  // shake: spread of each new direction; punch: elasticity
        bool snapping = false;
        // Only shakes read this; MakePunch fades whatever it says.
        bool fadeOut = true;
    };

    // The jolts are drawn when the tween is made, in game logic, not when its delay ends: an unscaled
    // delay ends at a moment of game time that depends on the game's speed, and drawing then would
    // shift every later draw of the shared random source.
    JoltPlugin(std::function<Vector3()> get, std::function<void(Vector3)> set, Params p)
        : get_(std::move(get)), set_(std::move(set)), p_(p) {
        // One point per jolt, vibrato being jolts per second: 10 for 0.5 s gives 5 points, four
        // offsets and the closing zero. The minimum of 2 leaves one real offset even for a very
        // short duration or a vibrato of zero or less.
        int n = std::max(2, static_cast<int>(std::lround(std::max(0, p_.vibrato) * p_.duration)));
        points_.assign(static_cast<size_t>(n), Vector3::zero());
        if (p_.kind == Kind::Shake)
            MakeShake(n);
        else
            MakePunch(n);
    }

    // The points are offsets, so they can be drawn long before the resting value is known. The
    // relative flag has no meaning here and is ignored.
    void Init(bool) override { rest_ = get_(); }

    // The loop number is ignored: each loop replays the same offsets around the same resting
    // value.
    void Apply(float eased, int) override {
        // Sets the untouched resting value at both ends, so snapping never rounds it. It also
        // keeps a negative eased value from an overshooting ease away from the unsigned index
        // below.
        if (eased <= 0 || eased >= 1) {
            set_(rest_);
            return;
        }
        // The whole part picks the slice and the rest is the progress within it. With 5 points,
        // eased 0.5 gives 2.5: halfway from points_[1] to points_[2].
        float k = eased * static_cast<float>(points_.size());
        // Just below 1 the float product can round up to the number of points; the cap then keeps
        // the index on the last one.
        size_t i = std::min(points_.size() - 1, static_cast<size_t>(k));
        float f = k - static_cast<float>(i);
        Vector3 from = i == 0 ? Vector3::zero() : points_[i - 1];
        Vector3 v = rest_ + Vector3::Lerp(from, points_[i], f);
        // Rounds the final value, not the offset: a rest of 0.3 with an offset of 0.4 is set as 1.
        if (p_.snapping) v = {std::round(v.x), std::round(v.y), std::round(v.z)};
        set_(v);
    }

private:
    // Falls linearly over the points: with n = 5 the four jolts get 1, 0.8, 0.6 and 0.4.
    float Fade(int i, int n) const { return p_.fadeOut ? 1 - static_cast<float>(i) / static_cast<float>(n) : 1; }

    void MakeShake(int n) {
        // Declared before the first draw and alive until the method returns, so its scope spans
        // every Random call below.
        Random::Cosmetic looks;
        float spread = std::clamp(p_.randomness, 0.f, 180.f);
        float angle = Random::Range(0.f, 360.f);
        float zSign = Random::value() < 0.5f ? -1.f : 1.f;
        // Stops one short, leaving the last point at the zero the constructor gave it. The number
        // of Random calls depends on n alone, not on the strength: for n = 5 it is nine.
        for (int i = 0; i < n - 1; ++i) {
            // Each jolt heads roughly opposite the one before, give or take the spread: 0 shakes
            // along a single line, 90 turns by 90 to 270 degrees. The first jolt keeps the random
            // starting angle.
            if (i > 0) angle += 180 + Random::Range(-spread, spread);
            float rad = angle * Mathf::Deg2Rad;
            float fade = Fade(i, n);
            // Depth does not follow the angle: it switches sides at every jolt, with half to full
            // strength.
            float z = zSign * Random::Range(0.5f, 1.f);
            zSign = -zSign;
            points_[static_cast<size_t>(i)] = {p_.strength.x * std::cos(rad) * fade,
                                               p_.strength.y * std::sin(rad) * fade, p_.strength.z * z * fade};
        }
    }

    // Even points swing out and odd ones back. With strength 1, n = 5 and elasticity 0.5 the
    // points are 1, -0.4, 0.6, -0.2 and 0. Nothing is drawn at random here.
    void MakePunch(int n) {
        float elasticity = std::clamp(p_.randomness, 0.f, 1.f);
        for (int i = 0; i < n - 1; ++i) {
            float fade = 1 - static_cast<float>(i) / static_cast<float>(n);
            points_[static_cast<size_t>(i)] = p_.strength * (i % 2 == 0 ? fade : -fade * elasticity);
        }
    }

    std::function<Vector3()> get_;
    std::function<void(Vector3)> set_;
    Params p_;
    Vector3 rest_;
    std::vector<Vector3> points_;
};

// Without a manager the plugin is simply destroyed and the caller gets an empty handle, on which
// chained calls do nothing. Otherwise the handle holds only a weak reference, so dropping it does
// not end the tween.
TweenHandle Make(std::unique_ptr<TweenPlugin> plugin, float duration, Object* target) {
    auto* m = TweenManager::ForCurrentWorld();
    if (!m) return {};
    return TweenHandle(m->Add(std::move(plugin), duration, target));
}

// T is named by the caller while Get and Set are deduced, so each pair of lambdas gets a
// ValuePlugin type of its own.
template <class T, class Get, class Set>
TweenHandle MakeValue(Get get, Set set, T to, float duration, Object* target) {
    return Make(std::make_unique<ValuePlugin<T, Get, Set>>(std::move(get), std::move(set), to), duration, target);
}

TweenHandle MakeJolt(Transform* t, std::function<Vector3()> get, std::function<void(Vector3)> set,
                     JoltPlugin::Params p) {
    // The plugin and the tween must get the same duration, since the number of points was worked
    // out from it.
    auto h = Make(std::make_unique<JoltPlugin>(std::move(get), std::move(set), p), p.duration, t);
    // The points share the time equally only under a linear ease. A caller can still chain another
    // SetEase, which then bunches the jolts.
    return h.SetEase(Ease::Linear);
}

Vector3 Planar(float s) { return {s, s, 0}; }

// Getters and setters of a transform's parts.
auto PositionGet(Transform* t) { return [t] { return t->position(); }; }
// These lambdas hold the bare pointer and own nothing. The shortcuts therefore also pass the
// transform as the tween's target, so that the tween dies with it.
auto PositionSet(Transform* t) { return [t](Vector3 v) { t->SetPosition(v); }; }
auto LocalGet(Transform* t) { return [t] { return t->localPosition(); }; }
auto LocalSet(Transform* t) { return [t](Vector3 v) { t->SetLocalPosition(v); }; }
auto ScaleGet(Transform* t) { return [t] { return t->localScale(); }; }
auto ScaleSet(Transform* t) { return [t](Vector3 v) { t->SetLocalScale(v); }; }
auto LocalEulerGet(Transform* t) { return [t] { return t->localEulerAngles(); }; }
auto LocalEulerSet(Transform* t) { return [t](Vector3 v) { t->SetLocalEulerAngles(v); }; }

}  // namespace

// Writes all three axes on each update, so it overrides a single-axis tween or other movement of
// the same transform.
TweenHandle DOMove(Transform* t, Vector3 to, float duration) {
    if (!t) return {};
    return MakeValue<Vector3>(PositionGet(t), PositionSet(t), to, duration, t);
}

TweenHandle DOMoveX(Transform* t, float to, float duration) {
    if (!t) return {};
    return MakeValue<float>([t] { return t->position().x; },
                            [t](float v) {
                                // The position is read afresh at each update and only x replaced,
                                // so y and z stay free for other code or a DOMoveY running
                                // alongside.
                                Vector3 p = t->position();
                                p.x = v;
                                t->SetPosition(p);
                            },
                            to, duration, t);
}

TweenHandle DOMoveY(Transform* t, float to, float duration) {
    if (!t) return {};
    return MakeValue<float>([t] { return t->position().y; },
                            [t](float v) {
                                Vector3 p = t->position();
                                p.y = v;
                                t->SetPosition(p);
                            },
                            to, duration, t);
}

TweenHandle DOLocalMove(Transform* t, Vector3 to, float duration) {
    if (!t) return {};
    return MakeValue<Vector3>(LocalGet(t), LocalSet(t), to, duration, t);
}

TweenHandle DOLocalMoveX(Transform* t, float to, float duration) {
    if (!t) return {};
    return MakeValue<float>([t] { return t->localPosition().x; },
                            [t](float v) {
                                // Same fresh read as in DOMoveX, but in the parent's space, so the
                                // parent's own movement does not disturb the tween.
                                Vector3 p = t->localPosition();
                                p.x = v;
                                t->SetLocalPosition(p);
                            },
                            to, duration, t);
}

TweenHandle DOLocalMoveY(Transform* t, float to, float duration) {
    if (!t) return {};
    return MakeValue<float>([t] { return t->localPosition().y; },
                            [t](float v) {
                                Vector3 p = t->localPosition();
                                p.y = v;
                                t->SetLocalPosition(p);
                            },
                            to, duration, t);
}

TweenHandle DOAnchorPos(RectTransform* t, Vector2 to, float duration) {
    if (!t) return {};
    return MakeValue<Vector2>([t] { return t->anchoredPosition(); }, [t](Vector2 v) { t->SetAnchoredPosition(v); }, to,
                              duration, t);
}

TweenHandle DOAnchorPosX(RectTransform* t, float to, float duration) {
    if (!t) return {};
    // Replaces x in the current anchored position, so it can run together with DOAnchorPosY.
    return MakeValue<float>([t] { return t->anchoredPosition().x; }, [t](float v) { t->SetAnchoredPosition(t->anchoredPosition().WithX(v)); }, to,
                            duration, t);
}

TweenHandle DOAnchorPosY(RectTransform* t, float to, float duration) {
    if (!t) return {};
    return MakeValue<float>([t] { return t->anchoredPosition().y; }, [t](float v) { t->SetAnchoredPosition(t->anchoredPosition().WithY(v)); }, to,
                            duration, t);
}

TweenHandle DOSizeDelta(RectTransform* t, Vector2 to, float duration) {
    if (!t) return {};
    return MakeValue<Vector2>([t] { return t->sizeDelta(); }, [t](Vector2 v) { t->SetSizeDelta(v); }, to, duration, t);
}

TweenHandle DOScale(Transform* t, Vector3 to, float duration) {
    if (!t) return {};
    return MakeValue<Vector3>(ScaleGet(t), ScaleSet(t), to, duration, t);
}

// Scales z as well, unlike the single-strength shakes, which leave z alone. The null check is in
// the overload it calls.
TweenHandle DOScale(Transform* t, float to, float duration) { return DOScale(t, Vector3{to, to, to}, duration); }

// Uses EulerPlugin because plain interpolation from 350 to 10 would swing back through 340
// degrees.
TweenHandle DOLocalRotate(Transform* t, Vector3 euler, float duration) {
    if (!t) return {};
    return Make(std::make_unique<EulerPlugin>(LocalEulerGet(t), LocalEulerSet(t), euler), duration, t);
}

TweenHandle DORotate(Transform* t, Vector3 euler, float duration) {
    if (!t) return {};
    return Make(std::make_unique<EulerPlugin>([t] { return t->eulerAngles(); },
                                              [t](Vector3 v) { t->SetEulerAngles(v); }, euler),
                duration, t);
}

TweenHandle DOFade(CanvasGroup* group, float to, float duration) {
    if (!group) return {};
    return MakeValue<float>([group] { return group->alpha; }, [group](float v) { group->alpha = v; }, to, duration,
                            group);
}

TweenHandle DOFade(Graphic* graphic, float to, float duration) {
    if (!graphic) return {};
    // Only alpha is written, so the other channels may change meanwhile. DOColor writes alpha too,
    // so the two compete when run on one graphic.
    return MakeValue<float>([graphic] { return graphic->color.a; }, [graphic](float v) { graphic->color.a = v; }, to,
                            duration, graphic);
}

TweenHandle DOColor(Graphic* graphic, Color to, float duration) {
    if (!graphic) return {};
    return MakeValue<Color>([graphic] { return graphic->color; }, [graphic](Color v) { graphic->color = v; }, to,
                            duration, graphic);
}

// Shakes the local position, so the object still follows its parent. Other changes to its local
// position are overwritten until the shake ends.
TweenHandle DOShakePosition(Transform* t, float duration, Vector3 strength, int vibrato, float randomness,
                            bool snapping, bool fadeOut) {
    if (!t) return {};
    return MakeJolt(t, LocalGet(t), LocalSet(t),
                    {JoltPlugin::Kind::Shake, strength, duration, vibrato, randomness, snapping, fadeOut});
}

TweenHandle DOShakePosition(Transform* t, float duration, float strength, int vibrato, float randomness,
                            bool snapping, bool fadeOut) {
    return DOShakePosition(t, duration, Planar(strength), vibrato, randomness, snapping, fadeOut);
}

TweenHandle DOShakeScale(Transform* t, float duration, Vector3 strength, int vibrato, float randomness,
                         bool fadeOut) {
    if (!t) return {};
    return MakeJolt(t, ScaleGet(t), ScaleSet(t),
                    {JoltPlugin::Kind::Shake, strength, duration, vibrato, randomness, false, fadeOut});
}

// Planar gives z no strength, so the z scale stays at its resting value.
TweenHandle DOShakeScale(Transform* t, float duration, float strength, int vibrato, float randomness,
                         bool fadeOut) {
    return DOShakeScale(t, duration, Planar(strength), vibrato, randomness, fadeOut);
}

TweenHandle DOShakeRotation(Transform* t, float duration, Vector3 strength, int vibrato, float randomness,
                            bool fadeOut) {
    if (!t) return {};
    return MakeJolt(t, LocalEulerGet(t), LocalEulerSet(t),
                    {JoltPlugin::Kind::Shake, strength, duration, vibrato, randomness, false, fadeOut});
}

// In the plane a single strength turns about the axis that faces the viewer.
TweenHandle DOShakeRotation(Transform* t, float duration, float strength, int vibrato, float randomness,
                            bool fadeOut) {
    // With strength on z alone, the jolts alternate sides and randomness has no visible effect, as
    // it only steers x and y. At strength 90 the first jolt is 45 to 90 degrees either way.
    return DOShakeRotation(t, duration, Vector3{0, 0, strength}, vibrato, randomness, fadeOut);
}

// Elasticity travels in the randomness slot of Params, where MakePunch reads it.
TweenHandle DOPunchScale(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
    if (!t) return {};
    return MakeJolt(t, ScaleGet(t), ScaleSet(t),
                    {JoltPlugin::Kind::Punch, punch, duration, vibrato, elasticity, false, true});
}

TweenHandle DOPunchPosition(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
    if (!t) return {};
    return MakeJolt(t, LocalGet(t), LocalSet(t),
                    {JoltPlugin::Kind::Punch, punch, duration, vibrato, elasticity, false, true});
}

namespace DOTween {

// An empty function would throw when called, so it yields an empty handle instead. There is no
// target, so nothing ends this tween when an object its functions use is destroyed; the caller has
// to use SetTarget or kill it.
TweenHandle To(std::function<float()> getter, std::function<void(float)> setter, float to, float duration) {
    if (!getter || !setter) return {};
    return MakeValue<float>(std::move(getter), std::move(setter), to, duration, nullptr);
}

TweenHandle To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 to, float duration) {
    if (!getter || !setter) return {};
    return MakeValue<Vector2>(std::move(getter), std::move(setter), to, duration, nullptr);
}

// Each component is interpolated on its own, so Euler angles driven through here do not take the
// short way round.
TweenHandle To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 to, float duration) {
    if (!getter || !setter) return {};
    return MakeValue<Vector3>(std::move(getter), std::move(setter), to, duration, nullptr);
}

TweenHandle To(std::function<Color()> getter, std::function<void(Color)> setter, Color to, float duration) {
    if (!getter || !setter) return {};
    return MakeValue<Color>(std::move(getter), std::move(setter), to, duration, nullptr);
}

}  // namespace DOTween

}  // namespace engine
