/*
 * Draws render lists into a surface in memory and moves pictures to and from PNG files. The canvas
 * owns a chain of three objects: the surface, SDL's software renderer over it, and the SdlRenderer
 * that draws with both. If the chain cannot be built, drawing does nothing and saving fails with a
 * log line. Pixel and ReadPng both give colours as 0xRRGGBBAA, so their results compare directly.
 */
#include "platform/sdl/Offscreen.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/Debug.h"
#include "platform/sdl/PngWriter.h"
#include "platform/sdl/SdlLibraries.h"
#include "platform/sdl/SdlRenderer.h"

namespace platform::sdl {

OffscreenCanvas::OffscreenCanvas(int width, int height) {
    InitLibraries();
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    // Catches a failed surface as well, since renderer_ then stays null; ok() reports false
    // afterwards.
    if (!renderer_) {
        engine::Debug::LogError("no offscreen renderer: {0}", SDL_GetError());
        return;
    }
    draw_ = std::make_unique<SdlRenderer>(renderer_, surface_);
}

OffscreenCanvas::~OffscreenCanvas() {
    // Released in reverse order of creation. Left to the member's own destructor, draw_ would go
    // only after the renderer and surface it was given.
    draw_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenCanvas::Draw(const engine::RenderList& list) {
    if (!draw_) return;
    draw_->Draw(list);
    // SDL may queue drawing commands; presenting carries them out, so the surface holds the
    // finished picture for SavePng and Pixel.
    SDL_RenderPresent(renderer_);
}

bool OffscreenCanvas::SavePng(const std::string& file) const {
    std::string error = "no picture";
    if (!surface_ || !WritePng(surface_, file, error)) {
        engine::Debug::LogError("cannot write {0}: {1}", file, error);
        return false;
    }
    return true;
}

uint32_t OffscreenCanvas::Pixel(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return 0;
    // Rows are pitch bytes apart, which may be more than width * 4, so the row is found in bytes
    // before x counts pixels.
    auto* row = static_cast<const uint8_t*>(surface_->pixels) + size_t(y) * size_t(surface_->pitch);
    Uint32 argb = reinterpret_cast<const Uint32*>(row)[x];
    // Turns ARGB into RGBA by moving alpha to the low end: 0xFF102030 becomes 0x102030FF.
    return (argb << 8) | (argb >> 24);
}

std::optional<PngImage> ReadPng(const std::string& file) {
    InitLibraries();
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) return std::nullopt;
    // One known format, whatever the file held, lets the loop below copy whole 32-bit values.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA8888, 0);
    SDL_FreeSurface(loaded);
    if (!s) return std::nullopt;
    PngImage img;
    img.width = s->w;
    img.height = s->h;
    img.pixels.resize(size_t(s->w) * size_t(s->h));
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<const Uint32*>(static_cast<const uint8_t*>(s->pixels) + size_t(y) * size_t(s->pitch));
        for (int x = 0; x < s->w; ++x) img.pixels[size_t(y) * size_t(s->w) + size_t(x)] = row[x];
    }
    SDL_FreeSurface(s);
    return img;
}

}  // namespace platform::sdl
