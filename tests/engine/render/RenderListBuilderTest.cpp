// The frame's render list: the scene through the camera, then the UI, back to front.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/RenderListBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "../ui/UiCoreKit.h"
#include "RenderKit.h"
#include "support/HeadlessWorld.h"

using namespace engine;
using testing_support::HeadlessWorld;
using ui_core_kit::Placement;

namespace {

// Each test gets a fresh fixture, and so a world and a list of its own. Tests fill the world with
// the helpers, then read the result through Build, Shown or Only. These three rebuild the same
// list member, so what a test reads from list afterwards belongs to the latest of those calls.
class RenderListFixture : public ::testing::Test {
protected:
    // Makes an unparented sprite of 100 x 200 pixels. The name goes on both the object and its
    // sprite, which is how Shown can tell the sprites apart.
    SpriteRenderer* WorldSprite(const std::string& name, int layer, int order, Vector3 at = {}) {
        auto* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        auto* sr = go->AddComponent<SpriteRenderer>();
        sr->sprite = render_kit::MakeSprite(name, 100, 200);
        sr->sortingLayer = layer;
        sr->sortingOrder = order;
        return sr;
    }
    // Gives the image a 64 x 32 sprite named like its object. The drawn size comes from the
    // placement, not from the sprite, unless a test turns preserveAspect on.
    Image* UiImage(const std::string& name, Transform* parent, const Placement& p = {}) {
        auto* image = ui_core_kit::Rect(name, parent, p)->gameObject()->AddComponent<Image>();
        image->sprite = render_kit::MakeSprite(name, 64, 32);
        return image;
    }
    // Returns the member itself, not a copy, so the reference shows new contents after the next
    // build.
    const RenderList& Build() {
        BuildRenderList(list);
        return list;
    }
    // What each command shows: the sprite's name, "line", "text:<text>" or "flat".
    std::vector<std::string> Shown() {
        std::vector<std::string> names;
        // Builds first, so a test that changes the scene can call Shown directly and then look
        // into list for the details of the same frame.
        for (const DrawCommand& c : Build().commands) {
            if (c.kind == DrawKind::Line) names.push_back("line");
            else if (c.kind == DrawKind::Text) names.push_back("text:" + c.text);
            else names.push_back(c.sprite ? c.sprite->name : "flat");
        }
        return names;
    }
    // Rebuilds and returns the single command, or null after a recorded failure. The pointer goes
    // into list.commands, so tests fetch it again after every change instead of keeping the old
    // one.
    const DrawCommand* Only() {
        Build();
        // EXPECT rather than ASSERT, because gtest's ASSERT macros return without a value and
        // can't be used in a function that returns one. Callers assert on the null instead.
        EXPECT_EQ(list.commands.size(), 1u);
        return list.commands.size() == 1 ? &list.commands[0] : nullptr;
    }

    // Declared before list, so the world exists first and is destroyed last.
    HeadlessWorld w;
    RenderList list;
};

using Names = std::vector<std::string>;

}  // namespace

// Layer outranks order, and order outranks creation. B has the lowest order, -10, yet comes last
// because its layer is 1. A and C tie on both keys, so the one created first is drawn first.
TEST_F(RenderListFixture, SceneSortsByLayerThenOrderThenCreation) {
    render_kit::MainCamera();
    WorldSprite("A", 0, 5);
    WorldSprite("B", 1, -10);
    WorldSprite("C", 0, 5);
    WorldSprite("D", 0, 0);
    // Two ways to be left out: an inactive object here, and a disabled component on an active
    // object below.
    WorldSprite("Hidden", 0, 0)->gameObject()->SetActive(false);
    SpriteRenderer* off = WorldSprite("Off", 0, 0);
    off->SetEnabled(false);
    EXPECT_EQ(Shown(), (Names{"D", "A", "C", "B"}));
    off->SetEnabled(true);  // back in its place of creation, not at the end
    WorldSprite("E", 0, 0);
    // D, Off and E tie at layer 0, order 0, and so follow their creation order, although Off was
    // enabled only after the first build.
    EXPECT_EQ(Shown(), (Names{"D", "Off", "E", "A", "C", "B"}));
}

