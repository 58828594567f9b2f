// Screen points against layout rectangles, for overlay canvases and through a camera.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/ui/RectTransformUtility.h"
#include "support/HeadlessWorld.h"
#include "UiCoreKit.h"

using namespace engine;
using testing_support::HeadlessWorld;
namespace rtu = engine::RectTransformUtility;

// With a null camera, screen and world coordinates coincide. The pivot is the lower-left corner at
// (100, 200), so the point (150, 250) is (50, 50) locally.
TEST(RectTransformUtilityOverlay, ScreenPointsAreCanvasPixels) {
    HeadlessWorld w;
    Transform* canvas = ui_core_kit::RootCanvas()->transform();
    RectTransform* r = ui_core_kit::Rect("R", canvas, {{0, 0}, {0, 0}, {0, 0}, {100, 200}, {300, 100}});
    Vector2 local;
    ASSERT_TRUE(rtu::ScreenPointToLocalPointInRectangle(r, {150, 250}, nullptr, local));
    EXPECT_NEAR(local.x, 50, 1e-3);
    EXPECT_NEAR(local.y, 50, 1e-3);
    // The rectangle spans 100 to 400 across and 200 to 300 up. Its corners count as inside, and a
    // tenth of a pixel beyond an edge does not.
    const std::pair<Vector2, bool> points[] = {
        {{100, 200}, true}, {{400, 300}, true}, {{99.9f, 250}, false}, {{250, 300.1f}, false}};
    for (const auto& [p, inside] : points)
        EXPECT_EQ(rtu::RectangleContainsScreenPoint(r, p, nullptr), inside) << p.x << "," << p.y;
    EXPECT_EQ(rtu::WorldToScreenPoint(nullptr, {5, 6, 7}), (Vector2{5, 6}));
}

TEST(RectTransformUtilityOverlay, TurnedAndScaledRectanglesAreTestedInTheirOwnSpace) {
    HeadlessWorld w;
    Transform* canvas = ui_core_kit::RootCanvas()->transform();
    RectTransform* r = ui_core_kit::Rect("R", canvas, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}});
    // The local x axis now points up the screen and local y points left, so a screen offset of
    // (40, 90) from the centre becomes (90, -40).
    r->SetLocalEulerAngles({0, 0, 90});  // now 100 wide and 200 tall on screen
    Vector2 local;
    ASSERT_TRUE(rtu::ScreenPointToLocalPointInRectangle(r, {960 + 40, 540 + 90}, nullptr, local));
    EXPECT_NEAR(local.x, 90, 1e-3);
    EXPECT_NEAR(local.y, -40, 1e-3);
    EXPECT_TRUE(rtu::RectangleContainsScreenPoint(r, {960 + 40, 540 + 90}));
    // This offset turns into (40, -90), past the half height of 50.
    EXPECT_FALSE(rtu::RectangleContainsScreenPoint(r, {960 + 90, 540 + 40}));  // inside the unturned one
    r->SetLocalEulerAngles({0, 0, 0});
    r->SetLocalScale({2, 2, 1});
    // Doubling makes the half width 200, so 190 is inside; unscaled it would be 100.
    EXPECT_TRUE(rtu::RectangleContainsScreenPoint(r, {960 + 190, 540}));
    // Seen edge-on, the rectangle has no point under the pointer.
    r->SetLocalEulerAngles({0, 90, 0});
    // The line of sight runs parallel to the rectangle's plane and gives no intersection, so the
    // call reports false and the local point is not to be read.
    EXPECT_FALSE(rtu::ScreenPointToLocalPointInRectangle(r, {960, 540}, nullptr, local));
}

TEST(RectTransformUtilityCamera, WorldSpaceRectangleThroughTheCamera) {
    HeadlessWorld w;
    auto* camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
    auto* canvas = ui_core_kit::RootCanvas("Board");
    canvas->SetRenderMode(Canvas::RenderMode::WorldSpace);
    // In world space the canvas's own fields count, so the board covers x 0 to 4 and y 0 to 2
    // around its centre (2, 1).
    auto* r = static_cast<RectTransform*>(canvas->transform());
    r->SetSizeDelta({4, 2});
    r->SetAnchoredPosition({2, 1});
    const Vector2 centre = rtu::WorldToScreenPoint(camera, {2, 1, 0});
    EXPECT_NEAR(centre.x, 960 + 2 * camera->pixelsPerUnit(), 1e-3);
    Vector2 local;
    // Going to the screen and back must recover the world point, measured from the pivot: (3, 1.5)
    // minus (2, 1) is (1, 0.5).
    ASSERT_TRUE(rtu::ScreenPointToLocalPointInRectangle(r, rtu::WorldToScreenPoint(camera, {3, 1.5f, 0}), camera, local));
    EXPECT_NEAR(local.x, 1, 1e-3);
    EXPECT_NEAR(local.y, 0.5f, 1e-3);
    EXPECT_TRUE(rtu::RectangleContainsScreenPoint(r, rtu::WorldToScreenPoint(camera, {3.9f, 1.9f, 0}), camera));
    // Just beyond the right edge at x = 4, while 3.9 above was still within it.
    EXPECT_FALSE(rtu::RectangleContainsScreenPoint(r, rtu::WorldToScreenPoint(camera, {4.1f, 1, 0}), camera));
}
