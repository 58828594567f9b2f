// The canvas paint order shared by drawing and pointer hits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "support/HeadlessWorld.h"
#include "UiCoreKit.h"

using namespace engine;
using testing_support::HeadlessWorld;
using ui_core_kit::Placement;

namespace {

// Builds small trees of canvases and images and checks the flat list CollectUiDrawOrder makes of
// them: its order, and the alpha, ray flags, clip rectangle and geometry carried by its items.
// Tests create images through Img, change the tree, then read the result through Names for order
// or Item for one entry. The list is collected afresh on each call, so a change shows in the next
// check without stepping the world. The last test also holds the list against
// WalkUiRaycastTargets, the walk used for pointer hits.
class DrawOrder : public ::testing::Test {
protected:
    // A rectangle with an image under `parent`.
    static Image* Img(const std::string& name, Transform* parent, const Placement& p = {}) {
        return ui_core_kit::Rect(name, parent, p)->gameObject()->AddComponent<Image>();
    }
    static Transform* T(Image* i) { return i->transform(); }

    std::vector<UiDrawItem> Collect() {
        std::vector<UiDrawItem> out;
        CollectUiDrawOrder(out);
        return out;
    }
    std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const UiDrawItem& item : Collect()) names.push_back(item.graphic->name());
        return names;
    }
    // Gives a pointer into items_, which the next Item call refills, so a result must be used up
    // before asking for another. A graphic left out of the paint order gives null, and where names
    // repeat the first match wins.
    const UiDrawItem* Item(const std::string& name) {
        items_ = Collect();
        for (const UiDrawItem& item : items_)
            if (item.graphic->name() == name) return &item;
        return nullptr;
    }

    HeadlessWorld w;
    std::vector<UiDrawItem> items_;
};

using List = std::vector<std::string>;

}  // namespace

TEST_F(DrawOrder, DepthFirstParentsFirstLaterSiblingsOnTop) {
    Transform* canvas = ui_core_kit::RootCanvas()->transform();
    Image* a = Img("A", canvas);
    Img("A1", T(a));
    Img("A2", T(a));
    Image* b = Img("B", canvas);
    ui_core_kit::Rect("Plain", canvas);  // no graphic: nothing drawn, its children still are
    Img("P1", canvas->Find("Plain"));
    EXPECT_EQ(Names(), (List{"A", "A1", "A2", "B", "P1"}));
    // Moving B to the front of the sibling list puts it before A's whole subtree, not just before
    // A.
    T(b)->SetAsFirstSibling();
    EXPECT_EQ(Names(), (List{"B", "A", "A1", "A2", "P1"}));
}

TEST_F(DrawOrder, RootCanvasesBySortingOrderThenCreation) {
    // The orders 5, 0, 5 and -1 sort to -1, 0, 5, 5. The tie goes to the canvas created earlier,
    // so Five comes before AlsoFive.
    Img("Five", ui_core_kit::RootCanvas("C1", 5)->transform());
    Img("Zero", ui_core_kit::RootCanvas("C2", 0)->transform());
    Img("AlsoFive", ui_core_kit::RootCanvas("C3", 5)->transform());
    Img("Negative", ui_core_kit::RootCanvas("C4", -1)->transform());
    EXPECT_EQ(Names(), (List{"Negative", "Zero", "Five", "AlsoFive"}));
    EXPECT_EQ(Item("AlsoFive")->canvasOrder, 5);
    EXPECT_EQ(Item("Negative")->canvasOrder, -1);
}

