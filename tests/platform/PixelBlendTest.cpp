// The blend of premultiplied pixels: every alpha against the exact formula, and rows of any length
// (the four-pixel steps and the pixels left over) giving the same as one pixel at a time.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/sdl/PixelBlend.h"

namespace {

using platform::sdl::BlendPremultiplied;
using platform::sdl::PremultiplyAlpha;

uint32_t Argb(uint32_t a, uint32_t r, uint32_t g, uint32_t b) { return a << 24 | r << 16 | g << 8 | b; }
uint32_t Channel(uint32_t p, int shift) { return (p >> shift) & 0xff; }

// Straight (not premultiplied) source s over d, each channel rounded once.
uint32_t Expected(uint32_t s, uint32_t d) {
    const double a = Channel(s, 24) / 255.0;
    uint32_t out = 0;
    for (int shift = 0; shift < 24; shift += 8)
        out |= uint32_t(std::lround(Channel(s, shift) * a + Channel(d, shift) * (1 - a))) << shift;
    return out | uint32_t(std::lround(Channel(s, 24) + Channel(d, 24) * (1 - a))) << 24;
}

TEST(PixelBlend, EveryAlphaBlendsAsTheFormulaSays) {
    const uint32_t dsts[] = {Argb(255, 0, 0, 0), Argb(255, 255, 255, 255), Argb(255, 30, 140, 220), Argb(0, 0, 0, 0),
                             Argb(128, 90, 10, 250)};
    for (uint32_t alpha = 0; alpha < 256; ++alpha)
        for (uint32_t d : dsts) {
            const uint32_t straight = Argb(alpha, 250, 128, 7);
            // A row of five: four through the wide step, one left over.
            std::vector<uint32_t> src(5, straight), row(5, d);
            PremultiplyAlpha(src.data(), src.size());
            BlendPremultiplied(row.data(), src.data(), row.size());
            const uint32_t want = Expected(straight, d);
            for (uint32_t got : row)
                for (int shift = 0; shift < 32; shift += 8)
                    // Premultiplying rounds once more: one level at most.
                    ASSERT_LE(std::abs(int(Channel(got, shift)) - int(Channel(want, shift))), 1)
                        << "alpha " << alpha << " over " << std::hex << d << " channel " << shift;
        }
}

TEST(PixelBlend, RowsOfAnyLengthMatchPixelByPixel) {
    // A mixed row: clear, solid and see-through pixels in runs that fall across the four-pixel steps.
    std::vector<uint32_t> src, dst;
    for (uint32_t i = 0; i < 37; ++i) {
        const uint32_t a = i % 9 < 3 ? 0 : i % 9 < 6 ? 255 : (i * 53) % 256;
        src.push_back(Argb(a, (i * 71) % 256, (i * 13) % 256, (i * 201) % 256));
        dst.push_back(Argb(255 - i, (i * 97) % 256, (i * 31) % 256, (i * 7) % 256));
    }
    PremultiplyAlpha(src.data(), src.size());
    for (size_t length = 0; length <= src.size(); ++length) {
        std::vector<uint32_t> wide = dst, single = dst;
        BlendPremultiplied(wide.data(), src.data(), length);
        for (size_t i = 0; i < length; ++i) BlendPremultiplied(&single[i], &src[i], 1);
        EXPECT_EQ(wide, single) << "length " << length;
    }
}

}  // namespace