// Camera size 5 is half the view height, so 10 units fill 1080 pixels, 108 to a unit. The view is
// centred on (960, 540).
TEST_F(RenderListFixture, SpriteQuadIsPlacedThroughTheCamera) {
    Camera* cam = render_kit::MainCamera();
    cam->backgroundColor = {0.2f, 0.3f, 0.4f, 1};
    SpriteRenderer* sr = WorldSprite("Hero", 0, 0, {1, 0, 0});  // 100 x 200 px: 1 x 2 units
    sr->color = {1, 1, 1, 0.5f};
    const DrawCommand* c = Only();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(list.clearColor, Color(0.2f, 0.3f, 0.4f, 1));
    EXPECT_EQ(c->kind, DrawKind::Quad);
    // The centre at x = 1 lands on 960 + 108 = 1068, and half of the one unit width is 54, giving
    // edges at 1014 and 1122. Corners run from lower left to upper left, upper right and lower
    // right.
    EXPECT_VEC2_NEAR(c->corners[0], (Vector2{960 + 54, 540 - 108}), 1e-3);
    EXPECT_VEC2_NEAR(c->corners[1], (Vector2{960 + 54, 540 + 108}), 1e-3);
    EXPECT_VEC2_NEAR(c->corners[2], (Vector2{960 + 162, 540 + 108}), 1e-3);
    EXPECT_VEC2_NEAR(c->corners[3], (Vector2{960 + 162, 540 - 108}), 1e-3);
    EXPECT_EQ(c->uv, (Rect{0, 0, 100, 200}));
    EXPECT_FLOAT_EQ(c->color.a, 0.5f);
    EXPECT_EQ(c->progress, -1) << "no material: no progress";

    // Flipped, the image's left edge comes to the right; the quad stays where it was.
    sr->flipX = true;
    // Centred again, the quad spans 960 - 54 to 960 + 54. The flip shows as swapped corners:
    // corner 0 now has the larger x and corner 3 the smaller.
    sr->transform()->SetPosition({0, 0, 0});
    c = Only();
    ASSERT_NE(c, nullptr);
    EXPECT_VEC2_NEAR(c->corners[0], (Vector2{960 + 54, 540 - 108}), 1e-3);
    EXPECT_VEC2_NEAR(c->corners[3], (Vector2{960 - 54, 540 - 108}), 1e-3);

    // Zooming out to the battle size shrinks it.
    cam->orthographicSize = 200;
    c = Only();
    ASSERT_NE(c, nullptr);
    // Size 200 shows 400 units in 1080 pixels, 2.7 to a unit, so the sprite of 2 units is 5.4
    // pixels high.
    EXPECT_NEAR(c->corners[1].y - c->corners[0].y, 2 * 2.7f, 1e-3);
}

// World sprites need a camera to be placed, while a root canvas does not. Without a camera the
// clear colour falls back to black.
TEST_F(RenderListFixture, NoCameraNoSceneButTheUiStillDraws) {
    WorldSprite("A", 0, 0);
    Transform* canvas = ui_core_kit::RootCanvas()->transform();
    UiImage("Panel", canvas);
    EXPECT_EQ(Shown(), (Names{"Panel"}));
    EXPECT_EQ(list.clearColor, Color::black());
}

// Canvases are created top first and sprites last, so creation order alone would give the wrong
// result. Even a sprite on layer 9 stays beneath the canvas of order 0.
TEST_F(RenderListFixture, CanvasDrawsOverTheWholeScene) {
    render_kit::MainCamera();
    Transform* top = ui_core_kit::RootCanvas("Top", 5)->transform();
    Transform* bottom = ui_core_kit::RootCanvas("Bottom", 0)->transform();
    UiImage("TopPanel", top);
    UiImage("BottomPanel", bottom);
    WorldSprite("Far", 0, 1000);
    WorldSprite("Near", 9, 0);
    EXPECT_EQ(Shown(), (Names{"Far", "Near", "BottomPanel", "TopPanel"}));
}

