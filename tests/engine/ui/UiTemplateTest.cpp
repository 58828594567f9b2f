// Panels written as templates: "rect" nodes and the interface components with their fields.
#include <gtest/gtest.h>

#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "support/AssetRoot.h"
#include "support/HeadlessWorld.h"
#include "UiCoreKit.h"

using namespace engine;
using testing_support::HeadlessWorld;

// Writes the assets, instantiates the panel under a root canvas, then checks each node from the
// outside in. The order matters near the icon: its template size has to be checked before
// SetNativeSize overwrites it.
TEST(UiTemplate, RectNodesAndComponentFieldsBuildThePanel) {
    HeadlessWorld w;
    AssetRoot root;
    // Twice as wide as high and unlike the icon's 10 x 10 rect, so the later native-size check can
    // tell the picture's size from the template's.
    root.WritePng("Art/icon.png", 64, 32);
    root.Write("UI/Panel.json", R"({
      "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
      "components": [{"type": "CanvasGroup", "alpha": 0.5, "blocksRaycasts": false}, {"type": "RectMask2D"}],
      "children": [
        {"name": "Icon",
         "rect": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "anchoredPosition": [20, -30], "sizeDelta": [10, 10]},
         "components": [{"type": "Image", "sprite": "@Art/icon", "color": [1, 0, 0, 0.5], "imageType": "Filled",
                         "fillAmount": 0.25, "preserveAspect": true, "raycastTarget": false}]},
        {"name": "Label",
         "rect": {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "sizeDelta": [-40, 60]},
         "components": [{"type": "Text", "text": "<b>回合</b>", "fontSize": 28, "alignment": "MiddleCenter",
                         "wrap": false, "richText": true, "lineSpacing": 1.5}]},
        {"name": "Slots", "rect": {},
         "components": [{"type": "GridLayoutGroup", "padding": [1, 2, 3, 4], "cellSize": [80, 80], "spacing": [4, 4],
                         "startCorner": "LowerRight", "startAxis": "Vertical", "childAlignment": "MiddleCenter",
                         "constraint": "FixedColumnCount", "constraintCount": 3}]}
      ]})");
    root.Write("UI/Overlay.json", R"({"rect": {}, "components": [{"type": "Canvas", "sortingOrder": 3,
      "renderMode": "ScreenSpaceOverlay", "overrideSorting": true}]})");

    Transform* canvas = ui_core_kit::RootCanvas()->transform();
    GameObject* panel = Instantiate(Resources::Load<Template>("UI/Panel"), canvas, false);
    ASSERT_NE(panel, nullptr);
    // A bad field is reported without failing the load, so a non-null panel alone does not show
    // that the fields were read; the empty error list does.
    EXPECT_EQ(w.Errors(), std::vector<std::string>{});

    // A node with "rect" must carry a RectTransform as its transform, not a plain Transform.
    auto* rt = dynamic_cast<RectTransform*>(panel->transform());
    ASSERT_NE(rt, nullptr);
    // Anchors at opposite corners with a zero sizeDelta take the parent's whole rectangle. Round
    // absorbs float drift before the exact comparison.
    EXPECT_EQ(ui_core_kit::Round(rt->WorldRect()), (Rect{0, 0, 1920, 1080}));

    GameObject* icon = panel->transform()->Find("Icon")->gameObject();
    auto* iconRect = dynamic_cast<RectTransform*>(icon->transform());
    ASSERT_NE(iconRect, nullptr);
    // y runs upwards: the anchor is the top-left corner (0, 1080), the offset puts the pivot at
    // (20, 1050), and a height of 10 below it gives a bottom edge of 1040.
    EXPECT_EQ(ui_core_kit::Round(iconRect->WorldRect()), (Rect{20, 1040, 10, 10}));
    auto* image = icon->GetComponent<Image>();
    ASSERT_NE(image, nullptr);
    ASSERT_NE(image->sprite, nullptr);
    EXPECT_EQ(image->color, (Color{1, 0, 0, 0.5f}));
    // Set by "imageType" in the JSON, because "type" there already names the component.
    EXPECT_EQ(image->type, Image::Type::Filled);
    EXPECT_FLOAT_EQ(image->fillAmount, 0.25f);
    EXPECT_TRUE(image->preserveAspect);
    EXPECT_FALSE(image->raycastTarget);
    EXPECT_EQ(image->canvas(), canvas->gameObject()->GetComponent<Canvas>());
    image->SetNativeSize();
    // The pivot stays at y 1050, so the 32-pixel height moves the bottom edge to 1018.
    EXPECT_EQ(ui_core_kit::Round(iconRect->WorldRect()), (Rect{20, 1018, 64, 32}));  // the pivot corner stays

    auto* label = panel->transform()->Find("Label")->gameObject()->GetComponent<Text>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, "<b>回合</b>");
    EXPECT_EQ(label->fontSize, 28);
    EXPECT_EQ(label->alignment, TextAnchor::MiddleCenter);
    EXPECT_FALSE(label->wrap);
    EXPECT_FLOAT_EQ(label->lineSpacing, 1.5f);
    // The horizontal anchors span 1920 and sizeDelta takes 40 off, leaving 1880; the centred pivot
    // splits the difference into 20 on each side.
    EXPECT_EQ(ui_core_kit::Round(label->rectTransform()->WorldRect()), (Rect{20, 0, 1880, 60}));

    auto* grid = panel->transform()->Find("Slots")->gameObject()->GetComponent<GridLayoutGroup>();
    ASSERT_NE(grid, nullptr);
    // Four different numbers, so swapped sides would show.
    EXPECT_EQ(grid->padding, (RectOffset{1, 2, 3, 4}));
    EXPECT_EQ(grid->cellSize, (Vector2{80, 80}));
    EXPECT_EQ(grid->startCorner, GridLayoutGroup::Corner::LowerRight);
    EXPECT_EQ(grid->startAxis, GridLayoutGroup::Axis::Vertical);
    EXPECT_EQ(grid->childAlignment, TextAnchor::MiddleCenter);
    EXPECT_EQ(grid->constraint, GridLayoutGroup::Constraint::FixedColumnCount);
    EXPECT_EQ(grid->constraintCount, 3);

    auto* group = panel->GetComponent<CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_FLOAT_EQ(group->alpha, 0.5f);
    EXPECT_FALSE(group->blocksRaycasts);
    EXPECT_NE(panel->GetComponent<RectMask2D>(), nullptr);

    GameObject* overlay = Instantiate(Resources::Load<Template>("UI/Overlay"), panel->transform(), false);
    auto* overlayCanvas = overlay->GetComponent<Canvas>();
    ASSERT_NE(overlayCanvas, nullptr);
    EXPECT_EQ(overlayCanvas->sortingOrder, 3);
    EXPECT_TRUE(overlayCanvas->overrideSorting);
    // Overriding the sorting does not make it a root: it still hangs below the outer canvas
    // through the panel.
    EXPECT_FALSE(overlayCanvas->isRootCanvas());
}

