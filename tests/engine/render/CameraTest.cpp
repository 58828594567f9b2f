// The orthographic camera: world units to canvas pixels and back, and which camera is the main one.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "RenderKit.h"
#include "support/HeadlessWorld.h"

using namespace engine;
using testing_support::HeadlessWorld;

TEST(Camera, KnownPointsOfTheDefaultView) {
    HeadlessWorld w;
    Camera* cam = render_kit::MainCamera();
    EXPECT_FLOAT_EQ(cam->pixelsPerUnit(), 108);
    EXPECT_FLOAT_EQ(cam->aspect(), 16.f / 9.f);
    struct Case {
        Vector3 world;
        Vector3 screen;
    };
    // Size 5: the view is 10 units high and 17.78 wide, centred on the camera, which stands 10 back.
    for (const Case& c : {Case{{0, 0, 0}, {960, 540, 10}},
                          Case{{1, 0, 0}, {1068, 540, 10}},
                          Case{{0, 5, 0}, {960, 1080, 10}},
                          Case{{0, -5, 0}, {960, 0, 10}},
                          Case{{-960.f / 108, -5, 2}, {0, 0, 12}}}) {
        const Vector3 s = cam->WorldToScreenPoint(c.world);
        EXPECT_NEAR(s.x, c.screen.x, 1e-3) << c.world;
        EXPECT_NEAR(s.y, c.screen.y, 1e-3) << c.world;
        EXPECT_NEAR(s.z, c.screen.z, 1e-4) << c.world;
    }
    const Vector3 v = cam->WorldToViewportPoint({0, 5, 0});
    EXPECT_NEAR(v.x, 0.5f, 1e-6);
    EXPECT_NEAR(v.y, 1.f, 1e-6);
}

TEST(Camera, MovedAndZoomedViewsRoundTrip) {
    HeadlessWorld w;
    Camera* cam = render_kit::MainCamera({3, -2, -10}, 200);
    // Size 200: 1080 px over 400 units.
    EXPECT_FLOAT_EQ(cam->pixelsPerUnit(), 2.7f);
    const Vector3 centre = cam->WorldToScreenPoint({3, -2, 0});
    EXPECT_NEAR(centre.x, 960, 1e-3);
    EXPECT_NEAR(centre.y, 540, 1e-3);
    for (Vector3 p : {Vector3{0, 0, 0}, Vector3{-150.5f, 80.25f, 4}, Vector3{355, -199, -3}}) {
        const Vector3 back = cam->ScreenToWorldPoint(cam->WorldToScreenPoint(p));
        EXPECT_NEAR(back.x, p.x, 1e-3) << p;
        EXPECT_NEAR(back.y, p.y, 1e-3) << p;
        EXPECT_NEAR(back.z, p.z, 1e-3) << p;
        const Vector3 fromViewport = cam->ViewportToWorldPoint(cam->WorldToViewportPoint(p));
        EXPECT_NEAR(fromViewport.x, p.x, 1e-3) << p;
        EXPECT_NEAR(fromViewport.y, p.y, 1e-3) << p;
    }
    // A screen point's z is the distance in front of the camera: deeper points lie further along +z.
    EXPECT_NEAR(cam->ScreenToWorldPoint({960, 540, 10}).z, 0, 1e-4);
}

TEST(Camera, RolledCameraTurnsTheView) {
    HeadlessWorld w;
    Camera* cam = render_kit::MainCamera();
    cam->transform()->SetEulerAngles({0, 0, 90});
    // Rolled a quarter turn anticlockwise, the camera sees the world's +x pointing down the screen.
    const Vector3 s = cam->WorldToScreenPoint({1, 0, 0});
    EXPECT_NEAR(s.x, 960, 1e-3);
    EXPECT_NEAR(s.y, 540 - 108, 1e-3);
    const Vector3 back = cam->ScreenToWorldPoint(s);
    EXPECT_NEAR(back.x, 1, 1e-4);
    EXPECT_NEAR(back.y, 0, 1e-4);
}

TEST(Camera, MainPrefersTheTaggedEnabledCamera) {
    HeadlessWorld w;
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* plain = GameObject::Create("Plain")->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), plain);  // untagged, but the only one
    Camera* tagged = render_kit::MainCamera();
    EXPECT_EQ(Camera::main(), tagged);
    tagged->SetEnabled(false);
    EXPECT_EQ(Camera::main(), plain);
    tagged->SetEnabled(true);
    tagged->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), plain);
    tagged->gameObject()->SetActive(true);
    Destroy(tagged->gameObject());
    w.Step();
    EXPECT_EQ(Camera::main(), plain);
}

TEST(Camera, MainIsGoneWithItsWorld) {
    {
        HeadlessWorld w;
        render_kit::MainCamera();
        ASSERT_NE(Camera::main(), nullptr);
    }
    HeadlessWorld next;
    EXPECT_EQ(Camera::main(), nullptr);
}