// Group and image alpha multiply, as in 0.5 * 0.8 = 0.4. When either is zero the image yields no
// command at all, rather than an invisible one.
TEST_F(RenderListFixture, AlphaIsTheColoursTimesTheGroups) {
    Transform* canvas = ui_core_kit::RootCanvas()->transform();
    auto* group = ui_core_kit::Rect("Group", canvas)->gameObject()->AddComponent<CanvasGroup>();
    Image* image = UiImage("Icon", group->transform());
    image->color = {1, 0, 0, 0.8f};
    struct Case {
        float groupAlpha;
        float colourAlpha;
        size_t commands;
        float drawnAlpha;
    };
    for (const Case& c : {Case{0.5f, 0.8f, 1, 0.4f}, Case{1, 1, 1, 1}, Case{0, 1, 0, 0}, Case{1, 0, 0, 0}}) {
        group->alpha = c.groupAlpha;
        image->color.a = c.colourAlpha;
        Build();
        ASSERT_EQ(list.commands.size(), c.commands) << c.groupAlpha << " " << c.colourAlpha;
        if (c.commands) {
            EXPECT_NEAR(list.commands[0].color.a, c.drawnAlpha, 1e-6);
            // Only alpha is scaled; red stays 1 at alpha 0.4, so the colour is not premultiplied.
            EXPECT_EQ(list.commands[0].color.r, 1);
            EXPECT_EQ(list.commands[0].color.g, 0);
        }
    }
}

// One image goes through its shapes in turn: whole sprite, partly filled, and plain colour without
// a sprite.
TEST_F(RenderListFixture, ImageQuadsSimpleFilledFlatAndEmpty) {
    Transform* canvas = ui_core_kit::RootCanvas()->transform();
    Placement p;
    // Canvas pixels count from the lower left corner, so the centre is 960 - 860 = 100 and 540 -
    // 440 = 100. With a size of 200 x 100 the quad runs from (0, 50) to (200, 150).
    p.anchoredPosition = {-860, -440};  // centre at (100, 100) of the canvas
    p.sizeDelta = {200, 100};
    Image* image = UiImage("Bar", canvas, p);
    image->sprite = render_kit::MakeSprite("Bar", 40, 30, 10, 20);

    const DrawCommand* c = Only();
    ASSERT_NE(c, nullptr);
    EXPECT_VEC2_NEAR(c->corners[0], (Vector2{0, 50}), 1e-3);
    EXPECT_VEC2_NEAR(c->corners[2], (Vector2{200, 150}), 1e-3);
    // The uv rect is in pixels of the whole texture, so the sprite's own offset of (10, 20) must
    // survive.
    EXPECT_EQ(c->uv, (Rect{10, 20, 40, 30}));

    image->type = Image::Type::Filled;
    struct Case {
        float fill;
        size_t commands;
        float right;
        float uvWidth;
    };
    // Fill cuts the quad and the uv by the same share from the left, so the picture is cropped,
    // not squeezed: 0.25 gives 50 of 200 pixels and 10 of 40 texels. Amounts above 1 count as 1,
    // and zero or less draws nothing.
    for (const Case& f : {Case{0.25f, 1, 50, 10}, Case{1, 1, 200, 40}, Case{1.5f, 1, 200, 40}, Case{0, 0, 0, 0},
                          Case{-1, 0, 0, 0}}) {
        image->fillAmount = f.fill;
        Build();
        ASSERT_EQ(list.commands.size(), f.commands) << f.fill;
        if (!f.commands) continue;
        const DrawCommand& q = list.commands[0];
        EXPECT_NEAR(q.corners[0].x, 0, 1e-3) << f.fill;
        EXPECT_NEAR(q.corners[2].x, f.right, 1e-3) << f.fill;
        EXPECT_NEAR(q.corners[3].x, f.right, 1e-3) << f.fill;
        EXPECT_EQ(q.uv, (Rect{10, 20, f.uvWidth, 30})) << f.fill;
    }

    image->type = Image::Type::Simple;
    // A missing sprite does not hide the image; it is drawn as a flat quad in its colour.
    image->sprite = nullptr;
    image->color = {0, 1, 0, 1};
    c = Only();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->sprite, nullptr);
    EXPECT_EQ(c->color, Color(0, 1, 0, 1));
}