TEST_F(DrawOrder, NestedCanvasDrawsInPlaceUnlessItOverridesSorting) {
    Transform* low = ui_core_kit::RootCanvas("Low", 0)->transform();
    Img("X", low);
    Image* nestedHost = Img("Nested", low);
    auto* nested = nestedHost->gameObject()->AddComponent<Canvas>();
    // The value has no effect until overrideSorting is set: N still reports order 0 from Low, and
    // Z in the canvas with order 5 still draws after it.
    nested->sortingOrder = 10;
    Img("N", T(nestedHost));
    Img("Y", low);
    Img("Z", ui_core_kit::RootCanvas("High", 5)->transform());

    EXPECT_EQ(Names(), (List{"X", "Nested", "N", "Y", "Z"}));
    EXPECT_EQ(Item("N")->canvasOrder, 0);
    // Now 10 is compared with the root orders 0 and 5, so the nested canvas goes last. It takes
    // the image on its own object along with its children.
    nested->overrideSorting = true;
    EXPECT_EQ(Names(), (List{"X", "Y", "Z", "Nested", "N"}));
    EXPECT_EQ(Item("N")->canvasOrder, 10);
    // With -3 the same layer sorts below Low's 0 and is drawn before X, although its object sits
    // under Low.
    nested->sortingOrder = -3;
    EXPECT_EQ(Names(), (List{"Nested", "N", "X", "Y", "Z"}));
}

TEST_F(DrawOrder, InactiveObjectsDisabledGraphicsAndStrayGraphicsAreSkipped) {
    Canvas* canvas = ui_core_kit::RootCanvas();
    Image* hidden = Img("Hidden", canvas->transform());
    Img("UnderHidden", T(hidden));
    Image* off = Img("Off", canvas->transform());
    Img("UnderOff", T(off));
    Img("Kept", canvas->transform());
    // No parent means no canvas above it, so this image is missing from both lists below.
    Img("NoCanvas", nullptr);
    // Deactivating an object removes its subtree, while disabling a graphic removes just that
    // graphic: UnderHidden goes, UnderOff stays.
    hidden->gameObject()->SetActive(false);
    off->SetEnabled(false);
    EXPECT_EQ(Names(), (List{"UnderOff", "Kept"}));
    // Hidden is shown again first, so that the empty list below can come from the disabled canvas
    // alone.
    hidden->gameObject()->SetActive(true);
    canvas->SetEnabled(false);  // a disabled canvas draws nothing
    EXPECT_EQ(Names(), List{});
}