// Bad fields leave the template loadable, and each gives one error that starts with the file and
// the path to the field.
TEST(UiTemplate, BadUiFieldsAreReportedWithTheirPointer) {
    HeadlessWorld w;
    AssetRoot root;
    root.Write("UI/Bad.json", R"({"rect": {"pivot": "middle"}, "components": [
      {"type": "Image", "imageType": "Tiled"},
      {"type": "GridLayoutGroup", "padding": [1, 2, 3]}]})");
    // Nothing is instantiated here, so the errors come from loading alone.
    ASSERT_NE(Resources::Load<Template>("UI/Bad"), nullptr);
    const auto errors = w.Errors();
    // Fatal on a mismatch, since the lines below index the list; they also rely on the errors
    // following document order, rect before components.
    ASSERT_EQ(errors.size(), 3u) << ::testing::PrintToString(errors);
    // rfind from position 0 returns 0 only when the string starts with this prefix, which leaves
    // the wording after it free.
    EXPECT_EQ(errors[0].rfind("UI/Bad.json: /rect/pivot: ", 0), 0u) << errors[0];
    EXPECT_EQ(errors[1].rfind("UI/Bad.json: /components/0/imageType: ", 0), 0u) << errors[1];
    // Component indices count from zero, and three numbers are rejected where the panel above
    // gives four.
    EXPECT_EQ(errors[2].rfind("UI/Bad.json: /components/1/padding: ", 0), 0u) << errors[2];
}
