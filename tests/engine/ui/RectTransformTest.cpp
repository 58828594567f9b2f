// Layout rectangles: sizes and places from anchors, pivots, offsets and parents.
#include <gtest/gtest.h>

#include <optional>

#include "engine/ui/RectTransform.h"
#include "support/HeadlessWorld.h"
#include "UiCoreKit.h"

using namespace engine;
using testing_support::HeadlessWorld;
using ui_core_kit::Placement;

namespace {

struct RectCase {
    const char* name;
    std::optional<Placement> panel;  // a rectangle between the canvas and the child
    float panelScale;
    Placement child;
    Rect local;  // the child's rect()
    Rect world;  // the child's WorldRect()
};

const Vector2 kStretchMin{0, 0}, kStretchMax{1, 1};

const RectCase kRectCases[] = {
    {"CentredDefault", std::nullopt, 1, {}, {-50, -50, 100, 100}, {910, 490, 100, 100}},
    {"StretchedOverParent", std::nullopt, 1, {kStretchMin, kStretchMax, {0.5f, 0.5f}, {0, 0}, {0, 0}},
     {-960, -540, 1920, 1080}, {0, 0, 1920, 1080}},
    // offsetMin (10, 20), offsetMax (-30, -40)
    {"StretchedWithInsets", std::nullopt, 1, {kStretchMin, kStretchMax, {0.5f, 0.5f}, {-10, -10}, {-40, -60}},
     {-940, -510, 1880, 1020}, {10, 20, 1880, 1020}},
    {"TopLeftCornerPivot", std::nullopt, 1, {{0, 1}, {0, 1}, {0, 1}, {15, -25}, {200, 100}},
     {0, -100, 200, 100}, {15, 955, 200, 100}},
    {"HorizontalBandLowPivot", std::nullopt, 1, {{0.25f, 0.5f}, {0.75f, 0.5f}, {0.5f, 0}, {0, 10}, {-100, 50}},
     {-430, 0, 860, 50}, {530, 550, 860, 50}},
    {"NestedInLowerLeftQuarter", Placement{kStretchMin, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0}}, 1,
     {{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50}}, {-100, -50, 100, 50}, {850, 480, 100, 50}},
    {"NestedInScaledPanel", Placement{kStretchMin, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0}}, 2,
     {{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50}}, {-100, -50, 100, 50}, {1700, 960, 200, 100}},
    {"NestedStretchInOffsetPanel", Placement{{0, 0}, {0, 0}, {0, 0}, {100, 200}, {400, 300}}, 1,
     {kStretchMin, kStretchMax, {0, 0}, {5, 5}, {-10, -10}}, {0, 0, 390, 290}, {105, 205, 390, 290}},
};

class RectMath : public ::testing::TestWithParam<RectCase> {
protected:
    HeadlessWorld w;
};

}  // namespace

