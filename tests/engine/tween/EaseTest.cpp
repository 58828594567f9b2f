// Ease curves: known values of the formulas, exact ends, and the out-back overshoot seen on a tween.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "support/HeadlessWorld.h"

using namespace engine;

namespace {

// One point on a curve: progress t from 0 to 1, and the eased value, which may leave that range
// for the back and elastic curves.
struct EaseCase {
    Ease ease;
    float t;
    float expected;
};

// Worked by hand from the curves (overshoot s = 1.70158 for the back eases).
const EaseCase kCases[] = {
    {Ease::Linear, 0.25f, 0.25f},
    {Ease::InQuad, 0.5f, 0.25f},
    {Ease::OutQuad, 0.5f, 0.75f},
    {Ease::OutQuad, 0.2f, 0.36f},
    {Ease::InOutQuad, 0.25f, 0.125f},
    {Ease::InOutQuad, 0.75f, 0.875f},
    {Ease::InCubic, 0.5f, 0.125f},
    {Ease::OutCubic, 0.5f, 0.875f},
    {Ease::InOutCubic, 0.25f, 0.0625f},
    {Ease::InQuart, 0.5f, 0.0625f},
    {Ease::OutQuart, 0.5f, 0.9375f},
    {Ease::OutSine, 1.f / 3.f, 0.5f},
    {Ease::InSine, 2.f / 3.f, 0.5f},
    {Ease::InOutSine, 0.5f, 0.5f},
    // 1 + 2.70158 * (-0.4)^3 + 1.70158 * (-0.4)^2
    {Ease::OutBack, 0.6f, 1.0993517f},
    // 2.70158 * 0.125 - 1.70158 * 0.25
    {Ease::InBack, 0.5f, -0.0876975f},
    {Ease::InOutBack, 0.5f, 0.5f},
    // 7.5625 * (0.5 - 1.5 / 2.75)^2 + 0.75
    {Ease::OutBounce, 0.5f, 0.765625f},
    // 2^-1 * sin(0.25 * 2pi/3) + 1
    {Ease::OutElastic, 0.1f, 1.25f},
};

}  // namespace

TEST(Ease, CurvesGiveTheirWorkedValues) {
    // The tolerance absorbs float rounding, since the expected values are rounded decimals.
    for (const auto& c : kCases)
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f) << "ease " << static_cast<int>(c.ease) << " at " << c.t;
}

TEST(Ease, EveryCurveStartsAtZeroEndsAtOneExactlyAndClampsOutsideTheRange) {
    // Walks the enum by number, so new curves must be placed between Linear and InOutBounce,
    // without gaps, to be covered.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        auto ease = static_cast<Ease>(e);
        // Exact comparison on purpose: a tween must land on its end value, not merely close to it.
        EXPECT_EQ(Evaluate(ease, 0), 0.f) << e;
        EXPECT_EQ(Evaluate(ease, 1), 1.f) << e;
        EXPECT_EQ(Evaluate(ease, -0.5f), 0.f) << e;
        EXPECT_EQ(Evaluate(ease, 3), 1.f) << e;
        // Near the ends each curve is continuous with its end values.
        EXPECT_NEAR(Evaluate(ease, 1e-4f), 0.f, 2e-2f) << e;
        EXPECT_NEAR(Evaluate(ease, 1 - 1e-4f), 1.f, 2e-2f) << e;
    }
}

TEST(Ease, OutBackScaleOvershootsItsEndThenSettlesOnIt) {
    // Steps of 0.1 s.
    testing_support::HeadlessWorld w{0.1};
    Transform* t = GameObject::Create("card")->transform();
    t->SetLocalScale(Vector3::one());
    DOScale(t, 2.f, 1.f).SetEase(Ease::OutBack);
    w.Play(0.6);
    // The scale runs from 1 to 2, so at 0.6 s it is 1 + 1.0993517, the out-back value from the
    // table.
    EXPECT_NEAR(t->localScale().x, 2.0993517f, 1e-4f);
    EXPECT_GT(t->localScale().y, 2.f);
    w.Play(0.4);
    // Exactly 2 on all axes, with nothing left of the overshoot.
    EXPECT_EQ(t->localScale(), (Vector3{2, 2, 2}));
}
