// Drawing cost of the SDL front end with the software renderer (the slow, deterministic path), offscreen
// at 1920x1080.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/render/RenderList.h"
#include "engine/ui/Graphic.h"
#include "platform/sdl/Offscreen.h"
#include "platform/sdl/SdlRenderer.h"

namespace {

engine::DrawCommand Rect(float x, float y, float w, float h) {
    engine::DrawCommand d;
    d.corners[0] = {x, y};
    d.corners[1] = {x, y + h};
    d.corners[2] = {x + w, y + h};
    d.corners[3] = {x + w, y};
    return d;
}

// A card-sized picture to draw a hundred times.
std::string CardPng() {
    static const std::string file = [] {
        std::string f = (std::filesystem::temp_directory_path() / "tickdeck-bench-card.png").string();
        platform::sdl::OffscreenCanvas art(128, 72);
        engine::RenderList l;
        l.clearColor = {0.8f, 0.7f, 0.4f, 1};
        auto inner = Rect(200, 200, 1520, 680);
        inner.color = {0.3f, 0.2f, 0.1f, 1};
        l.commands.push_back(inner);
        art.Draw(l);
        art.SavePng(f);
        return f;
    }();
    return file;
}

// 100 images (every fourth one turned a little, as cards in a fanned hand) and 200 labels.
engine::RenderList BusyFrame() {
    engine::RenderList list;
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->file = CardPng();
    for (int i = 0; i < 100; ++i) {
        auto d = Rect(float(i % 10) * 190 + 10, float(i / 10) * 105 + 10, 160, 95);
        d.sprite = sprite;
        if (i % 4 == 0) {
            for (auto& c : d.corners) c = {c.x + (c.y - d.corners[0].y) * 0.1f, c.y - (c.x - d.corners[0].x) * 0.1f};
        }
        list.commands.push_back(d);
    }
    const char* texts[] = {"普通攻击", "造成 6 点伤害", "<color=#ffcc00>力量</color> +2", "回合结束", "获得 3 层护甲"};
    for (int i = 0; i < 200; ++i) {
        auto d = Rect(float(i % 10) * 190 + 10, float(i / 10) * 52 + 10, 180, 50);
        d.kind = engine::DrawKind::Text;
        d.text = std::string(texts[i % 5]) + " " + std::to_string(i);
        d.fontSize = 24;
        d.alignment = engine::TextAnchor::MiddleCenter;
        list.commands.push_back(d);
    }
    return list;
}

void BM_SoftwareFrame200CachedLabels100Images(benchmark::State& state) {
    platform::sdl::OffscreenCanvas canvas;
    engine::RenderList list = BusyFrame();
    canvas.Draw(list);  // fills the label cache
    for (auto _ : state) canvas.Draw(list);
    state.counters["labels_rendered"] = double(canvas.renderer().text().renders());
}
BENCHMARK(BM_SoftwareFrame200CachedLabels100Images)->Unit(benchmark::kMillisecond);

// From nothing to the first drawn frame: the renderer, the fonts opened, every label rendered once.
void BM_ColdStartToFirstFrame(benchmark::State& state) {
    engine::RenderList list = BusyFrame();
    for (auto _ : state) {
        platform::sdl::OffscreenCanvas canvas;
        canvas.Draw(list);
        benchmark::DoNotOptimize(canvas.Pixel(960, 540));
    }
}
BENCHMARK(BM_ColdStartToFirstFrame)->Unit(benchmark::kMillisecond);

// Writing a busy 1920x1080 frame over the battle backdrop as a PNG file, as --screenshot does.
void BM_SavePngOf1080pFrame(benchmark::State& state) {
    platform::sdl::OffscreenCanvas canvas;
    engine::RenderList list = BusyFrame();
    auto backdrop = Rect(0, 0, 1920, 1080);
    backdrop.sprite = std::make_shared<engine::Sprite>();
    backdrop.sprite->file = std::string(TICKDECK_ASSET_DIR) + "/Art/Background/Battle_Bg.png";
    list.commands.insert(list.commands.begin(), backdrop);
    canvas.Draw(list);
    const std::string file = (std::filesystem::temp_directory_path() / "tickdeck-bench-frame.png").string();
    for (auto _ : state) benchmark::DoNotOptimize(canvas.SavePng(file));
    state.counters["file_kb"] = double(std::filesystem::file_size(file)) / 1024;
    std::filesystem::remove(file);
}
BENCHMARK(BM_SavePngOf1080pFrame)->Unit(benchmark::kMillisecond);

// The whole executable from its start to a saved screenshot of the battle harness scene: process
// start, assets, half a game second of frames, the offscreen frame and the PNG file.
void BM_ScreenshotColdStart(benchmark::State& state) {
    const std::string file = (std::filesystem::temp_directory_path() / "tickdeck-bench-shot.png").string();
    const std::string command = std::string("\"") + TICKDECK_EXE +
                                "\" --headless --scene BattleHarness --seconds 0.5 --screenshot \"" + file +
                                "\" > /dev/null 2>&1";
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        const int status = std::system(command.c_str());
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        if (status != 0 || !std::filesystem::exists(file)) {
            state.SkipWithError("no screenshot was saved");
            break;
        }
        std::filesystem::remove(file);
    }
}
BENCHMARK(BM_ScreenshotColdStart)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

}  // namespace
