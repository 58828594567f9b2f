// The SDL front end drawn offscreen by the software renderer (byte for byte the same on every machine):
// where things land on the letterboxed canvas, text inside its label, clipping, the placeholders for
// missing art, the label cache, fonts, and SDL_mixer on the dummy driver.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "engine/audio/NullAudioBackend.h"
#include "engine/render/RenderList.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Graphic.h"
#include "platform/sdl/Letterbox.h"
#include "platform/sdl/Offscreen.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlMixerAudioBackend.h"
#include "platform/sdl/SdlRenderer.h"
#include "support/AssetRoot.h"
#include "support/DrawCommands.h"
#include "support/HeadlessWorld.h"

namespace {

using engine::Color;
using engine::DrawCommand;
using engine::DrawKind;
using engine::RenderList;
using engine::Vector2;
using platform::sdl::Letterbox;
using platform::sdl::OffscreenCanvas;
using testing_support::Quad;

namespace fs = std::filesystem;

constexpr Color kBackground{0.1f, 0.1f, 0.2f, 1};
constexpr uint32_t kBackgroundPixel = 0x1a1a33ff;

DrawCommand Label(std::string text, float x, float y, float w, float h, int size, Color c = Color::white()) {
    DrawCommand d = Quad(x, y, w, h, c);
    d.kind = DrawKind::Text;
    d.text = std::move(text);
    d.fontSize = size;
    d.alignment = engine::TextAnchor::MiddleCenter;
    return d;
}

std::shared_ptr<engine::Sprite> SpriteFile(const std::string& file) {
    auto s = std::make_shared<engine::Sprite>();
    s->file = file;
    return s;
}

// The window pixel under a canvas point of a 1920x1080 frame (canvas y runs up).
uint32_t At(const OffscreenCanvas& c, float x, float y) { return c.Pixel(int(x), int(1080 - y)); }

int Red(uint32_t p) { return int(p >> 24); }
int Green(uint32_t p) { return int((p >> 16) & 0xff); }
int Blue(uint32_t p) { return int((p >> 8) & 0xff); }

// Pixels of a canvas rectangle that are not the background.
int Inked(const OffscreenCanvas& c, float x, float y, float w, float h) {
    int n = 0;
    for (int py = int(1080 - y - h); py < int(1080 - y); ++py)
        for (int px = int(x); px < int(x + w); ++px) n += c.Pixel(px, py) != kBackgroundPixel;
    return n;
}

class SdlFrontEnd : public ::testing::Test {
protected:
    testing_support::HeadlessWorld world;  // captures the log
    fs::path Temp(const std::string& name) {
        fs::path p = fs::temp_directory_path() /
                     ("tickdeck-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                      std::to_string(::getpid()) + "-" + name);
        made_.push_back(p);
        return p;
    }
    ~SdlFrontEnd() override {
        std::error_code ec;
        for (auto& p : made_) fs::remove(p, ec);
    }
    // A 2x1 picture, green on the left, blue on the right, made by the offscreen renderer itself.
    std::string TwoColourPng(Color left = {0, 1, 0, 1}, Color right = {0, 0, 1, 1}, const char* name = "two.png") {
        OffscreenCanvas tiny(2, 1);
        RenderList l;
        l.clearColor = left;
        l.commands.push_back(Quad(960, 0, 960, 1080, right));
        tiny.Draw(l);
        std::string file = Temp(name).string();
        EXPECT_TRUE(tiny.SavePng(file));
        return file;
    }

private:
    std::vector<fs::path> made_;
};

TEST(Letterbox, FitsTheCanvasAndMapsPointsBothWays) {
    struct Case {
        int w, h;
        float scale, offsetX, offsetY;
    } cases[] = {
        {1280, 720, 2.f / 3.f, 0, 0},         // same shape: no bars
        {1920, 1440, 1, 0, 180},              // taller: bars above and below
        {2560, 1080, 1, 320, 0},              // wider: bars left and right
        {1000, 1000, 1000 / 1920.f, 0, 218.75f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        Letterbox b = Letterbox::Fit(c.w, c.h);
        EXPECT_FLOAT_EQ(b.scale, c.scale);
        EXPECT_NEAR(b.offsetX, c.offsetX, 1e-3);
        EXPECT_NEAR(b.offsetY, c.offsetY, 1e-3);
        // The window's centre is the canvas's centre; the canvas's upper-left sits at the bars' edge.
        Vector2 centre = b.WindowToCanvas({c.w / 2.f, c.h / 2.f});
        EXPECT_NEAR(centre.x, 960, 1e-3);
        EXPECT_NEAR(centre.y, 540, 1e-3);
        Vector2 upperLeft = b.WindowToCanvas({c.offsetX, c.offsetY});
        EXPECT_NEAR(upperLeft.x, 0, 1e-3);
        EXPECT_NEAR(upperLeft.y, 1080, 1e-3);
        Vector2 p = b.CanvasToWindow({300, 200});
        Vector2 back = b.WindowToCanvas(p);
        EXPECT_NEAR(back.x, 300, 1e-3);
        EXPECT_NEAR(back.y, 200, 1e-3);
        // A click in a bar lands outside the canvas, where nothing can be hit.
        if (c.offsetY > 0) {
            EXPECT_GT(b.WindowToCanvas({c.w / 2.f, 1}).y, 1080);
        }
        if (c.offsetX > 0) {
            EXPECT_LT(b.WindowToCanvas({1, c.h / 2.f}).x, 0);
        }
    }
}

TEST(SdlInput, PointerAndKeysReachInputInCanvasPixels) {
    using engine::Input;
    using engine::KeyCode;
    using platform::sdl::WindowInput;
    testing_support::HeadlessWorld w;
    Input::Reset();
    platform::sdl::SdlInput input;
    Letterbox box = Letterbox::Fit(1000, 1000);  // bars above and below the canvas
    auto event = [](WindowInput::Kind kind, float x, float y, int64_t finger = 0) {
        WindowInput e{kind, x, y};
        e.finger = finger;
        return e;
    };

    input.Apply(event(WindowInput::MouseDown, 500, 218.75f), box);  // the canvas's top edge, mid-way
    w.Step();
    EXPECT_NEAR(Input::mousePosition.x, 960, 0.01);
    EXPECT_NEAR(Input::mousePosition.y, 1080, 0.01);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));