TEST_F(DrawOrder, GroupsMultiplyAlphaAndGateRaysUntilOneIgnoresItsParents) {
    // The fields up to innerEnabled set up the two groups; the last three are what Leaf, below
    // both, must report.
    struct Case {
        const char* name;
        float outerAlpha, innerAlpha;
        bool outerBlocks, outerInteractable, innerIgnoresParents, innerEnabled;
        float alpha;
        bool blocks, interactable;
    };
    // Product gives 0.5 * 0.4 = 0.2. When the inner group ignores its parents the product restarts
    // there, giving 0.4 and dropping the outer group's false flags. A disabled inner group loses
    // its ignoreParentGroups along with its alpha, so the outer 0.5 and its false interactable
    // come through.
    const Case cases[] = {
        {"Product", 0.5f, 0.4f, true, true, false, true, 0.2f, true, true},
        {"OuterForbids", 0.5f, 1, false, false, false, true, 0.5f, false, false},
        {"InnerIgnoresOuter", 0.5f, 0.4f, false, false, true, true, 0.4f, true, true},
        {"DisabledInnerCountsNot", 0.5f, 0.4f, true, false, true, false, 0.5f, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a world of its own because Item takes the first match by name, and a Leaf
        // from an earlier case would be found instead.
        HeadlessWorld fresh;
        Transform* canvas = ui_core_kit::RootCanvas()->transform();
        Image* outer = Img("Outer", canvas);
        auto* og = outer->gameObject()->AddComponent<CanvasGroup>();
        og->alpha = c.outerAlpha;
        og->blocksRaycasts = c.outerBlocks;
        og->interactable = c.outerInteractable;
        Image* inner = Img("Inner", T(outer));
        auto* ig = inner->gameObject()->AddComponent<CanvasGroup>();
        ig->alpha = c.innerAlpha;
        ig->ignoreParentGroups = c.innerIgnoresParents;
        ig->SetEnabled(c.innerEnabled);
        Image* leaf = Img("Leaf", T(inner));
        leaf->color.a = 0.1f;  // the graphic's own alpha stays out of the product

        const UiDrawItem* item = Item("Leaf");
        ASSERT_NE(item, nullptr);
        EXPECT_FLOAT_EQ(item->alpha, c.alpha);
        EXPECT_EQ(item->blocksRaycasts, c.blocks);
        EXPECT_EQ(item->interactable, c.interactable);
        // This call refills items_, so item must not be read from here on.
        EXPECT_FLOAT_EQ(Item("Outer")->alpha, c.outerAlpha);  // a group covers its own object too
        // Asking the object directly has to give the same answer as the flag carried by the walk.
        EXPECT_EQ(CanvasGroup::AllowsInteraction(leaf->gameObject()), c.interactable);
    }
}

TEST_F(DrawOrder, MasksClipToTheIntersectionOfTheirRectangles) {
    Transform* canvas = ui_core_kit::RootCanvas()->transform();
    // Used for both anchors and the pivot, it makes position and size count from the parent's
    // lower left corner, so the clip numbers below can be read off directly.
    const Vector2 lowerLeft{0, 0};
    Image* outer = Img("Outer", canvas, {lowerLeft, lowerLeft, lowerLeft, {0, 0}, {1000, 1000}});
    outer->gameObject()->AddComponent<RectMask2D>();
    // Spans 500 to 1500 on both axes. Cut by Outer's 0 to 1000 that leaves 500 to 1000, hence the
    // rectangle {500, 500, 500, 500} for Leaf.
    Image* inner = Img("Inner", T(outer), {lowerLeft, lowerLeft, lowerLeft, {500, 500}, {1000, 1000}});
    auto* innerMask = inner->gameObject()->AddComponent<RectMask2D>();
    Img("Leaf", T(inner));
    // Starts at 1200, past Outer's right edge at 1000, so the two masks share no area.
    Image* apart = Img("Apart", T(outer), {lowerLeft, lowerLeft, lowerLeft, {1200, 0}, {100, 100}});
    apart->gameObject()->AddComponent<RectMask2D>();
    Img("Nowhere", T(apart));
    Img("Free", canvas);

    EXPECT_FALSE(Item("Free")->clipped);
    // A mask clips the graphic on its own object too, not just its children.
    ASSERT_TRUE(Item("Outer")->clipped);
    EXPECT_EQ(Item("Outer")->clipWorld, (Rect{0, 0, 1000, 1000}));
    EXPECT_EQ(Item("Leaf")->clipWorld, (Rect{500, 500, 500, 500}));
    EXPECT_EQ(Item("Nowhere")->clipWorld.width, 0);  // masks side by side leave nothing
    // An empty intersection keeps the larger left edge, 1200 rather than 0, and its item stays in
    // the list.
    EXPECT_EQ(Item("Nowhere")->clipWorld.x, 1200);
    innerMask->SetEnabled(false);
    EXPECT_EQ(Item("Leaf")->clipWorld, (Rect{0, 0, 1000, 1000}));
}

TEST_F(DrawOrder, OverridingCanvasKeepsTheGroupsAndMasksAboveIt) {
    Transform* canvas = ui_core_kit::RootCanvas()->transform();
    const Vector2 lowerLeft{0, 0};
    Image* outer = Img("Outer", canvas, {{0, 0}, {1, 1}, lowerLeft, {0, 0}, {0, 0}});
    outer->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;  // the panel's group ignores it
    Image* panel = Img("Panel", T(outer), {lowerLeft, lowerLeft, lowerLeft, {0, 0}, {400, 300}});
    auto* panelGroup = panel->gameObject()->AddComponent<CanvasGroup>();
    panelGroup->alpha = 0.5f;
    // The product starts again at Panel: 0.5 there times 0.5 on Popup is 0.25. Counting Outer as
    // well would give 0.125.
    panelGroup->ignoreParentGroups = true;
    panel->gameObject()->AddComponent<RectMask2D>();
    Image* popup = Img("Popup", T(panel));
    auto* popupCanvas = popup->gameObject()->AddComponent<Canvas>();
    popupCanvas->overrideSorting = true;
    popupCanvas->sortingOrder = 3;
    popup->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
    Img("Inside", T(popup));

    // A plain depth-first walk would give these names too, so it is the canvasOrder of 3 below
    // that shows Popup has a layer of its own.
    EXPECT_EQ(Names(), (List{"Outer", "Panel", "Popup", "Inside"}));
    const UiDrawItem* inside = Item("Inside");
    EXPECT_FLOAT_EQ(inside->alpha, 0.25f);
    EXPECT_TRUE(inside->clipped);
    EXPECT_EQ(inside->clipWorld, (Rect{0, 0, 400, 300}));
    EXPECT_EQ(inside->canvasOrder, 3);
}

// The walk carries each level's rect and matrix down instead of asking every rectangle for them; the
// result must match what each RectTransform answers on its own, however the levels turn and stretch,
// and for layers that start below a parent: an overriding canvas mid-tree, a world canvas under a
// turned plain transform.
TEST_F(DrawOrder, CarriedGeometryMatchesEachRectanglesOwnCorners) {
    // The levels mix fixed and stretched anchors, because a stretched size depends on the parent
    // rect carried down. The fifth sits in the fourth's 120 by 90 and adds {-8, 10}, giving 112 by
    // 100.
    const Placement levels[] = {
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {10, -20}, {-40, -60}},       // stretched both ways
        {{0.2f, 0.5f}, {0.8f, 0.5f}, {0, 1}, {30, 5}, {-10, 200}},  // stretched across only
        {{1, 0}, {1, 0}, {1, 0}, {-15, 25}, {300, 150}},
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.25f, 0.75f}, {-7, 3}, {120, 90}},
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {4, 4}, {-8, 10}},
        {{0.1f, 0.9f}, {0.1f, 0.9f}, {0.5f, 0}, {0, 0}, {50, 40}},
    };
    // Nests six images, each a child of the one before, named by the prefix and their level from 0
    // to 5.
    auto chain = [&](Transform* top, const std::string& prefix) {
        Transform* at = top;
        for (int i = 0; i < 6; ++i) {
            Image* img = Img(prefix + std::to_string(i), at, levels[i]);
            // The turns run from -23 to 62 degrees. Together with the uneven scales they shear the
            // levels below, which a position, a turn and a scale carried separately could not
            // express.
            T(img)->SetLocalRotation(Quaternion::Euler({0, 0, 17.f * float(i + 1) - 40}));
            T(img)->SetLocalScale({1 + 0.1f * float(i), 1.3f - 0.1f * float(i), 1});
            at = T(img);
        }
    };
    Transform* screen = ui_core_kit::RootCanvas("Screen")->transform();
    chain(screen, "S");
    auto* mask = static_cast<RectTransform*>(screen->Find("S0/S1/S2"));
    mask->gameObject()->AddComponent<RectMask2D>();
    // S3, S4 and S5 move into this layer, so their walk starts mid-tree and has to pick up S2's
    // geometry and mask.
    auto* popup = screen->Find("S0/S1/S2/S3")->gameObject()->AddComponent<Canvas>();
    popup->overrideSorting = true;
    popup->sortingOrder = 2;

    Transform* holder = GameObject::Create("Holder", nullptr)->transform();
    holder->SetLocalPosition({300, -120, 5});
    holder->SetLocalRotation(Quaternion::Euler({0, 0, 33}));
    holder->SetLocalScale({0.5f, 2, 1});
    Canvas* world = ui_core_kit::RootCanvas("World");
    world->SetRenderMode(Canvas::RenderMode::WorldSpace);
    world->transform()->SetParent(holder, false);
    chain(world->transform(), "W");

    const std::vector<UiDrawItem> items = Collect();
    // Two chains of six images; the canvases and the holder have no graphic.
    ASSERT_EQ(items.size(), 12u);
    EXPECT_EQ(items.back().graphic->name(), "S5");  // drawn in the popup's own layer
    for (const UiDrawItem& item : items) {
        SCOPED_TRACE(item.graphic->name());
        const RectTransform* rt = item.graphic->rectTransform();
        ASSERT_TRUE(item.hasRect);
        EXPECT_EQ(item.rect, rt->rect());  // the same formula from the same parent rect
        Vector3 own[4];
        rt->GetWorldCorners(own);
        for (int i = 0; i < 4; ++i) {
            // Corners pass through a chain of matrix products where rounding can differ, so they
            // get a tolerance, unlike the rect above.
            EXPECT_NEAR(item.worldCorners[i].x, own[i].x, 1e-3f) << "corner " << i;
            EXPECT_NEAR(item.worldCorners[i].y, own[i].y, 1e-3f) << "corner " << i;
            EXPECT_NEAR(item.worldCorners[i].z, own[i].z, 1e-3f) << "corner " << i;
        }
    }
    // Everything from the turned mask down is clipped to its world bounds, the popup's layer too.
    const Rect bounds = mask->WorldRect();
    // S2 is the masked object itself, S3 carries the overriding canvas and S5 lies deep in its
    // layer. S1, above the mask, must stay unclipped.
    for (const char* name : {"S2", "S3", "S5"}) {
        SCOPED_TRACE(name);
        const UiDrawItem* item = Item(name);
        ASSERT_TRUE(item->clipped);
        const Rect c = item->clipWorld;
        EXPECT_NEAR(c.x, bounds.x, 1e-3f);
        EXPECT_NEAR(c.y, bounds.y, 1e-3f);
        EXPECT_NEAR(c.width, bounds.width, 1e-3f);
        EXPECT_NEAR(c.height, bounds.height, 1e-3f);
    }
    EXPECT_FALSE(Item("S1")->clipped);
}

