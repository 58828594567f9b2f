// Screenshots and pictures written by the fast PNG writer read back pixel for pixel, with their alpha
// where they have see-through pixels; a file that cannot be written is an error naming it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/render/RenderList.h"
#include "engine/ui/Graphic.h"
#include "platform/sdl/Offscreen.h"
#include "support/DrawCommands.h"
#include "support/HeadlessWorld.h"

namespace {

using engine::Color;
using engine::DrawCommand;
using engine::RenderList;
using platform::sdl::OffscreenCanvas;
using testing_support::Quad;

std::string TempFile(const char* name) {
    return (std::filesystem::temp_directory_path() /
            ("tickdeck-png-" + std::to_string(::getpid()) + "-" + name))
        .string();
}

// Every pixel of the file as the canvas holds it; the file is removed afterwards.
void ExpectReadsBackAsDrawn(const OffscreenCanvas& canvas, int width, int height, const char* name) {
    const std::string file = TempFile(name);
    ASSERT_TRUE(canvas.SavePng(file));
    auto image = platform::sdl::ReadPng(file);
    std::filesystem::remove(file);
    ASSERT_TRUE(image);
    ASSERT_EQ(image->width, width);
    ASSERT_EQ(image->height, height);
    long differ = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) differ += image->At(x, y) != canvas.Pixel(x, y);
    EXPECT_EQ(differ, 0) << name;
}

TEST(PngWriter, PicturesReadBackPixelForPixel) {
    testing_support::HeadlessWorld world;
    {
        // Opaque: a frame of colour steps, a blended square and a label.
        RenderList list;
        list.clearColor = {0.1f, 0.1f, 0.2f, 1};
        for (int i = 0; i < 64; ++i)
            list.commands.push_back(Quad(float(i) * 30, float(i % 7) * 100, 30, 400, {float(i) / 63, float(i % 5) / 4, 0.5f, 1}));
        list.commands.push_back(Quad(500, 500, 600, 300, {1, 1, 1, 0.4f}));
        DrawCommand label = Quad(200, 700, 800, 200, Color::white());
        label.kind = engine::DrawKind::Text;
        label.text = "你好，世界";
        label.fontSize = 64;
        list.commands.push_back(label);
        OffscreenCanvas canvas;
        canvas.Draw(list);
        ExpectReadsBackAsDrawn(canvas, 1920, 1080, "opaque.png");
    }
    {
        // See-through: a clear canvas with a half-transparent quad keeps its alpha, pixel for pixel.
        RenderList list;
        list.clearColor = {0, 0, 0, 0};
        list.commands.push_back(Quad(0, 0, 960, 1080, {0.2f, 0.6f, 1, 0.5f}));
        OffscreenCanvas canvas(64, 36);
        canvas.Draw(list);
        ASSERT_EQ(canvas.Pixel(60, 10) & 0xff, 0u);
        ASSERT_NE(canvas.Pixel(5, 10) & 0xff, 0u);
        ExpectReadsBackAsDrawn(canvas, 64, 36, "see-through.png");
    }
    EXPECT_TRUE(world.Errors().empty()) << world.Errors().front();
}

TEST(PngWriter, AFileThatCannotBeWrittenIsAnErrorNamingIt) {
    testing_support::HeadlessWorld world;
    OffscreenCanvas canvas(8, 8);
    canvas.Draw(RenderList{});
    EXPECT_FALSE(canvas.SavePng("/nonexistent/tickdeck/shot.png"));
    ASSERT_EQ(world.Errors().size(), 1u);
    EXPECT_NE(world.Errors()[0].find("/nonexistent/tickdeck/shot.png"), std::string::npos);
}

}  // namespace