    // SDL's mouse copy of a touch does nothing; the finger itself presses.
    WindowInput copy = event(WindowInput::MouseUp, 0, 0);
    copy.fromTouch = true;
    input.Apply(copy, box);
    w.Step();
    EXPECT_TRUE(Input::GetMouseButton(0));
    input.Apply(event(WindowInput::MouseUp, 500, 500), box);
    w.Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));

    input.Apply(event(WindowInput::FingerDown, 0.25f, 0.5f, 7), box);
    input.Apply(event(WindowInput::FingerDown, 0.9f, 0.9f, 8), box);  // a second finger is ignored
    w.Step();
    EXPECT_NEAR(Input::mousePosition.x, 480, 0.01);
    EXPECT_NEAR(Input::mousePosition.y, 540, 0.01);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    input.Apply(event(WindowInput::FingerUp, 0.9f, 0.9f, 8), box);
    input.Apply(event(WindowInput::FingerMove, 0.75f, 0.5f, 7), box);
    w.Step();
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_NEAR(Input::mousePosition.x, 1440, 0.01);
    input.Apply(event(WindowInput::FingerUp, 0.75f, 0.5f, 7), box);
    w.Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));

    WindowInput key{WindowInput::KeyDown};
    key.keycode = 'a';
    input.Apply(key, box);
    w.Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
    key.repeat = true;  // auto-repeat is not a new press
    input.Apply(key, box);
    w.Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::A));
    EXPECT_TRUE(Input::GetKey(KeyCode::A));
    key = WindowInput{WindowInput::KeyUp};
    key.keycode = 'a';
    input.Apply(key, box);
    w.Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::A));
    EXPECT_EQ(platform::sdl::SdlInput::MapKey(27), KeyCode::Escape);
    EXPECT_EQ(platform::sdl::SdlInput::MapKey('7'), KeyCode::Alpha7);
    Input::Reset();
}

