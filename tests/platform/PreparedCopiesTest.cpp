// The offscreen renderer draws stretched, turned and tinted pictures from prepared copies: the frame
// must look as the renderer itself would draw it, a steady picture is copied once, and copies of
// pictures no longer drawn are given back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/render/RenderList.h"
#include "engine/ui/Graphic.h"
#include "platform/sdl/Offscreen.h"
#include "platform/sdl/SdlRenderer.h"
#include "support/DrawCommands.h"
#include "support/HeadlessWorld.h"

namespace {

using engine::Color;
using engine::DrawCommand;
using engine::RenderList;
using engine::Vector2;
using platform::sdl::OffscreenCanvas;

std::string Art(const char* path) { return std::string(TICKDECK_ASSET_DIR) + "/Art/" + path + ".png"; }

DrawCommand Picture(const std::string& file, float x, float y, float w, float h, Color tint = Color::white()) {
    DrawCommand d = testing_support::Quad(x, y, w, h, tint);
    d.sprite = std::make_shared<engine::Sprite>();
    d.sprite->file = file;
    return d;
}

DrawCommand Turned(DrawCommand d, float degrees) {
    const Vector2 c = (d.corners[0] + d.corners[2]) * 0.5f;
    const float r = degrees * 3.14159265f / 180, cs = std::cos(r), sn = std::sin(r);
    for (Vector2& p : d.corners) {
        const Vector2 q = p - c;
        p = c + Vector2{q.x * cs - q.y * sn, q.x * sn + q.y * cs};
    }
    return d;
}

DrawCommand Label(std::string text, float x, float y, float w, float h, Color c) {
    DrawCommand d = testing_support::Quad(x, y, w, h, c);
    d.kind = engine::DrawKind::Text;
    d.text = std::move(text);
    d.fontSize = 40;
    d.alignment = engine::TextAnchor::MiddleCenter;
    return d;
}

// What a battle screen holds: an opaque backdrop, stretched see-through panels at part alpha, pictures
// turned as in a fanned hand, a tinted one, one half off the canvas, one inside a scroll view's clip,
// labels upright, stretched and turned.
RenderList BusyFrame() {
    RenderList list;
    list.clearColor = {0.2f, 0.1f, 0.1f, 1};
    list.commands.push_back(Picture(Art("Background/Battle_Bg"), 0, 0, 1920, 1080));
    list.commands.push_back(Picture(Art("UI/Panel/Panel_Dark"), 795.3f, 428.6f, 330.2f, 459.7f, {1, 1, 1, 0.55f}));
    list.commands.push_back(Picture(Art("UI/Card/CardFrame_Normal_Atk"), 896, 523, 128, 180, {1, 1, 1, 0.7f}));
    list.commands.push_back(Picture(Art("Player/Player"), 350.5f, 518.25f, 260, 260));
    list.commands.push_back(Picture(Art("Player/Player"), 1290, 498, 300, 300, {1, 0.4f, 0.4f, 1}));
    list.commands.push_back(Picture(Art("UI/Panel/Panel_Dark"), -60.7f, 900.2f, 300, 150, {1, 1, 1, 0.8f}));
    DrawCommand clipped = Picture(Art("UI/Card/CardFrame_Normal_Skill"), 1500, 100, 256, 360);
    clipped.clipped = true;
    clipped.clip = {1550, 150, 120, 200};
    list.commands.push_back(clipped);
    for (int i = 0; i < 4; ++i)
        list.commands.push_back(Turned(Picture(Art("UI/Card/CardFrame_Normal_Atk"), 600.f + float(i) * 170, 100, 240, 336,
                                               {1, 1, 1, i == 3 ? 0.6f : 1.f}),
                                       -12.5f + float(i) * 8.3f));
    list.commands.push_back(Label("回合 1", 100, 900, 300, 80, Color::white()));
    DrawCommand grown = Label("普通攻击", 1300, 900, 400, 120, {0.1f, 0.08f, 0.05f, 0.8f});
    grown.textScale = 1.37f;
    list.commands.push_back(grown);
    list.commands.push_back(Turned(Label("造成 6 点伤害", 600, 300, 300, 80, {1, 0.9f, 0.7f, 1}), 9.7f));
    return list;
}

struct Difference {
    long over4 = 0;  // pixels with a channel more than 4 apart
    double mean = 0;  // per channel
};

Difference Compare(const OffscreenCanvas& a, const OffscreenCanvas& b) {
    Difference d;
    double sum = 0;
    for (int y = 0; y < 1080; ++y)
        for (int x = 0; x < 1920; ++x) {
            const uint32_t p = a.Pixel(x, y), q = b.Pixel(x, y);
            int worst = 0;
            for (int shift = 8; shift < 32; shift += 8) {
                const int c = std::abs(int((p >> shift) & 0xff) - int((q >> shift) & 0xff));
                sum += c;
                worst = std::max(worst, c);
            }
            d.over4 += worst > 4;
        }
    d.mean = sum / (1920.0 * 1080.0 * 3);
    return d;
}

class PreparedCopies : public ::testing::Test {
protected:
    testing_support::HeadlessWorld world;  // captures the log
};

TEST_F(PreparedCopies, DrawTheFrameAsTheRendererItselfWould) {
    const RenderList list = BusyFrame();
    OffscreenCanvas direct, copied;
    direct.renderer().UsePreparedCopies(false);
    // The second frame comes from the copies the first made.
    for (int frame = 0; frame < 2; ++frame) {
        direct.Draw(list);
        copied.Draw(list);
    }
    EXPECT_GT(copied.renderer().copies().size(), 10u);
    EXPECT_EQ(direct.renderer().copies().size(), 0u);
    // Blending rounds a little differently; a turned label sampled a 1/256 pixel apart may take the
    // neighbouring texel at a few glyph edges. A misplaced, mistinted or missing picture is thousands.
    const Difference d = Compare(direct, copied);
    EXPECT_LT(d.over4, 50);
    EXPECT_LT(d.mean, 0.25);
    EXPECT_TRUE(world.Errors().empty()) << world.Errors().front();
}

TEST_F(PreparedCopies, ASteadyPictureIsCopiedOnceAndAPictureGoneIsGivenBack) {
    OffscreenCanvas canvas;
    RenderList steady;
    steady.commands.push_back(Picture(Art("UI/Panel/Panel_Dark"), 100, 100, 330, 460, {1, 1, 1, 0.55f}));
    canvas.Draw(steady);
    const int64_t made = canvas.renderer().copies().made();
    for (int frame = 0; frame < 10; ++frame) canvas.Draw(steady);
    EXPECT_EQ(canvas.renderer().copies().made(), made);

    // A picture growing every frame leaves a copy behind each frame; only the last few are kept.
    RenderList growing = steady;
    for (int frame = 0; frame < 30; ++frame) {
        growing.commands[0].corners[2].x += 3;
        growing.commands[0].corners[3].x += 3;
        canvas.Draw(growing);
    }
    EXPECT_LE(canvas.renderer().copies().size(), 5u);
    // And it is drawn at its new size, not from an old copy: it reaches past where it began.
    OffscreenCanvas direct;
    direct.renderer().UsePreparedCopies(false);
    direct.Draw(growing);
    EXPECT_LT(Compare(direct, canvas).over4, 20);

    for (int frame = 0; frame < 10; ++frame) canvas.Draw(RenderList{});
    EXPECT_EQ(canvas.renderer().copies().size(), 0u);
}

// A picture zoomed far past the screen would make a copy of hundreds of megabytes: the renderer
// draws it itself.
TEST_F(PreparedCopies, APictureFarLargerThanTheScreenIsNotCopied) {
    RenderList list;
    list.commands.push_back(Picture(Art("UI/Panel/Panel_Dark"), -500, -900, 3000, 3000, {1, 1, 1, 0.5f}));
    OffscreenCanvas direct, copied;
    direct.renderer().UsePreparedCopies(false);
    direct.Draw(list);
    copied.Draw(list);
    EXPECT_EQ(copied.renderer().copies().made(), 0);
    EXPECT_EQ(Compare(direct, copied).over4, 0);
}

// The canvas is cleared unless its first picture hides all of it (an opaque picture over every
// pixel): whatever the first picture is, nothing of the frame before shows through.
TEST_F(PreparedCopies, AFrameNeverShowsTheOneBeforeIt) {
    const std::string backdrop = Art("Background/Battle_Bg");
    DrawCommand clipped = Picture(backdrop, 0, 0, 1920, 1080);
    clipped.clipped = true;
    clipped.clip = {0, 0, 1000, 1080};
    const struct {
        const char* name;
        DrawCommand first;
    } cases[] = {
        {"opaque over all", Picture(backdrop, 0, 0, 1920, 1080)},
        {"one pixel short", Picture(backdrop, 0.5f, 0, 1919, 1080)},
        {"at part alpha", Picture(backdrop, 0, 0, 1920, 1080, {1, 1, 1, 0.9f})},
        {"see-through", Picture(Art("UI/Panel/Panel_Dark"), 0, 0, 1920, 1080)},
        {"clipped", clipped},
        {"a label", Label("回合 1", 0, 0, 1920, 1080, Color::white())},
    };
    for (const auto& c : cases) {
        RenderList list;
        list.clearColor = {0.2f, 0.4f, 0.6f, 1};
        list.commands.push_back(c.first);
        OffscreenCanvas afterRed, afterGreen;
        RenderList red, green;
        red.clearColor = {1, 0, 0, 1};
        green.clearColor = {0, 1, 0, 1};
        afterRed.Draw(red);
        afterGreen.Draw(green);
        afterRed.Draw(list);
        afterGreen.Draw(list);
        long differ = 0;
        for (int y = 0; y < 1080; ++y)
            for (int x = 0; x < 1920; ++x) differ += afterRed.Pixel(x, y) != afterGreen.Pixel(x, y);
        EXPECT_EQ(differ, 0) << c.name;
    }
}

}  // namespace
