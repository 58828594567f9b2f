// Lines: points in world or local space, widths, and what reaches the render list.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/LineRenderer.h"
#include "RenderKit.h"
#include "support/HeadlessWorld.h"

using namespace engine;
using testing_support::HeadlessWorld;

namespace {
// Calls a line's Draw directly, without a frame or a window, and checks the commands it emits.
// Drawn collects them through a CommandSink and finishes the sink before handing them back. The
// space passed in decides the units: one made from the camera turns world units into screen pixels
// at 108 a unit, while a default RenderSpace keeps one unit to one pixel. Since Draw takes its
// settings from the line at each call, the tests change fields and draw the same line again.
std::vector<DrawCommand> Drawn(const LineRenderer& line, const RenderSpace& space) {
    std::vector<DrawCommand> commands;
    CommandSink sink(commands);
    line.Draw(sink, space);
    sink.Finish();
    return commands;
}
}  // namespace

TEST(LineRenderer, LocalPointsFollowTheTransformWorldPointsDoNot) {
    HeadlessWorld w;
    Camera* cam = render_kit::MainCamera();
    auto* parent = GameObject::Create("RoomA");
    parent->transform()->SetPosition({2, 1, 0});
    parent->transform()->SetLocalScale({2, 2, 1});
    auto* line = GameObject::Create("Line", parent->transform())->AddComponent<LineRenderer>();
    // The count comes first, because SetPosition ignores an index at or beyond it.
    line->SetPositionCount(2);
    line->SetPosition(0, {0, 0, 0});
    line->SetPosition(1, {1, 0, 0});
    line->SetPosition(5, {9, 9, 9});  // out of range: ignored
    EXPECT_EQ(line->positionCount(), 2);
    // Reading past the end gives zero and not the 9s written above, so that write was dropped and
    // not stored.
    EXPECT_EQ(line->GetPosition(5), Vector3::zero());

    const RenderSpace space(*cam);
    struct Case {
        bool useWorldSpace;
        Vector2 a, b;
    };
    // Local: the points sit at the parent's (2, 1) and (2 + 2, 1), 108 px per unit from the centre.
    for (const Case& c : {Case{false, {960 + 216, 540 + 108}, {960 + 432, 540 + 108}},
                          Case{true, {960, 540}, {960 + 108, 540}}}) {
        // The flag changes how the stored points are read and does not convert them: (1, 0, 0)
        // lands at x = 2 + 2 * 1 = 4 units under the parent, but at x = 1 in world space.
        line->useWorldSpace = c.useWorldSpace;
        const auto drawn = Drawn(*line, space);
        ASSERT_EQ(drawn.size(), 1u);
        ASSERT_EQ(drawn[0].kind, DrawKind::Line);
        ASSERT_EQ(drawn[0].points.size(), 2u);
        EXPECT_VEC2_NEAR(drawn[0].points[0], c.a, 1e-3);
        EXPECT_VEC2_NEAR(drawn[0].points[1], c.b, 1e-3);
    }
}

TEST(LineRenderer, WidthIsTheMeanOfTheEndsTimesTheMultiplierInPixels) {
    HeadlessWorld w;
    Camera* cam = render_kit::MainCamera();
    auto* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
    line->SetPositions({{0, 0, 0}, {1, 1, 0}, {2, 0, 0}});
    line->startWidth = 0.1f;
    line->endWidth = 0.3f;
    line->widthMultiplier = 2;
    line->color = {1, 0.5f, 0, 0.5f};
    const auto drawn = Drawn(*line, RenderSpace(*cam));
    ASSERT_EQ(drawn.size(), 1u);
    // The ends average (0.1 + 0.3) / 2 = 0.2, doubled by the multiplier to 0.4 units, which is
    // 43.2 pixels at 108 a unit.
    EXPECT_NEAR(drawn[0].width, 0.4f * 108, 1e-3);
    EXPECT_EQ(drawn[0].points.size(), 3u);
    EXPECT_EQ(drawn[0].color, Color(1, 0.5f, 0, 0.5f));
    // Under a canvas the same line is measured in canvas pixels.
    EXPECT_NEAR(Drawn(*line, RenderSpace())[0].width, 0.4f, 1e-6);
}

TEST(LineRenderer, NothingToDrawWithoutTwoPointsWidthOrColour) {
    HeadlessWorld w;
    auto* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
    struct Case {
        int points;
        float multiplier;
        float alpha;
        size_t drawn;
    };
    // The first four cases each spoil one thing in the last, drawable one: too few points, no
    // width, or no alpha. The last still gives a command although its two points were never given
    // positions.
    for (const Case& c : {Case{0, 1, 1, 0}, Case{1, 1, 1, 0}, Case{2, 0, 1, 0}, Case{2, 1, 0, 0}, Case{2, 1, 1, 1}}) {
        line->SetPositionCount(c.points);
        line->widthMultiplier = c.multiplier;
        line->color.a = c.alpha;
        EXPECT_EQ(Drawn(*line, RenderSpace()).size(), c.drawn) << c.points << " " << c.multiplier << " " << c.alpha;
    }
}

TEST(LineRenderer, TrimmedEndsAndDashesFollowThePathAndLeaveThePointsAlone) {
    HeadlessWorld w;
    auto* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
    // An L of 100 px right then 100 px up, under a canvas (one unit, one pixel).
    line->SetPositions({{0, 0, 0}, {100, 0, 0}, {100, 100, 0}});
    // Trims are distances along the path, not along an axis. Of 200 px, 30 to 150 remain, and 150
    // lies 50 px up the second leg, at (100, 50).
    line->trimStart = 30;
    line->trimEnd = 50;
    auto drawn = Drawn(*line, RenderSpace());
    ASSERT_EQ(drawn.size(), 1u);
    ASSERT_EQ(drawn[0].points.size(), 3u);  // the corner stays in
    EXPECT_VEC2_NEAR(drawn[0].points[0], Vector2(30, 0), 1e-3);
    EXPECT_VEC2_NEAR(drawn[0].points[1], Vector2(100, 0), 1e-3);
    EXPECT_VEC2_NEAR(drawn[0].points[2], Vector2(100, 50), 1e-3);
    EXPECT_EQ(line->GetPosition(0), Vector3::zero());

    // Dashes of 40 with gaps of 20 from 30 to 150: 30-70, 90-130 (round the corner), 150 is the end.
    line->dashLength = 40;
    line->dashGap = 20;
    drawn = Drawn(*line, RenderSpace());
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_VEC2_NEAR(drawn[0].points.front(), Vector2(30, 0), 1e-3);
    EXPECT_VEC2_NEAR(drawn[0].points.back(), Vector2(70, 0), 1e-3);
    // The dash from 90 to 130 runs 10 px to the corner and 30 px up, so it carries the corner as a
    // middle point and ends at (100, 30).
    ASSERT_EQ(drawn[1].points.size(), 3u);
    EXPECT_VEC2_NEAR(drawn[1].points[0], Vector2(90, 0), 1e-3);
    EXPECT_VEC2_NEAR(drawn[1].points[2], Vector2(100, 30), 1e-3);

    // Trimmed away altogether: nothing.
    line->trimEnd = 180;
    // 30 from the start and 180 from the end exceed the path's 200 px, so no stretch is left
    // between them.
    EXPECT_TRUE(Drawn(*line, RenderSpace()).empty());
}