TEST_F(SdlFrontEnd, ScreenshotShowsQuadsLineLabelAndClipping) {
    RenderList list;
    list.clearColor = kBackground;
    list.commands.push_back(Quad(100, 100, 200, 200, Color{1, 0, 0, 1}));
    // Half-transparent white over the red square's right half.
    list.commands.push_back(Quad(200, 100, 200, 200, Color{1, 1, 1, 0.5f}));
    // A square turned 45 degrees about (600, 200): its centre is covered, its bounding box's corner not.
    DrawCommand diamond = Quad(0, 0, 0, 0, Color{0, 1, 0, 1});
    diamond.corners[0] = {600, 100};
    diamond.corners[1] = {500, 200};
    diamond.corners[2] = {600, 300};
    diamond.corners[3] = {700, 200};
    list.commands.push_back(diamond);
    DrawCommand line;
    line.kind = DrawKind::Line;
    line.points = {{100, 800}, {900, 800}};
    line.width = 10;
    line.color = Color{1, 1, 0, 1};
    list.commands.push_back(line);
    list.commands.push_back(Label("你好，世界", 600, 450, 500, 120, 64));
    // A viewport: the big cyan quad shows only inside (1200,100)-(1400,300).
    DrawCommand clipped = Quad(1000, 0, 900, 600, Color{0, 1, 1, 1});
    clipped.clipped = true;
    clipped.clip = {1200, 100, 200, 200};
    list.commands.push_back(clipped);
    // A label clipped away entirely, and a zero-height fill: neither leaves a mark.
    DrawCommand hidden = Label("看不见", 1500, 700, 300, 100, 48);
    hidden.clipped = true;
    hidden.clip = {0, 0, 10, 10};
    list.commands.push_back(hidden);
    list.commands.push_back(Quad(1500, 900, 300, 0, Color{1, 1, 1, 1}));

    OffscreenCanvas canvas;
    ASSERT_TRUE(canvas.ok());
    canvas.Draw(list);
    fs::path png = Temp("frame.png");
    ASSERT_TRUE(canvas.SavePng(png.string()));

    auto image = platform::sdl::ReadPng(png.string());
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 1920);
    EXPECT_EQ(image->height, 1080);
    auto px = [&](float x, float y) { return image->At(int(x), int(1080 - y)); };
    EXPECT_EQ(px(150, 200), 0xff0000ffu);
    uint32_t pink = px(250, 200);  // white at half over red
    EXPECT_EQ(Red(pink), 255);
    EXPECT_NEAR(Green(pink), 128, 2);
    uint32_t grey = px(350, 200);  // white at half over the background
    EXPECT_NEAR(Green(grey), (26 + 255) / 2, 2);
    EXPECT_EQ(px(600, 200), 0x00ff00ffu);
    EXPECT_EQ(px(510, 110), kBackgroundPixel);
    EXPECT_EQ(px(500, 800), 0xffff00ffu);
    EXPECT_EQ(px(500, 810), kBackgroundPixel);
    EXPECT_EQ(px(1300, 200), 0x00ffffffu);
    EXPECT_EQ(px(1150, 200), kBackgroundPixel);
    EXPECT_EQ(px(1300, 350), kBackgroundPixel);
    EXPECT_EQ(Inked(canvas, 1500, 700, 300, 100), 0);
    EXPECT_EQ(Inked(canvas, 1500, 890, 300, 20), 0);

    // The label's ink is inside its rectangle, and there is plenty of it.
    EXPECT_GT(Inked(canvas, 600, 450, 500, 120), 3000);
    EXPECT_EQ(Inked(canvas, 560, 420, 40, 180), 0);
    EXPECT_EQ(Inked(canvas, 1100, 420, 40, 180), 0);
    EXPECT_TRUE(world.Errors().empty()) << world.Errors().front();
}

