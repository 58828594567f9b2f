// Curves: Hermite segments between keys, flat ends, and keys read from a template.
#include <gtest/gtest.h>

#include "engine/core/AnimationCurve.h"
#include "engine/core/GameObject.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Resources.h"
#include "support/AssetRoot.h"
#include "support/HeadlessWorld.h"

// Checks how a curve is evaluated, with keys built in code, and how it is read from JSON. The
// probe exists to give a template a component with a curve field, and its registration must come
// before the templates that name it are loaded.
struct CurveProbe : engine::Behaviour {
    engine::AnimationCurve curve;
};
REGISTER_COMPONENT(CurveProbe, FIELD(curve))

namespace {

TEST(AnimationCurve, FlatKeysEaseBetweenTheirValuesAndHoldThemOutside) {
    const engine::AnimationCurve shrink{{0, 1}, {1, 0.5f}};
    EXPECT_FLOAT_EQ(shrink.Evaluate(0), 1);
    EXPECT_FLOAT_EQ(shrink.Evaluate(0.5f), 0.75f);
    // A quarter of the way the easing 3t² - 2t³ gives 0.1875 - 0.03125 = 0.15625, so the value is
    // 1 - 0.5 * 0.15625 = 0.921875, where a straight line would give 0.875.
    EXPECT_FLOAT_EQ(shrink.Evaluate(0.25f), 1 - 0.5f * (3 * 0.0625f - 2 * 0.015625f));
    EXPECT_FLOAT_EQ(shrink.Evaluate(-3), 1);
    EXPECT_FLOAT_EQ(shrink.Evaluate(7), 0.5f);
    EXPECT_FLOAT_EQ(engine::AnimationCurve{}.Evaluate(0.3f), 0);
    // Tangents of the straight line through the keys give the line itself.
    const engine::AnimationCurve line{{0, 0, 2, 2}, {2, 4, 2, 2}, {3, 6, 2, 2}};
    for (float t : {0.3f, 1.0f, 1.7f, 2.5f}) EXPECT_NEAR(line.Evaluate(t), 2 * t, 1e-5f) << t;
}

// A key is [time, value] or [time, value, in tangent, out tangent]; three numbers are refused.
// Loading alone reports the faults, without an Instantiate, and the path in each message counts
// keys from 0, so /curve/1 is the key whose time 0 follows 1.
TEST(AnimationCurve, ReadsKeysFromATemplateAndRefusesKeysOutOfOrder) {
    testing_support::HeadlessWorld w;
    AssetRoot root;
    root.Write("Good.json", R"({ "name": "Good", "components": [ { "type": "CurveProbe", "curve": [[0, 1], [2, 3, 1, -1]] } ] })");
    root.Write("Bad.json", R"({ "name": "Bad", "components": [ { "type": "CurveProbe", "curve": [[1, 0], [0, 1]] } ] })");
    root.Write("Odd.json", R"({ "name": "Odd", "components": [ { "type": "CurveProbe", "curve": [[0, 1, 2]] } ] })");
    engine::GameObject* good = engine::Instantiate(engine::Resources::Load<engine::Template>("Good"));
    const auto& keys = good->GetComponent<CurveProbe>()->curve.keys;
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[1].time, 2);
    EXPECT_EQ(keys[1].inTangent, 1);
    EXPECT_EQ(keys[1].outTangent, -1);
    EXPECT_TRUE(w.Errors().empty());
    engine::Resources::Load<engine::Template>("Bad");
    engine::Resources::Load<engine::Template>("Odd");
    ASSERT_EQ(w.Errors().size(), 2u);
    EXPECT_NE(w.Errors()[0].find("keys must come in time order"), std::string::npos) << w.Errors()[0];
    EXPECT_NE(w.Errors()[0].find("/components/0/curve/1"), std::string::npos) << w.Errors()[0];
    EXPECT_NE(w.Errors()[1].find("/curve/0"), std::string::npos) << w.Errors()[1];
}

}  // namespace