// A 50 x 100 sprite in a 200 x 100 rect is limited by the height, so it stays 50 wide and keeps
// the rect's centre at x = 960 instead of moving to an edge.
TEST_F(RenderListFixture, PreservedAspectFitsTheSpriteInsideTheRect) {
    Transform* canvas = ui_core_kit::RootCanvas()->transform();
    Placement p;
    p.sizeDelta = {200, 100};
    Image* image = UiImage("Portrait", canvas, p);
    image->sprite = render_kit::MakeSprite("Portrait", 50, 100);
    image->preserveAspect = true;
    const DrawCommand* c = Only();
    ASSERT_NE(c, nullptr);
    EXPECT_NEAR(c->corners[2].x - c->corners[0].x, 50, 1e-3);
    EXPECT_NEAR(c->corners[2].y - c->corners[0].y, 100, 1e-3);
    EXPECT_NEAR((c->corners[0].x + c->corners[2].x) * 0.5f, 960, 1e-3);
}

TEST_F(RenderListFixture, ZeroAreaAndEmptyItemsAreSkipped) {
    Transform* canvas = ui_core_kit::RootCanvas()->transform();
    struct Case {
        Vector2 size;
        size_t commands;
    };
    Image* image = UiImage("Icon", canvas);
    // Either side at zero or below is enough to drop the item, while a single pixel still draws.
    for (const Case& c : {Case{{0, 100}, 0}, Case{{100, 0}, 0}, Case{{-5, 100}, 0}, Case{{1, 1}, 1}}) {
        image->rectTransform()->SetSizeDelta(c.size);
        EXPECT_EQ(Build().commands.size(), c.commands) << c.size;
    }
    // The last case left a drawable 1 x 1 image, which must be gone before the label can be
    // expected to leave the list empty.
    Destroy(image->gameObject());
    w.Step();
    auto* label = ui_core_kit::Rect("Label", canvas)->gameObject()->AddComponent<Text>();
    EXPECT_TRUE(Build().commands.empty()) << "a label without text";
    label->text = "攻击";
    EXPECT_EQ(Shown(), (Names{"text:攻击"}));
}

TEST_F(RenderListFixture, TextCommandCarriesTheLabel) {
    Transform* canvas = ui_core_kit::RootCanvas()->transform();
    Placement p;
    p.sizeDelta = {300, 60};
    auto* label = ui_core_kit::Rect("Name", canvas, p)->gameObject()->AddComponent<Text>();
    // The markup has to arrive untouched: the builder hands the raw string on and does not parse
    // the tags.
    label->text = "<color=#ff0000>普通攻击</color>";
    label->font = std::make_shared<Font>();
    label->fontSize = 28;
    label->alignment = TextAnchor::MiddleCenter;
    label->wrap = false;
    label->richText = true;
    label->lineSpacing = 1.5f;
    label->color = {1, 1, 0, 1};
    const DrawCommand* c = Only();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->kind, DrawKind::Text);
    EXPECT_EQ(c->text, label->text);
    EXPECT_EQ(c->font, label->font);
    EXPECT_EQ(c->fontSize, 28);
    EXPECT_EQ(c->alignment, TextAnchor::MiddleCenter);
    EXPECT_FALSE(c->wrap);
    EXPECT_FLOAT_EQ(c->lineSpacing, 1.5f);
    EXPECT_EQ(c->color, Color(1, 1, 0, 1));
    // 300 x 60 around the canvas centre (960, 540) gives 810 to 1110 across and 510 to 570 up.
    EXPECT_VEC2_NEAR(c->corners[0], (Vector2{810, 510}), 1e-3);
    EXPECT_VEC2_NEAR(c->corners[2], (Vector2{1110, 570}), 1e-3);
    EXPECT_FLOAT_EQ(c->textScale, 1);
    EXPECT_FALSE(c->bestFit);

    // At half size the label keeps its own font size and says how much smaller it is drawn.
    label->bestFit = true;
    label->minFontSize = 14;
    // Scale is reported apart from the font size, so the command still says 28 and carries 0.5
    // beside it. The minimum size of 14 is passed on unscaled too.
    label->transform()->SetLocalScale({0.5f, 0.5f, 1});
    c = Only();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->fontSize, 28);
    EXPECT_FLOAT_EQ(c->textScale, 0.5f);
    EXPECT_TRUE(c->bestFit);
    EXPECT_EQ(c->minFontSize, 14);
}