TEST_F(SdlFrontEnd, SpritesShowTheirUvRectTintAndFade) {
    std::string file = TwoColourPng();
    RenderList list;
    list.clearColor = kBackground;
    DrawCommand whole = Quad(100, 100, 400, 200, Color::white());
    whole.sprite = SpriteFile(file);
    list.commands.push_back(whole);
    DrawCommand rightHalf = whole;  // the blue pixel alone, stretched
    rightHalf.corners[0] = {600, 100};
    rightHalf.corners[1] = {600, 300};
    rightHalf.corners[2] = {800, 300};
    rightHalf.corners[3] = {800, 100};
    rightHalf.uv = {1, 0, 1, 1};
    list.commands.push_back(rightHalf);
    DrawCommand mirrored = whole;  // flipped left to right: the triangle path, blue now on the left
    mirrored.corners[0] = {1300, 100};
    mirrored.corners[1] = {1300, 300};
    mirrored.corners[2] = {900, 300};
    mirrored.corners[3] = {900, 100};
    list.commands.push_back(mirrored);
    DrawCommand tinted = whole;
    for (auto& c : tinted.corners) c = c + Vector2{0, 400};
    tinted.color = Color{1, 0, 0, 1};  // red tint: green and blue both go black
    list.commands.push_back(tinted);
    DrawCommand gone = whole;
    for (auto& c : gone.corners) c = c + Vector2{600, 400};
    gone.fadeAmount = 1;
    list.commands.push_back(gone);
    DrawCommand frosted = whole;  // "_Progress" 0.5: a glow over the lower half only
    Color grey{0.4f, 0.4f, 0.4f, 1};
    frosted.sprite = SpriteFile(TwoColourPng(grey, grey, "grey.png"));
    for (auto& c : frosted.corners) c = c + Vector2{0, 700};
    frosted.progress = 0.5f;
    list.commands.push_back(frosted);

    OffscreenCanvas canvas;
    canvas.Draw(list);
    EXPECT_EQ(At(canvas, 120, 200), 0x00ff00ffu);
    EXPECT_EQ(At(canvas, 480, 200), 0x0000ffffu);
    EXPECT_EQ(At(canvas, 620, 200), 0x0000ffffu);
    EXPECT_EQ(At(canvas, 780, 200), 0x0000ffffu);
    EXPECT_EQ(Blue(At(canvas, 920, 200)), 255);
    EXPECT_EQ(Green(At(canvas, 1280, 200)), 255);
    EXPECT_EQ(At(canvas, 120, 600), 0x000000ffu);
    EXPECT_EQ(At(canvas, 720, 600), kBackgroundPixel);
    EXPECT_GT(Blue(At(canvas, 120, 820)), 102 + 30);
    EXPECT_EQ(At(canvas, 120, 980), 0x666666ffu);
    EXPECT_TRUE(world.Errors().empty());
}

// "_FadeAmount" burns a picture away through its noise: whole pixels go (none is left half
// transparent), more as the amount grows, with an ember edge between what is gone and what is left.
TEST_F(SdlFrontEnd, APictureDissolvesThroughItsNoise) {
    const std::string file = TwoColourPng();
    struct Share {
        int kept = 0, gone = 0, ember = 0, other = 0;
    };
    auto draw = [&](float fade) {
        RenderList list;
        list.clearColor = kBackground;
        DrawCommand c = Quad(100, 100, 400, 400, Color::white());
        c.sprite = SpriteFile(file);
        c.fadeAmount = fade;
        list.commands.push_back(c);
        OffscreenCanvas canvas;
        canvas.Draw(list);
        Share s;
        for (int y = 110; y < 490; y += 4)
            for (int x = 110; x < 290; x += 4) {  // the green half
                const uint32_t p = At(canvas, float(x), float(y));
                if (p == 0x00ff00ffu) ++s.kept;
                else if (p == kBackgroundPixel) ++s.gone;
                else if (Red(p) > 150 && Blue(p) < 120) ++s.ember;
                else ++s.other;
            }
        return s;
    };
    const Share none = draw(0), some = draw(0.3f), most = draw(0.8f), all = draw(1);
    EXPECT_EQ(none.gone, 0);
    EXPECT_GT(some.kept, some.gone);
    EXPECT_GT(some.gone, 0);
    EXPECT_GT(most.gone, most.kept);
    EXPECT_GT(most.kept, 0);
    EXPECT_GT(some.ember + most.ember, 0);
    EXPECT_EQ(all.kept, 0);
    // Only the linear filter's blend at a cell's border is neither kept, gone nor ember.
    EXPECT_LT(some.other, (some.kept + some.gone) / 4);
}

