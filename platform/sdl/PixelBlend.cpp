/*
 * Lays rows of pixels over others, with alpha in the top byte and colours already multiplied by
 * it. PremultiplyAlpha prepares pixels for this and must run once only, as a second pass would
 * darken translucent ones again. BlendPremultiplied then works four pixels at a time where SSE2 is
 * there and one at a time otherwise. Both ways use the same rounding and the same cap at 255, so
 * they give equal bytes.
 */
#include "platform/sdl/PixelBlend.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform::sdl {

namespace {

// x / 255 rounded, exact for x up to 255 * 255.
constexpr uint32_t Div255(uint32_t x) { return (x + 128 + ((x + 128) >> 8)) >> 8; }

// Each channel, alpha included, becomes s + d * (255 - alpha) / 255. With source alpha 128, a
// source channel of 64 over 200 gives 64 + 100 = 164.
uint32_t BlendOne(uint32_t d, uint32_t s) {
    const uint32_t keep = 255 - (s >> 24);
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8)
        out |= std::min(255u, ((s >> shift) & 0xff) + Div255(((d >> shift) & 0xff) * keep)) << shift;
    return out;
}

}  // namespace

void PremultiplyAlpha(uint32_t* pixels, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        const uint32_t p = pixels[i], a = p >> 24;
        if (a == 255) continue;
        // Alpha itself is kept. At alpha 0 the colours drop to 0, which makes the whole pixel 0,
        // the value the blend can skip.
        uint32_t out = p & 0xff000000u;
        for (int shift = 0; shift < 24; shift += 8) out |= Div255(((p >> shift) & 0xff) * a) << shift;
        pixels[i] = out;
    }
}

void BlendPremultiplied(uint32_t* dst, const uint32_t* src, size_t count) {
    size_t i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), all = _mm_set1_epi32(-1), bias = _mm_set1_epi16(128);
    const __m128i alphaMask = _mm_set1_epi32(int(0xff000000u));
    for (; i + 4 <= count; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        const __m128i alpha = _mm_and_si128(s, alphaMask);
        // Four clear pixels leave the row as it is; four solid ones replace it.
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(s, zero)) == 0xffff) continue;
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, alphaMask)) == 0xffff) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), s);
            continue;
        }
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        // 255 - alpha in every byte of its pixel.
        __m128i keep = _mm_srli_epi32(_mm_xor_si128(alpha, all), 24);
        // Spreads the low byte over the pixel: 0x0000007F becomes 0x00007F7F, then 0x7F7F7F7F.
        keep = _mm_or_si128(keep, _mm_slli_epi32(keep, 8));
        keep = _mm_or_si128(keep, _mm_slli_epi32(keep, 16));
        auto half = [&](__m128i dh, __m128i kh) {
            // Div255 in 16-bit lanes. The largest sum, 255 * 255 + 128 + 254 = 65407, still fits,
            // so nothing wraps.
            __m128i x = _mm_add_epi16(_mm_mullo_epi16(dh, kh), bias);
            return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
        };
        const __m128i lo = half(_mm_unpacklo_epi8(d, zero), _mm_unpacklo_epi8(keep, zero));
        const __m128i hi = half(_mm_unpackhi_epi8(d, zero), _mm_unpackhi_epi8(keep, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_adds_epu8(s, _mm_packus_epi16(lo, hi)));
    }
#endif
    // Finishes the last 0 to 3 pixels after the SSE2 loop, or does the whole row without it.
    for (; i < count; ++i) dst[i] = BlendOne(dst[i], src[i]);
}

}  // namespace platform::sdl
