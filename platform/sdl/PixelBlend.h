#pragma once
// Rows of 32-bit pixels (any channel order, alpha in the top byte) blended the way SDL's blend mode
// does it, from a source whose colour is premultiplied by its alpha: every channel, alpha too, becomes
// source + destination * (255 - source alpha) / 255, rounded. Four pixels at a time where SSE2 is.
#include <cstddef>
#include <cstdint>

namespace platform::sdl {

// Colour channels times alpha / 255, rounded, in place.
void PremultiplyAlpha(uint32_t* pixels, size_t count);

// Blends `count` premultiplied source pixels over the destination row.
void BlendPremultiplied(uint32_t* dst, const uint32_t* src, size_t count);

}  // namespace platform::sdl