// Opaque pictures skip blending; a picture with see-through pixels still blends at full alpha; a
// turned picture keeps its colours in place.
TEST_F(SdlFrontEnd, SeeThroughAndTurnedPicturesDrawWhatTheyShould) {
    RenderList list;
    list.clearColor = kBackground;
    DrawCommand halfClear = Quad(100, 100, 400, 200, Color::white());
    halfClear.sprite = SpriteFile(TwoColourPng(Color{0, 0, 0, 0}, Color{0, 0, 1, 1}, "half-clear.png"));
    list.commands.push_back(halfClear);
    DrawCommand solid = Quad(600, 100, 400, 200, Color::white());
    solid.sprite = SpriteFile(TwoColourPng());
    list.commands.push_back(solid);
    DrawCommand solidHalfAlpha = solid;
    for (auto& c : solidHalfAlpha.corners) c = c + Vector2{0, 400};
    solidHalfAlpha.color.a = 0.5f;
    list.commands.push_back(solidHalfAlpha);

    // Turned a quarter to the left: the picture's left (green) half is now the lower one.
    DrawCommand turned = Quad(0, 0, 0, 0, Color::white());
    turned.sprite = solid.sprite;
    turned.corners[0] = {1550, 500};
    turned.corners[1] = {1450, 500};
    turned.corners[2] = {1450, 900};
    turned.corners[3] = {1550, 900};
    list.commands.push_back(turned);

    OffscreenCanvas canvas;
    canvas.Draw(list);
    EXPECT_EQ(At(canvas, 1500, 600), 0x00ff00ffu);
    EXPECT_EQ(At(canvas, 1500, 800), 0x0000ffffu);
    EXPECT_EQ(At(canvas, 1420, 700), kBackgroundPixel);
    EXPECT_EQ(At(canvas, 1580, 700), kBackgroundPixel);
    EXPECT_EQ(At(canvas, 120, 200), kBackgroundPixel);
    EXPECT_EQ(At(canvas, 480, 200), 0x0000ffffu);
    EXPECT_EQ(At(canvas, 620, 200), 0x00ff00ffu);
    EXPECT_EQ(At(canvas, 980, 200), 0x0000ffffu);
    EXPECT_NEAR(Green(At(canvas, 620, 600)), (26 + 255) / 2, 3);
    EXPECT_NEAR(Blue(At(canvas, 980, 600)), (51 + 255) / 2, 3);
    EXPECT_TRUE(world.Errors().empty());
}

TEST_F(SdlFrontEnd, MissingArtLogsOnceAndDrawsAPlaceholder) {
    RenderList list;
    list.clearColor = kBackground;
    DrawCommand q = Quad(100, 100, 200, 200, Color::white());
    q.sprite = SpriteFile("/nonexistent/tickdeck/missing.png");
    list.commands.push_back(q);
    list.commands.push_back(q);
    OffscreenCanvas canvas;
    canvas.Draw(list);
    canvas.Draw(list);
    uint32_t p = At(canvas, 120, 150);
    EXPECT_EQ(Red(p), 255);
    EXPECT_EQ(Green(p), 0);
    EXPECT_EQ(Blue(p), 255);
    ASSERT_EQ(world.Errors().size(), 1u);
    EXPECT_NE(world.Errors()[0].find("missing.png"), std::string::npos);
}

