#pragma once
// Pictures as the software renderer puts them on screen: stretched to their size there, turned, tinted.
// SDL's software renderer redoes all of that on every draw (a scratch surface, a linear stretch, a
// rotation, a per-pixel modulation) for every stretched, turned or see-through picture; a copy made once
// through the renderer itself and kept while it is drawn leaves each frame one blend straight onto the
// renderer's surface (PixelBlend.h), from colours premultiplied by their alpha, past each row's clear
// margins; an opaque copy is copied row by row.
//
// A copy is keyed by its source's id (never reused, unlike a texture's address), the part of the source,
// the size on screen, the angle and the tint. One not drawn for a few frames (a picture in motion leaves
// one behind each frame) is given back.
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace platform::sdl {

// A fresh id for a picture or label texture that copies may be made of.
uint64_t NewCopySourceId();

struct CopySource {
    SDL_Texture* texture = nullptr;
    uint64_t id = 0;
    bool opaque = false;  // no pixel of it is see-through
};

struct CopyRequest {
    int x = 0, y = 0, width = 0, height = 0;  // the part of the source, in its pixels
    float w = 0, h = 0;                        // the size on screen, in output pixels
    double degrees = 0;                        // turned clockwise about the centre
    bool smooth = true;                        // linear filtering, else nearest
    uint8_t r = 255, g = 255, b = 255, a = 255;  // the tint
};

struct PreparedCopy {
    std::vector<uint32_t> pixels;  // ARGB8888, premultiplied, rows from the top; empty: it could not be made
    int width = 0, height = 0;
    // Where the picture's own upper-left corner (its unturned rectangle's, as the renderer truncates it)
    // lies inside the copy: a turned copy is larger than its rectangle.
    int originX = 0, originY = 0;
    bool opaque = false;  // copied without blending
    // Per row, the pixels from the first to the last that is not clear: the rest is skipped.
    std::vector<std::pair<int, int>> rows;
};

class PreparedCopies {
public:
    // `target` is the ARGB8888 surface the software renderer draws into.
    PreparedCopies(SDL_Renderer* renderer, SDL_Surface* target);
    PreparedCopies(const PreparedCopies&) = delete;
    PreparedCopies& operator=(const PreparedCopies&) = delete;

    // The request's copy, made on first use. A turned request's size is best given in 256ths of a
    // pixel and its angle in thousandths of a degree, so that a resting picture keeps one copy.
    const PreparedCopy& Get(const CopySource& source, const CopyRequest& request);
    // Draws a copy as the renderer would have drawn the request's picture with its rectangle's
    // upper-left corner at (x, y) in output pixels, inside the renderer's clip rectangle; what the
    // renderer was given before is drawn first.
    void Draw(const PreparedCopy& copy, float x, float y);
    // Called once a frame: copies not drawn in the last few frames are given back.
    void EndFrame();
    size_t size() const { return copies_.size(); }
    int64_t made() const { return made_; }  // copies made so far (cache misses)

private:
    struct Key {
        uint64_t source;
        int x, y, width, height;
        int w, h;            // output pixels, as the renderer truncates them
        int32_t milli;       // thousandths of a degree; 0 for an upright copy
        int32_t w256, h256;    // a turned copy's exact size, in 256ths of a pixel (it turns about its centre)
        uint32_t tint;       // 0xRRGGBBAA
        bool smooth;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    struct Entry {
        PreparedCopy copy;
        int64_t lastFrame = 0;
    };
    PreparedCopy Make(const CopySource& source, const CopyRequest& request, const Key& key);

    SDL_Renderer* renderer_;
    SDL_Surface* target_;
    std::unordered_map<Key, Entry, KeyHash> copies_;
    int64_t frame_ = 0;
    int64_t made_ = 0;
};

}  // namespace platform::sdl