TEST_F(RenderListFixture, MaskedItemsCarryTheirClipAndFullyMaskedOnesVanish) {
    Transform* canvas = ui_core_kit::RootCanvas()->transform();
    Placement view;
    view.sizeDelta = {400, 200};
    RectTransform* viewport = ui_core_kit::Rect("Viewport", canvas, view);
    viewport->gameObject()->AddComponent<RectMask2D>();
    UiImage("Row", viewport);
    const DrawCommand* c = Only();
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->clipped);
    // The clip is the mask's rect in canvas pixels: 960 - 200 = 760 and 540 - 100 = 440.
    EXPECT_EQ(c->clip, (Rect{760, 440, 400, 200}));
    // The row keeps its own area, but a mask of zero width leaves nothing of it to show, so no
    // command is made.
    viewport->SetSizeDelta({0, 200});
    EXPECT_TRUE(Build().commands.empty());
}

// Without a material, fade is 0 and progress is -1. A material that lacks _Progress leaves it at
// -1 as well, so -1 stands for "not set" and stays distinct from a real progress of 0.
TEST_F(RenderListFixture, ImageMaterialGivesFadeAndProgress) {
    Transform* canvas = ui_core_kit::RootCanvas()->transform();
    Image* image = UiImage("Player", canvas);
    const DrawCommand* c = Only();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->fadeAmount, 0);
    EXPECT_EQ(c->progress, -1);

    auto* mat = image->gameObject()->AddComponent<UiMaterial>();
    mat->sharedMaterial = std::make_shared<Material>("Dissolve");
    mat->sharedMaterial->SetFloat("_FadeAmount", 0.3f);
    c = Only();
    ASSERT_NE(c, nullptr);
    EXPECT_FLOAT_EQ(c->fadeAmount, 0.3f);
    EXPECT_EQ(c->progress, -1);

    // material() gives this image a copy of its own to change. The fade of 0.3 set on the shared
    // material has to carry over into it.
    mat->material()->SetFloat("_Progress", 0.6f);
    c = Only();
    ASSERT_NE(c, nullptr);
    EXPECT_FLOAT_EQ(c->fadeAmount, 0.3f) << "the copy starts from the shared material";
    EXPECT_FLOAT_EQ(c->progress, 0.6f);
    // Disabling the component takes its values out of the command although the material still
    // holds them.
    mat->SetEnabled(false);
    c = Only();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->progress, -1);
}