TEST_F(SdlFrontEnd, LabelsAreCachedUntilTheirTextChanges) {
    RenderList list;
    list.clearColor = kBackground;
    list.commands.push_back(Label("回合 1", 100, 100, 400, 100, 40));
    list.commands.push_back(Label("<color=#ff0000>伤害</color> <b>12</b>", 100, 300, 400, 100, 40));
    OffscreenCanvas canvas;
    auto& text = canvas.renderer().text();
    canvas.Draw(list);
    EXPECT_EQ(text.renders(), 2);
    EXPECT_GT(Inked(canvas, 100, 100, 400, 100), 300);
    // The colour tag draws red ink: somewhere in the label a pixel is red and not white.
    bool red = false;
    for (int x = 100; x < 500 && !red; ++x)
        for (int y = 300; y < 400 && !red; ++y) {
            uint32_t p = At(canvas, float(x), float(y));
            red = Red(p) > 200 && Green(p) < 60;
        }
    EXPECT_TRUE(red);

    list.commands[0].color.a = 0.3f;  // fading a label re-uses its texture
    canvas.Draw(list);
    EXPECT_EQ(text.renders(), 2);
    list.commands[0].text = "回合 2";
    canvas.Draw(list);
    EXPECT_EQ(text.renders(), 3);
}

TEST_F(SdlFrontEnd, WrappedLabelsStayInsideTheirWidthAndAlign) {
    RenderList list;
    list.clearColor = kBackground;
    DrawCommand wrapped = Label("对敌人造成六点伤害，然后抽两张牌，并获得三层力量。", 100, 200, 300, 600, 40);
    wrapped.alignment = engine::TextAnchor::UpperLeft;
    list.commands.push_back(wrapped);
    DrawCommand right = Label("右", 1000, 200, 600, 100, 40);
    right.alignment = engine::TextAnchor::LowerRight;
    list.commands.push_back(right);
    OffscreenCanvas canvas;
    canvas.Draw(list);
    // Several lines from the top down, none past the right edge.
    EXPECT_GT(Inked(canvas, 100, 700, 300, 100), 500);
    EXPECT_GT(Inked(canvas, 100, 550, 300, 100), 500);
    EXPECT_EQ(Inked(canvas, 400, 200, 200, 600), 0);
    // One character at the lower-right corner of its rectangle.
    EXPECT_GT(Inked(canvas, 1540, 200, 60, 60), 100);
    EXPECT_EQ(Inked(canvas, 1000, 200, 500, 100), 0);
}

TEST_F(SdlFrontEnd, EmojiComeFromTheColourFace) {
    RenderList list;
    list.clearColor = kBackground;
    list.commands.push_back(Label("金币🪙🔥", 100, 100, 600, 200, 80));
    OffscreenCanvas canvas;
    canvas.Draw(list);
    // Fire is orange: a colour the white CJK glyphs never have.
    bool orange = false;
    for (int x = 100; x < 700 && !orange; ++x)
        for (int y = 100; y < 300 && !orange; ++y) {
            uint32_t p = At(canvas, float(x), float(y));
            orange = Red(p) > 200 && Green(p) > 60 && Green(p) < 200 && Blue(p) < 80;
        }
    EXPECT_TRUE(orange);
}

