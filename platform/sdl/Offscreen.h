#pragma once
// A render target without a window: a 32-bit surface drawn by SDL's software renderer. Its output is
// the same byte for byte on every machine, so screenshots and pixel tests use it.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/RenderList.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace platform::sdl {

class SdlRenderer;

class OffscreenCanvas {
public:
    explicit OffscreenCanvas(int width = 1920, int height = 1080);
    ~OffscreenCanvas();
    OffscreenCanvas(const OffscreenCanvas&) = delete;
    OffscreenCanvas& operator=(const OffscreenCanvas&) = delete;

    bool ok() const { return renderer_ != nullptr; }
    void Draw(const engine::RenderList& list);
    // false (and an error in the log) if the file could not be written.
    bool SavePng(const std::string& file) const;
    // 0xRRGGBBAA at window pixel (x, y) from the top-left.
    uint32_t Pixel(int x, int y) const;
    SdlRenderer& renderer() { return *draw_; }

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlRenderer> draw_;
};

struct PngImage {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;  // 0xRRGGBBAA, rows from the top
    uint32_t At(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
};
std::optional<PngImage> ReadPng(const std::string& file);

}  // namespace platform::sdl