// A line or particle effect below a canvas leaves the scene's sorting and takes its place among
// the graphics by its position in the tree.
TEST_F(RenderListFixture, RenderersUnderACanvasDrawInItsPixelsAndTreeOrder) {
    render_kit::MainCamera();
    Canvas* back = ui_core_kit::RootCanvas("Map", 0);
    Transform* canvas = back->transform();
    UiImage("Background", canvas);
    Image* room = UiImage("Room", canvas);
    UiImage("RoomIcon", room->transform());
    auto* line = GameObject::Create("Line", room->transform())->AddComponent<LineRenderer>();
    line->SetPositions({{0, 0, 0}, {160, 0, 0}});
    // With local positions, the points start at the room's centre, (960, 540), and 160 units to
    // the right become 160 canvas pixels.
    line->useWorldSpace = false;
    line->widthMultiplier = 2;
    UiImage("RoomLabel", room->transform());
    UiImage("Front", canvas);
    Transform* panel = ui_core_kit::RootCanvas("Panel", 1)->transform();
    UiImage("Popup", panel);
    WorldSprite("Ground", 0, 0);
    // The line goes after its room and the room's earlier children, before the later ones; the panel
    // above covers it.
    EXPECT_EQ(Shown(), (Names{"Ground", "Background", "Room", "RoomIcon", "line", "RoomLabel", "Front", "Popup"}));
    // Shown has just rebuilt the list, so index 4 here is the same "line" entry as in the names
    // above.
    const DrawCommand& drawn = list.commands[4];
    ASSERT_EQ(drawn.kind, DrawKind::Line);
    EXPECT_VEC2_NEAR(drawn.points[0], (Vector2{960, 540}), 1e-3);
    EXPECT_VEC2_NEAR(drawn.points[1], (Vector2{1120, 540}), 1e-3);
    EXPECT_FLOAT_EQ(drawn.width, 2) << "canvas pixels, not world units";

    // A renderer directly under a canvas with no graphics before it goes first in that canvas.
    auto* fx = GameObject::Create("Blood", panel)->AddComponent<ParticleEffect>();
    // The effect was created after Popup and would otherwise follow it in the tree.
    fx->transform()->SetAsFirstSibling();
    fx->playOnAwake = false;
    // One particle makes exactly one "drop" command, and Play shows it without a step of the
    // world.
    fx->burstCount = 1;
    fx->sprite = render_kit::MakeSprite("drop", 4, 4);
    fx->Play();
    EXPECT_EQ(Shown(), (Names{"Ground", "Background", "Room", "RoomIcon", "line", "RoomLabel", "Front", "drop", "Popup"}));
}

// Such a canvas belongs to the scene: unlike the other canvases here, it needs a camera, and its
// sizes are world units. One unit is 108 pixels, so the board reaches 54 to each side of the
// centre.
TEST_F(RenderListFixture, WorldSpaceCanvasIsSeenThroughTheCamera) {
    Canvas* canvas = ui_core_kit::RootCanvas("Sign");
    canvas->SetRenderMode(Canvas::RenderMode::WorldSpace);
    Placement p;
    p.sizeDelta = {1, 1};
    UiImage("Board", canvas->transform(), p);
    EXPECT_TRUE(Build().commands.empty()) << "no camera, no world";
    render_kit::MainCamera();
    const DrawCommand* c = Only();
    ASSERT_NE(c, nullptr);
    EXPECT_VEC2_NEAR(c->corners[0], (Vector2{960 - 54, 540 - 54}), 1e-3);
    EXPECT_VEC2_NEAR(c->corners[2], (Vector2{960 + 54, 540 + 54}), 1e-3);
}

// Building an unchanged scene again must not allocate: both the command array and the strings
// inside it keep their storage.
TEST_F(RenderListFixture, TheListIsReusedFrameAfterFrame) {
    render_kit::MainCamera();
    Transform* canvas = ui_core_kit::RootCanvas()->transform();
    for (int i = 0; i < 20; ++i) UiImage("I" + std::to_string(i), canvas);
    auto* label = ui_core_kit::Rect("Label", canvas)->gameObject()->AddComponent<Text>();
    // Long enough to exceed the small buffer that common std::string implementations keep inside
    // the object, so the address compared below is that of a heap buffer.
    label->text = std::string(100, 'x');
    Build();
    ASSERT_EQ(list.commands.size(), 21u);
    const DrawCommand* storage = list.commands.data();
    // The label was created last, so its command is at the back, behind the 20 images.
    const char* textBuffer = list.commands.back().text.data();
    Build();
    EXPECT_EQ(list.commands.size(), 21u);
    EXPECT_EQ(list.commands.data(), storage);
    EXPECT_EQ(list.commands.back().text.data(), textBuffer);
    // A shorter frame leaves no stale commands behind.
    label->text.clear();
    // The empty label drops out, leaving 20 commands. All must be quads, or the old text command
    // would have survived.
    Build();
    EXPECT_EQ(list.commands.size(), 20u);
    for (const DrawCommand& c : list.commands) EXPECT_EQ(c.kind, DrawKind::Quad);
}