TEST_P(RectMath, RectAndWorldRect) {
    const RectCase& c = GetParam();
    Transform* parent = ui_core_kit::RootCanvas()->transform();
    if (c.panel) {
        RectTransform* panel = ui_core_kit::Rect("Panel", parent, *c.panel);
        panel->SetLocalScale(Vector3::one() * c.panelScale);
        parent = panel;
    }
    RectTransform* child = ui_core_kit::Rect("Child", parent, c.child);
    EXPECT_EQ(ui_core_kit::Round(child->rect()), c.local);
    EXPECT_EQ(ui_core_kit::Round(child->WorldRect()), c.world);
    Vector3 corners[4];
    child->GetWorldCorners(corners);
    EXPECT_NEAR(corners[0].x, c.world.x, 1e-3);  // lower-left first, then clockwise
    EXPECT_NEAR(corners[2].y, c.world.y + c.world.height, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Cases, RectMath, ::testing::ValuesIn(kRectCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RectTransformCanvas, RootCanvasCoversTheReferenceScreenWhateverItsFields) {
    HeadlessWorld w;
    auto* canvas = ui_core_kit::RootCanvas();
    auto* rt = static_cast<RectTransform*>(canvas->transform());
    rt->SetPivot({0, 0});
    rt->SetSizeDelta({10, 10});
    rt->SetAnchoredPosition({300, 300});
    rt->SetLocalPosition({50, 60, 0});
    EXPECT_EQ(ui_core_kit::Round(rt->WorldRect()), (Rect{0, 0, 1920, 1080}));
    // A canvas in world space is an ordinary rectangle.
    canvas->SetRenderMode(Canvas::RenderMode::WorldSpace);
    EXPECT_EQ(ui_core_kit::Round(rt->WorldRect()), (Rect{300, 300, 10, 10}));
}

TEST(RectTransformOffsets, SettingBothEdgesGivesTheSameRectForEveryPivot) {
    HeadlessWorld w;
    Transform* canvas = ui_core_kit::RootCanvas()->transform();
    for (Vector2 pivot : {Vector2{0, 0}, Vector2{0.5f, 0.5f}, Vector2{1, 0.25f}}) {
        SCOPED_TRACE(testing::Message() << "pivot " << pivot.x << "," << pivot.y);
        RectTransform* rt = ui_core_kit::Rect("R", canvas, {kStretchMin, kStretchMax, pivot, {7, -3}, {33, 44}});
        rt->SetOffsetMin({10, 20});
        rt->SetOffsetMax({-30, -40});
        EXPECT_EQ(rt->offsetMin(), (Vector2{10, 20}));
        EXPECT_EQ(rt->offsetMax(), (Vector2{-30, -40}));
        EXPECT_EQ(ui_core_kit::Round(rt->WorldRect()), (Rect{10, 20, 1880, 1020}));
        // Moving one edge leaves the other where it was.
        rt->SetOffsetMax({0, 0});
        EXPECT_EQ(ui_core_kit::Round(rt->WorldRect()), (Rect{10, 20, 1910, 1060}));
    }
}

TEST(RectTransformSize, SizeWithCurrentAnchorsKeepsAnchorsAndPivotPlace) {
    HeadlessWorld w;
    Transform* canvas = ui_core_kit::RootCanvas()->transform();
    RectTransform* rt = ui_core_kit::Rect("R", canvas, {{0.25f, 0}, {0.75f, 1}, {0, 0.5f}, {10, 0}, {0, -80}});
    const Vector3 pivotBefore = rt->position();
    rt->SetSizeWithCurrentAnchors(true, 500);
    rt->SetSizeWithCurrentAnchors(false, 70);
    EXPECT_FLOAT_EQ(rt->rect().width, 500);
    EXPECT_FLOAT_EQ(rt->rect().height, 70);
    EXPECT_EQ(rt->anchorMin(), (Vector2{0.25f, 0}));
    EXPECT_EQ(rt->position(), pivotBefore);
}

TEST(RectTransformLocalPosition, SetLocalPositionRoundTripsAndMovesTheAnchoredPosition) {
    HeadlessWorld w;
    Transform* canvas = ui_core_kit::RootCanvas()->transform();
    // A parent whose pivot is off centre, so the anchor reference is not the parent's origin.
    RectTransform* panel = ui_core_kit::Rect("Panel", canvas, {{0, 0}, {0, 0}, {0.2f, 0.7f}, {300, 400}, {600, 200}});
    const Placement kinds[] = {
        {},
        {kStretchMin, kStretchMax, {0.5f, 0.5f}, {3, 4}, {-20, -20}},
        {{1, 0}, {1, 0}, {1, 0}, {-5, 5}, {40, 40}},
        {{0, 0.5f}, {1, 0.5f}, {0.3f, 0.9f}, {0, 0}, {0, 60}},
    };
    for (const Placement& p : kinds) {
        RectTransform* rt = ui_core_kit::Rect("R", panel, p);
        const Vector3 target{12.5f, -40, 3};
        rt->SetLocalPosition(target);
        EXPECT_EQ(rt->localPosition(), target);
        const Vector2 before = rt->anchoredPosition();
        rt->SetLocalPosition(target + Vector3{5, 7, 0});
        EXPECT_NEAR(rt->anchoredPosition().x - before.x, 5, 1e-4);
        EXPECT_NEAR(rt->anchoredPosition().y - before.y, 7, 1e-4);
        // The world position agrees with the parent's matrix.
        const Vector3 world = panel->TransformPoint(rt->localPosition());
        EXPECT_NEAR(rt->position().x, world.x, 1e-3);
        EXPECT_NEAR(rt->position().y, world.y, 1e-3);
    }
}

TEST(RectTransformLocalPosition, ReparentingKeepsTheWorldRectangle) {
    HeadlessWorld w;
    Transform* canvas = ui_core_kit::RootCanvas()->transform();
    RectTransform* a = ui_core_kit::Rect("A", canvas, {{0, 0}, {0, 0}, {0, 0}, {100, 100}, {500, 500}});
    RectTransform* b = ui_core_kit::Rect("B", canvas, {{1, 1}, {1, 1}, {1, 1}, {-50, -50}, {300, 300}});
    RectTransform* card = ui_core_kit::Rect("Card", a, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {20, -30}, {80, 120}});
    const Rect before = ui_core_kit::Round(card->WorldRect());
    card->SetParent(b, true);
    EXPECT_EQ(ui_core_kit::Round(card->WorldRect()), before);
    const Vector2 kept = card->anchoredPosition();
    card->SetParent(a, false);  // the anchored position is kept instead, now measured in A
    EXPECT_EQ(card->anchoredPosition(), kept);
    EXPECT_EQ(ui_core_kit::Round(card->WorldRect()), ui_core_kit::Round({350 + kept.x - 40, 350 + kept.y - 60, 80, 120}));
}

// A placement is kept between questions while nothing it reads changes; whatever changes above it,
// the next answer is the one a hierarchy built with the change from the start gives, to the bit, and
// the placement stamp that said "nothing moved" before the change says otherwise after it.
TEST(RectTransformKeptPlacement, AnyChangeAboveGivesTheFreshAnswer) {
    struct Chain {
        RectTransform* panel;
        RectTransform* inner;  // stretched over the panel
        Transform* mid;        // a plain transform between two rectangles
        RectTransform* child;
        Transform* canvas;
    };
    const struct {
        const char* name;
        void (*change)(Chain&);
    } kChanges[] = {
        {"panel moved", [](Chain& c) { c.panel->SetAnchoredPosition({33, -7}); }},
        {"panel resized", [](Chain& c) { c.panel->SetSizeDelta({-200, 40}); }},
        {"panel pivot", [](Chain& c) { c.panel->SetPivot({0, 1}); }},
        {"panel scaled", [](Chain& c) { c.panel->SetLocalScale({0.5f, 2, 1}); }},
        {"mid turned", [](Chain& c) { c.mid->SetLocalEulerAngles({0, 0, 30}); }},
        {"mid moved", [](Chain& c) { c.mid->SetLocalPosition({4, 5, 6}); }},
        {"child resized", [](Chain& c) { c.child->SetSizeDelta({30, 50}); }},
        {"child depth", [](Chain& c) { c.child->SetLocalZ(3); }},
        {"child reparented", [](Chain& c) { c.child->transform()->SetParent(c.canvas, false); }},
        {"canvas put under a moved object", [](Chain& c) {
             Transform* holder = GameObject::Create("Holder")->transform();
             holder->SetLocalPosition({100, 50, 0});
             c.canvas->SetParent(holder, false);
         }},
        {"canvas to world space", [](Chain& c) { c.canvas->gameObject()->GetComponent<Canvas>()->SetRenderMode(Canvas::RenderMode::WorldSpace); }},
        {"canvas removed", [](Chain& c) {
             Destroy(c.canvas->gameObject()->GetComponent<Canvas>());
             World::Current().Step(1.0 / 60);  // a component goes at the end of the frame
         }},
        {"mid made a rectangle", [](Chain& c) { c.mid->gameObject()->AddComponent<RectTransform>(); }},
    };
    auto build = [] {
        Chain c;
        c.canvas = ui_core_kit::RootCanvas()->transform();
        c.panel = ui_core_kit::Rect("Panel", c.canvas, {{0.1f, 0.2f}, {0.9f, 0.6f}, {0.3f, 0.5f}, {12, 8}, {-40, 10}});
        c.inner = ui_core_kit::Rect("Inner", c.panel, {{0, 0}, {1, 1}, {0.25f, 0.75f}, {3, 4}, {-10, -20}});
        c.mid = GameObject::Create("Mid", c.inner)->transform();
        c.child = ui_core_kit::Rect("Child", c.mid, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {1, 2}, {-6, -6}});
        return c;
    };
    for (const auto& k : kChanges) {
        HeadlessWorld w;
        Chain asked = build();
        Vector3 before[4], after[4], fresh[4];
        asked.child->GetWorldCorners(before);
        const uint64_t stamp = asked.child->placementStamp();
        EXPECT_EQ(asked.child->placementStamp(), stamp) << k.name << ": nothing moved yet";
        k.change(asked);
        EXPECT_NE(asked.child->placementStamp(), stamp) << k.name;
        asked.child->GetWorldCorners(after);
        Chain built = build();
        k.change(built);
        built.child->GetWorldCorners(fresh);
        bool moved = false;
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(after[i].x, fresh[i].x) << k.name << " corner " << i;
            EXPECT_EQ(after[i].y, fresh[i].y) << k.name << " corner " << i;
            EXPECT_EQ(after[i].z, fresh[i].z) << k.name << " corner " << i;
            moved |= !(after[i] == before[i]);
        }
        EXPECT_TRUE(moved) << k.name << ": the change should move the child";
        EXPECT_EQ(ui_core_kit::Round(asked.child->rect()), ui_core_kit::Round(built.child->rect())) << k.name;
    }
}