TEST_F(SdlFrontEnd, FontAliasesResolveWithTheFontDirFirst) {
    AssetRoot root;
    fs::path dir = Temp("fonts");
    fs::create_directories(dir);
    fs::create_symlink("/usr/share/fonts/opentype/noto/NotoSerifCJK-Regular.ttc", dir / "Elsewhere.ttc");
    root.Write("Art/Fonts/Moved.font", R"({"files": ["/no/such/place/Elsewhere.ttc"], "index": 2})");
    auto font = engine::Resources::Load<engine::Font>("Art/Fonts/Moved");
    ASSERT_TRUE(font);
    EXPECT_TRUE(platform::sdl::TextRenderer::Resolve(font.get(), nullptr).first.empty());
    ::setenv("TICKDECK_FONT_DIR", dir.c_str(), 1);
    auto found = platform::sdl::TextRenderer::Resolve(font.get(), nullptr);
    ::unsetenv("TICKDECK_FONT_DIR");
    EXPECT_EQ(found.first, (dir / "Elsewhere.ttc").string());
    EXPECT_EQ(found.second, 2);
    fs::remove(dir / "Elsewhere.ttc");

    // A label in a font that is not installed falls back to the interface font, with one warning.
    RenderList list;
    list.clearColor = kBackground;
    DrawCommand l = Label("卡牌", 100, 100, 400, 100, 40);
    l.font = font;
    list.commands.push_back(l);
    OffscreenCanvas canvas;
    canvas.Draw(list);
    EXPECT_GT(Inked(canvas, 100, 100, 400, 100), 200);
    EXPECT_TRUE(world.Logged("Art/Fonts/Moved is not installed"));
}

TEST(GameFontAliases, PointAtTheInstalledNotoFaces) {
    testing_support::HeadlessWorld w;
    struct Case {
        const char* path;
        const char* file;
        int index;
    } cases[] = {
        {"Art/Fonts/ChangBanDianSong", "NotoSerifCJK-Regular.ttc", 2},
        {platform::sdl::kInterfaceFont, "NotoSansCJK-Regular.ttc", 2},
        {platform::sdl::kInterfaceBoldFont, "NotoSansCJK-Bold.ttc", 2},
        {platform::sdl::kEmojiFont, "NotoColorEmoji.ttf", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        auto font = engine::Resources::Load<engine::Font>(c.path);
        ASSERT_TRUE(font);
        EXPECT_EQ(fs::path(font->file).filename(), c.file);
        EXPECT_EQ(font->faceIndex, c.index);
    }
    EXPECT_TRUE(w.Errors().empty());
}

TEST_F(SdlFrontEnd, MixerVoicesPlayToTheirEndOnTheDummyDriver) {
    AssetRoot root;
    root.WriteWav("Beep.wav", 22050, 1, 2205);  // 0.1 s
    auto clip = engine::Resources::Load<engine::AudioClip>("Beep");
    ASSERT_TRUE(clip);
    auto backend = platform::sdl::SdlMixerAudioBackend::Open(true);
    ASSERT_EQ(dynamic_cast<engine::NullAudioBackend*>(backend.get()), nullptr) << "the dummy driver did not open";
    ASSERT_TRUE(backend->OpenClip(*clip));
    engine::VoiceId once = backend->StartVoice(*clip, {1, 1, false});
    engine::VoiceId looping = backend->StartVoice(*clip, {0.5f, 1, true});
    ASSERT_NE(once, 0u);
    ASSERT_NE(looping, once);
    EXPECT_EQ(backend->State(once), engine::VoiceState::Playing);
    backend->Pause(looping);
    EXPECT_EQ(backend->State(looping), engine::VoiceState::Paused);
    backend->Resume(looping);

    auto start = std::chrono::steady_clock::now();
    auto last = start;
    while (backend->State(once) == engine::VoiceState::Playing &&
           std::chrono::steady_clock::now() - start < std::chrono::seconds(5)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        auto now = std::chrono::steady_clock::now();
        backend->Update(std::chrono::duration<float>(now - last).count());
        last = now;
    }
    EXPECT_EQ(backend->State(once), engine::VoiceState::Stopped);
    EXPECT_FLOAT_EQ(backend->Position(once), 0.1f);
    EXPECT_EQ(backend->State(looping), engine::VoiceState::Playing);
    EXPECT_LT(backend->Position(looping), 0.1f);
    backend->Stop(looping);
    EXPECT_EQ(backend->State(looping), engine::VoiceState::Stopped);
    engine::AudioClip missing;
    missing.file = "/nonexistent/tickdeck.wav";
    EXPECT_EQ(backend->StartVoice(missing, {}), 0u);
}

}  // namespace
