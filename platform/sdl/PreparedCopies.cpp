/*
 * Renders a picture once through the SDL renderer into a scratch texture, reads the pixels back,
 * and from then on blends them straight into the target surface. Get looks a request up by its key
 * and calls Make on a miss; Draw clips the result and writes it row by row; EndFrame advances the
 * frame counter and drops entries that Get has not returned lately. The reference from Get points
 * into the map, so it should be used before the EndFrame that may erase its entry.
 */
#include "platform/sdl/PreparedCopies.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "platform/sdl/PixelBlend.h"

namespace platform::sdl {

namespace {

constexpr int64_t kKeepFrames = 3;

// The texture's drawing state, put back after a copy is made of it.
struct SavedState {
    // Reads the state on construction and writes it back on destruction, so the scope in Make
    // decides how long the source texture stays altered. Copying is disabled because a second
    // object would restore the state twice.
    explicit SavedState(SDL_Texture* t) : texture(t) {
        SDL_GetTextureBlendMode(t, &blend);
        SDL_GetTextureScaleMode(t, &scale);
        SDL_GetTextureColorMod(t, &r, &g, &b);
        SDL_GetTextureAlphaMod(t, &a);
    }
    ~SavedState() {
        SDL_SetTextureBlendMode(texture, blend);
        SDL_SetTextureScaleMode(texture, scale);
        SDL_SetTextureColorMod(texture, r, g, b);
        SDL_SetTextureAlphaMod(texture, a);
    }
    SavedState(const SavedState&) = delete;
    SavedState& operator=(const SavedState&) = delete;

    SDL_Texture* texture;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_ScaleMode scale = SDL_ScaleModeLinear;
    Uint8 r = 255, g = 255, b = 255, a = 255;
};

}  // namespace

// Ids start at 1, so the default id 0 of a CopySource is never handed out.
uint64_t NewCopySourceId() {
    static uint64_t next = 0;
    return ++next;
}

// Each field is folded in by xor and multiply. Multiplication carries only towards the high bits,
// so the last shift brings some of them back down to where bucket selection may look.
size_t PreparedCopies::KeyHash::operator()(const Key& k) const {
    uint64_t h = k.source * 0x9e3779b97f4a7c15ull;
    for (int64_t v : {int64_t(k.x), int64_t(k.y), int64_t(k.width), int64_t(k.height), int64_t(k.w), int64_t(k.h),
                      int64_t(k.milli), int64_t(k.w256), int64_t(k.h256), int64_t(k.tint), int64_t(k.smooth)})
        h = (h ^ uint64_t(v)) * 0x100000001b3ull;
    return size_t(h ^ (h >> 29));
}

PreparedCopies::PreparedCopies(SDL_Renderer* renderer, SDL_Surface* target) : renderer_(renderer), target_(target) {}

const PreparedCopy& PreparedCopies::Get(const CopySource& source, const CopyRequest& r) {
    const bool turned = r.degrees != 0;
    // An upright request is keyed by its truncated size alone: widths 100.2 and 100.9 share one
    // copy. A turned one also carries its exact size and angle, so 100.5 wide at 12.3456 degrees
    // gives w256 25728 and milli 12346. An angle that rounds to 0 thousandths is drawn upright by
    // Make.
    Key key{source.id,
            r.x,
            r.y,
            r.width,
            r.height,
            int(r.w),
            int(r.h),
            turned ? int32_t(std::lround(r.degrees * 1000)) : 0,
            turned ? int32_t(std::floor(r.w * 256)) : 0,
            turned ? int32_t(std::floor(r.h * 256)) : 0,
            uint32_t(r.r) << 24 | uint32_t(r.g) << 16 | uint32_t(r.b) << 8 | r.a,
            r.smooth};
    auto it = copies_.find(key);
    // A copy that could not be made is stored too, with empty pixels, so the attempt is not
    // repeated on every draw while the entry lives. Rehashing an unordered_map does not move its
    // elements, so references handed out earlier stay valid.
    if (it == copies_.end()) it = copies_.emplace(key, Entry{Make(source, r, key), 0}).first;
    it->second.lastFrame = frame_;
    return it->second.copy;
}

PreparedCopy PreparedCopies::Make(const CopySource& source, const CopyRequest& r, const Key& key) {
    PreparedCopy copy;
    if (!source.texture || key.w < 1 || key.h < 1) return copy;
    ++made_;
    // A turned copy holds the whole turned rectangle with a margin: its bounding box, centred.
    int width = key.w, height = key.h;
    // A 100 x 40 picture at 30 degrees spans 106.6 x 84.6, so the copy is 111 x 89 with the
    // margin, and its origin is (5, 24).
    if (key.milli != 0) {
        const double rad = r.degrees * std::numbers::pi / 180;
        const double c = std::fabs(std::cos(rad)), s = std::fabs(std::sin(rad));
        width = int(std::ceil(r.w * c + r.h * s)) + 4;
        height = int(std::ceil(r.w * s + r.h * c)) + 4;
        copy.originX = (width - key.w) / 2;
        copy.originY = (height - key.h) / 2;
    }
    SDL_Texture* scratch = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!scratch) return copy;
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, scratch);
    {
        // Ends with the inner scope, once the draw call has been queued with the altered state.
        SavedState saved(source.texture);
        // Without blending the copy takes the source's pixels as the renderer samples them, the tint
        // multiplied in, alpha included; drawing the copy with blending then does the rest.
        SDL_SetTextureBlendMode(source.texture, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(source.texture, r.smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        SDL_SetTextureColorMod(source.texture, r.r, r.g, r.b);
        SDL_SetTextureAlphaMod(source.texture, r.a);
        const SDL_Rect src{r.x, r.y, r.width, r.height};
        if (key.milli == 0) {
            const SDL_FRect dst{0, 0, float(key.w), float(key.h)};
            SDL_RenderCopyF(renderer_, source.texture, &src, &dst);
        } else {
            // The turned picture leaves the corners of the scratch texture uncovered, and a new
            // target texture has undefined content, so it is cleared to transparent first.
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
            SDL_RenderClear(renderer_);
            const SDL_FRect dst{float(copy.originX), float(copy.originY), r.w, r.h};
            SDL_RenderCopyExF(renderer_, source.texture, &src, &dst, r.degrees, nullptr, SDL_FLIP_NONE);
        }
    }
    copy.pixels.resize(size_t(width) * size_t(height));
    // Reads from the current render target, so it must run before the previous target is put back.
    // The pitch is width * 4, which packs the rows without gaps.
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, copy.pixels.data(), width * 4) != 0)
        copy.pixels.clear();
    SDL_SetRenderTarget(renderer_, previous);
    SDL_DestroyTexture(scratch);
    if (copy.pixels.empty()) return copy;
    copy.width = width;
    copy.height = height;
    // A turned copy has clear corners and a tint alpha below 255 makes all of it see-through, so
    // neither may take the memcpy path in Draw.
    copy.opaque = source.opaque && key.milli == 0 && r.a == 255;
    if (!copy.opaque) PremultiplyAlpha(copy.pixels.data(), copy.pixels.size());
    copy.rows.resize(size_t(height));
    for (int y = 0; y < height; ++y) {
        const uint32_t* row = copy.pixels.data() + size_t(y) * size_t(width);
        // The span is half open: a row of clear, clear, solid, clear, solid, clear gives {2, 5},
        // and a fully clear row gives {width, width}, which Draw skips. Testing for 0 relies on
        // the premultiplication above, which turns a pixel such as 0x00ffffff into 0.
        int first = 0, last = width;
        if (!copy.opaque) {
            while (first < width && row[first] == 0) ++first;
            while (last > first && row[last - 1] == 0) --last;
        }
        copy.rows[size_t(y)] = {first, last};
    }
    return copy;
}