// A level's own placement (what a kept answer remembers of it) holds exactly while nothing that level's
// placement reads has changed a bit: its fields, its parent, the kind of its parent, the canvas on its
// object. Writing back the bits already there keeps it, so layouts that put things back every step
// leave the answers kept above them standing.
TEST(RectTransformKeptPlacement, OwnPlacementHoldsUntilTheLevelReadsSomethingElse) {
    struct Level {
        Transform* mid;      // a plain transform between the canvas and the level
        RectTransform* rect;  // holds a world-space canvas, so its own canvas is read too
        Canvas* canvas;
    };
    const struct {
        const char* name;
        void (*change)(Level&);
        bool moves;
    } kChanges[] = {
        {"anchor min", [](Level& l) { l.rect->SetAnchorMin({0.1f, 0.2f}); }, true},
        {"anchor max", [](Level& l) { l.rect->SetAnchorMax({0.7f, 0.8f}); }, true},
        {"pivot", [](Level& l) { l.rect->SetPivot({0, 1}); }, true},
        {"anchored position", [](Level& l) { l.rect->SetAnchoredPosition({3, 4}); }, true},
        {"size", [](Level& l) { l.rect->SetSizeDelta({5, 6}); }, true},
        {"depth", [](Level& l) { l.rect->SetLocalZ(-1); }, true},
        {"scale", [](Level& l) { l.rect->SetLocalScale({1, -1, 1}); }, true},
        {"turn", [](Level& l) { l.rect->SetLocalEulerAngles({0, 0, 90}); }, true},
        {"local position", [](Level& l) { l.rect->SetLocalPosition({7, 8, 9}); }, true},
        {"zero to minus zero", [](Level& l) { l.rect->SetAnchoredPosition({-0.f, 0}); }, true},
        {"reparented", [](Level& l) { l.rect->SetParent(l.mid->parent(), false); }, true},
        {"parent made a rectangle", [](Level& l) { l.mid->gameObject()->AddComponent<RectTransform>(); }, true},
        {"canvas to screen space", [](Level& l) { l.canvas->SetRenderMode(Canvas::RenderMode::ScreenSpaceOverlay); }, true},
        {"canvas removed", [](Level& l) {
             Destroy(l.canvas);
             World::Current().Step(1.0 / 60);
         }, true},
        {"the same fields again", [](Level& l) {
             l.rect->SetAnchorMin(l.rect->anchorMin());
             l.rect->SetAnchorMax(l.rect->anchorMax());
             l.rect->SetPivot(l.rect->pivot());
             l.rect->SetAnchoredPosition(l.rect->anchoredPosition());
             l.rect->SetSizeDelta(l.rect->sizeDelta());
             l.rect->SetLocalZ(l.rect->localZ());
             l.rect->SetLocalScale(l.rect->localScale());
             l.rect->SetLocalRotation(l.rect->localRotation());
         }, false},
        {"the same parent again", [](Level& l) { l.rect->SetParent(l.mid, false); }, false},
        {"the same canvas mode again", [](Level& l) { l.canvas->SetRenderMode(Canvas::RenderMode::WorldSpace); }, false},
    };
    for (const auto& k : kChanges) {
        HeadlessWorld w;
        Level l;
        Transform* root = ui_core_kit::RootCanvas()->transform();
        l.mid = GameObject::Create("Mid", root)->transform();
        l.mid->SetLocalPosition({10, 20, 0});
        l.rect = ui_core_kit::Rect("Level", l.mid, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {1, 2}, {-6, -6}});
        l.canvas = l.rect->gameObject()->AddComponent<Canvas>();
        l.canvas->SetRenderMode(Canvas::RenderMode::WorldSpace);
        const Transform::PlacementKey own = l.rect->ownPlacement();
        const uint64_t stamp = l.rect->placementStamp();
        k.change(l);
        EXPECT_EQ(!l.rect->ReadsAsBefore(own), k.moves) << k.name;
        EXPECT_EQ(l.rect->placementStamp() != stamp, k.moves) << k.name;
    }
}

// A kept placement names its levels by address and version; a transform made where a freed one lay
// must not pass for it. Whether the allocator gives the address back is its own affair, so the freed
// one's key is aimed at the new one's address, as reuse would leave it: made the same way, the two had
// the same writes, and only versions drawn from one count for all tell them apart.
TEST(RectTransformKeptPlacement, ATransformMadeWhereAFreedOneLayIsNotIt) {
    HeadlessWorld w;
    Transform* root = ui_core_kit::RootCanvas()->transform();
    RectTransform* old = ui_core_kit::Rect("Old", root);
    Transform::PlacementKey own = old->ownPlacement();
    Destroy(old->gameObject());
    w.Step();
    RectTransform* made = ui_core_kit::Rect("Made", root);
    own.level = made;
    EXPECT_FALSE(made->ReadsAsBefore(own));
    EXPECT_TRUE(made->ReadsAsBefore(made->ownPlacement()));
}