// The pointer's walk works out an unturned object's matrix from its non-zero terms only. Mirrored and
// flattened objects (negative and zero scales) under parents with zeros in their matrices are where
// that could part from the full product in the sign of a zero; the walk hands on the paint order's
// numbers to the bit.
TEST_F(DrawOrder, RayWalkMatricesMatchThePaintOrdersToTheBit) {
    const Vector3 scales[] = {{-1, 1, 1}, {1, -2, -1}, {0, 1, 1}, {-0.5f, 0, 1}, {1, 1, 1}};
    Transform* at = ui_core_kit::RootCanvas("Screen")->transform();
    for (int i = 0; i < 5; ++i) {
        // The negative zero in the position is deliberate input: its sign can survive or vanish
        // depending on which terms are added.
        const Placement centred{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -0.f}, {40, 30}};
        Image* img = Img("L" + std::to_string(i), at, centred);
        T(img)->SetLocalScale(scales[i]);
        if (i == 3) T(img)->SetLocalRotation(Quaternion::Euler({0, 0, 90}));  // a turned level among them
        at = T(img);
    }
    const std::vector<UiDrawItem> drawn = Collect();
    ASSERT_EQ(drawn.size(), 5u);
    int offered = 0;
    WalkUiRaycastTargets({0, 0}, [&](const UiDrawItem& item) {
        const auto same =
            std::find_if(drawn.begin(), drawn.end(), [&](const UiDrawItem& d) { return d.graphic == item.graphic; });
        // ASSERT macros return nothing and so cannot be used in a lambda that returns bool; the
        // check after this one keeps the end iterator from being dereferenced.
        EXPECT_NE(same, drawn.end());
        if (same == drawn.end()) return false;
        ++offered;
        SCOPED_TRACE(item.graphic->name());
        // Compared as bytes because == takes 0 and -0 as equal, and the sign of a zero is what is
        // being tested.
        EXPECT_EQ(std::memcmp(&item.localToWorld, &same->localToWorld, sizeof item.localToWorld), 0);
        EXPECT_EQ(std::memcmp(item.worldCorners, same->worldCorners, sizeof item.worldCorners), 0);
        // Returning false lets the walk go on to the next target, so all five levels get compared.
        return false;
    });
    // Without this count the test would pass if the walk offered nothing. The levels flattened by
    // a zero scale have to be offered as well.
    EXPECT_EQ(offered, 5);
}