void PreparedCopies::Draw(const PreparedCopy& copy, float x, float y) {
    if (copy.pixels.empty() || !target_) return;
    // The pixels are written behind the renderer's back, so the commands it has queued must reach
    // the surface first or they would land on top of this copy.
    SDL_RenderFlush(renderer_);
    SDL_Rect view, clip;
    SDL_RenderGetViewport(renderer_, &view);
    SDL_RenderGetClipRect(renderer_, &clip);
    // SDL keeps the clip rectangle relative to the viewport, while the writes below use surface
    // coordinates: a clip at x 5 in a viewport at x 10 starts at 15.
    if (SDL_RenderIsClipEnabled(renderer_)) {
        clip.x += view.x;
        clip.y += view.y;
        SDL_IntersectRect(&view, &clip, &clip);
    } else {
        clip = view;
    }
    const SDL_Rect bounds{0, 0, target_->w, target_->h};
    // This keeps the row loop inside the surface's memory, even where the viewport reaches beyond
    // it.
    SDL_IntersectRect(&clip, &bounds, &clip);
    // The renderer truncates a rectangle's corner to whole pixels; the copy lands where the picture would.
    const SDL_Rect at{int(x) - copy.originX, int(y) - copy.originY, copy.width, copy.height};
    SDL_Rect shown;
    if (!SDL_IntersectRect(&at, &clip, &shown)) return;
    if (SDL_MUSTLOCK(target_)) SDL_LockSurface(target_);
    for (int row = shown.y; row < shown.y + shown.h; ++row) {
        const auto [first, last] = copy.rows[size_t(row - at.y)];
        // Both the visible rectangle and the row's own span limit the run. Subtracting at.x from
        // x0 below then gives the matching column in the copy.
        const int x0 = std::max(shown.x, at.x + first), x1 = std::min(shown.x + shown.w, at.x + last);
        if (x0 >= x1) continue;
        auto* dst = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(target_->pixels) + size_t(row) * size_t(target_->pitch)) + x0;
        const uint32_t* src = copy.pixels.data() + size_t(row - at.y) * size_t(copy.width) + size_t(x0 - at.x);
        if (copy.opaque) std::memcpy(dst, src, size_t(x1 - x0) * 4);
        else BlendPremultiplied(dst, src, size_t(x1 - x0));
    }
    if (SDL_MUSTLOCK(target_)) SDL_UnlockSurface(target_);
}

void PreparedCopies::EndFrame() {
    ++frame_;
    // An entry last fetched in frame 10 survives while frame_ is at most 13 and goes when it
    // reaches 14, at the fourth EndFrame after its use.
    std::erase_if(copies_, [this](const auto& kv) { return kv.second.lastFrame < frame_ - kKeepFrames; });
}

}  // namespace platform::sdl
