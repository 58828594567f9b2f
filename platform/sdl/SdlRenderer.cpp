#include "platform/sdl/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Debug.h"
#include "engine/ui/Graphic.h"
#include "platform/sdl/SdlLibraries.h"

namespace platform::sdl {

namespace {

Uint8 Byte(float v) { return Uint8(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }
SDL_Color ToSdl(const engine::Color& c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

// Twice the signed area of the quad: a zero-height fill would still blend a one-pixel line.
float Area(const SDL_FPoint (&p)[4]) {
    float a = 0;
    for (int i = 0; i < 4; ++i) a += p[i].x * p[(i + 1) % 4].y - p[(i + 1) % 4].x * p[i].y;
    return std::fabs(a) * 0.5f;
}

bool AxisAligned(const SDL_FPoint (&p)[4]) {
    constexpr float e = 0.01f;
    return std::fabs(p[0].x - p[1].x) < e && std::fabs(p[2].x - p[3].x) < e && std::fabs(p[1].y - p[2].y) < e &&
           std::fabs(p[0].y - p[3].y) < e;
}

// Corners lower-left, upper-left, upper-right, lower-right; uv in normalised texture coordinates.
void Geometry(SDL_Renderer* r, SDL_Texture* t, const SDL_FPoint (&p)[4], SDL_Color colour, float u0, float v0,
              float u1, float v1) {
    static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
    SDL_Vertex v[4] = {{p[0], colour, {u0, v1}}, {p[1], colour, {u0, v0}}, {p[2], colour, {u1, v0}},
                       {p[3], colour, {u1, v1}}};
    SDL_RenderGeometry(r, t, v, 4, kIndices, 6);
}

// The rectangle an unmirrored quad turned by any angle is: its centre, size and angle clockwise in
// degrees. False for any other quad.
struct Turned {
    float cx, cy, w, h;
    double degrees;
};
bool AsTurned(const SDL_FPoint (&p)[4], Turned& out) {
    const float ex = p[2].x - p[1].x, ey = p[2].y - p[1].y;  // along the top edge
    const float dx = p[0].x - p[1].x, dy = p[0].y - p[1].y;  // down the left edge
    const float w = std::hypot(ex, ey), h = std::hypot(dx, dy);
    if (w < 1 || h < 1) return false;
    const bool unmirrored = ex * dy - ey * dx > 0;
    const bool square = std::fabs(ex * dx + ey * dy) < 0.001f * w * h;
    const bool closed = std::fabs(p[0].x + ex - p[3].x) < 0.5f && std::fabs(p[0].y + ey - p[3].y) < 0.5f;
    if (!unmirrored || !square || !closed) return false;
    out = {(p[1].x + p[3].x) * 0.5f, (p[1].y + p[3].y) * 0.5f, w, h, std::atan2(ey, ex) * 180.0 / std::numbers::pi};
    return true;
}

// The pixels the renderer fills or copies for a rectangle: it truncates each of its four numbers.
SDL_Rect Truncated(const SDL_FRect& r) { return {int(r.x), int(r.y), int(r.w), int(r.h)}; }

// A picture blown up far past the screen is drawn by the renderer itself rather than copied whole.
constexpr float kLargestCopy = 4 * 1920 * 1080;

// An opaque picture drawn at full alpha covers what is under it: no blending to pay for.
SDL_BlendMode BlendFor(const CopySource& source, SDL_Color tint) {
    return source.opaque && tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}

// True when every pixel of an ARGB8888 surface has full alpha.
bool Opaque(SDL_Surface* s) {
    if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) return false;
    bool opaque = true;
    for (int y = 0; y < s->h && opaque; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if ((row[x] >> 24) != 0xff) {
                opaque = false;
                break;
            }
    }
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    return opaque;
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* target)
    : renderer_(renderer),
      text_(renderer),
      target_(target && target->format->format == SDL_PIXELFORMAT_ARGB8888 ? target : nullptr),
      copies_(renderer, target_),
      useCopies_(target_ != nullptr) {
    InitLibraries();
}

SdlRenderer::~SdlRenderer() {
    for (auto& [file, t] : textures_)
        if (t.texture) SDL_DestroyTexture(t.texture);
}

const SdlRenderer::Texture& SdlRenderer::TextureFor(const std::string& file) {
    auto it = textures_.find(file);
    if (it != textures_.end()) return it->second;
    Texture t;
    if (SDL_Surface* loaded = IMG_Load(file.c_str())) {
        // One pixel format for every texture: the software renderer then copies rows as they are
        // instead of converting each pixel on every draw.
        SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
        if (s) {
            t.texture = SDL_CreateTextureFromSurface(renderer_, s);
            t.width = s->w;
            t.height = s->h;
            t.opaque = Opaque(s);
            SDL_FreeSurface(s);
        }
    }
    if (t.texture) {
        t.id = NewCopySourceId();
        SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t.texture, SDL_ScaleModeLinear);
    } else {
        engine::Debug::LogError("cannot draw image {0}: {1}", file.empty() ? "(no file)" : file, IMG_GetError());
    }
    return textures_.emplace(file, t).first->second;
}

namespace {

// A smooth noise of the picture's own coordinates (0..1 each way), in 0..1: value noise on a 9-cell
// grid, with a finer octave so the burnt edge is ragged. The same for every picture and every run.
float DissolveNoise(float u, float v) {
    auto hash = [](int x, int y) {
        uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u;
        h = (h ^ (h >> 13)) * 1274126177u;
        return static_cast<float>((h ^ (h >> 16)) & 0xffff) / 65535.0f;
    };
    auto octave = [&](float x, float y) {
        const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
        float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
        fx = fx * fx * (3 - 2 * fx);
        fy = fy * fy * (3 - 2 * fy);
        const float a = hash(x0, y0), b = hash(x0 + 1, y0), c = hash(x0, y0 + 1), d = hash(x0 + 1, y0 + 1);
        return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
    };
    // Mixed octaves bunch around a half: spread them out so the picture burns at an even pace.
    const float n = octave(u * 9, v * 9) * 0.75f + octave(u * 31, v * 31) * 0.25f;
    return std::clamp((n - 0.5f) * 1.9f + 0.5f, 0.0f, 0.999f);
}

constexpr int kDissolveSteps = 48;
constexpr float kEmberBand = 0.08f;
constexpr int kMinDissolveSide = 96;  // a tiny picture is burnt at this size, so the edge still shows

}  // namespace

const SdlRenderer::Texture& SdlRenderer::DissolvedTexture(const std::string& file, float fadeAmount) {
    const int step = std::clamp(static_cast<int>(std::lround(fadeAmount * kDissolveSteps)), 0, kDissolveSteps);
    const std::string key = file + "#dissolve" + std::to_string(step);
    if (auto it = textures_.find(key); it != textures_.end()) return it->second;
    Texture t;
    SDL_Surface* loaded = IMG_Load(file.c_str());
    SDL_Surface* src = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    if (loaded) SDL_FreeSurface(loaded);
    if (src) {
        const int w = std::max(src->w, kMinDissolveSide), h = std::max(src->h, kMinDissolveSide);
        if (SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)) {
            // The threshold runs a band past 1 so that at 1 the whole picture is gone.
            const float threshold = static_cast<float>(step) / kDissolveSteps * (1 + kEmberBand);
            SDL_LockSurface(src);
            SDL_LockSurface(out);
            for (int y = 0; y < h; ++y) {
                const auto* in = static_cast<const uint32_t*>(src->pixels) + (y * src->h / h) * (src->pitch / 4);
                auto* row = static_cast<uint32_t*>(out->pixels) + y * (out->pitch / 4);
                for (int x = 0; x < w; ++x) {
                    uint32_t p = in[x * src->w / w];
                    const float n = DissolveNoise((static_cast<float>(x) + 0.5f) / w, (static_cast<float>(y) + 0.5f) / h);
                    if (n < threshold - kEmberBand) {
                        p = 0;
                    } else if (n < threshold) {
                        // The burning edge: ember on the picture's own alpha.
                        p = (p & 0xff000000u) | 0x00e0642du;
                    }
                    row[x] = p;
                }
            }
            SDL_UnlockSurface(out);
            SDL_UnlockSurface(src);
            t.texture = SDL_CreateTextureFromSurface(renderer_, out);
            t.width = w;
            t.height = h;
            SDL_FreeSurface(out);
        }
        SDL_FreeSurface(src);
    }
    if (t.texture) {
        t.id = NewCopySourceId();
        SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t.texture, SDL_ScaleModeLinear);
    }
    return textures_.emplace(key, t).first->second;
}

void SdlRenderer::Draw(const engine::RenderList& list) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    box_ = Letterbox::Fit(w, h);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    // Each full-screen fill costs as much as a large picture in software: the bars are cleared only
    // where there are any, the canvas only when its first picture does not hide it.
    const engine::Rect v = box_.Viewport();
    const SDL_FRect canvas{v.x, v.y, v.width, v.height};
    const SDL_Rect filled = Truncated(canvas);
    if (filled.x > 0 || filled.y > 0 || filled.x + filled.w < w || filled.y + filled.h < h) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }
    if (list.commands.empty() || !HidesCanvas(list.commands.front(), filled)) {
        SDL_Color clear = ToSdl(list.clearColor);
        SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
        SDL_RenderFillRectF(renderer_, &canvas);
    }

    for (const engine::DrawCommand& c : list.commands) {
        if (c.color.a <= 0.002f || !SetClip(c)) continue;
        switch (c.kind) {
            case engine::DrawKind::Quad: DrawQuad(c); break;
            case engine::DrawKind::Text: DrawText(c); break;
            case engine::DrawKind::Line: DrawLine(c); break;
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    text_.EndFrame();
    copies_.EndFrame();
}

bool SdlRenderer::HidesCanvas(const engine::DrawCommand& c, const SDL_Rect& canvas) {
    if (c.kind != engine::DrawKind::Quad || !c.sprite || c.clipped || c.fadeAmount > 0 || Byte(c.color.a) != 255)
        return false;
    SDL_FPoint p[4];
    for (int i = 0; i < 4; ++i) {
        engine::Vector2 w = box_.CanvasToWindow(c.corners[i]);
        p[i] = {w.x, w.y};
    }
    if (!AxisAligned(p) || !(p[2].x > p[0].x && p[0].y > p[1].y)) return false;
    const SDL_Rect r = Truncated({p[0].x, p[1].y, p[2].x - p[0].x, p[0].y - p[1].y});
    if (r.x > canvas.x || r.y > canvas.y || r.x + r.w < canvas.x + canvas.w || r.y + r.h < canvas.y + canvas.h)
        return false;
    const Texture& t = TextureFor(c.sprite->file);
    return t.texture && t.opaque;
}

bool SdlRenderer::SetClip(const engine::DrawCommand& c) {
    engine::Rect v = box_.Viewport();
    float x0 = v.x, y0 = v.y, x1 = v.x + v.width, y1 = v.y + v.height;
    if (c.clipped) {
        engine::Rect r = box_.CanvasRectToWindow(c.clip);
        x0 = std::max(x0, r.x);
        y0 = std::max(y0, r.y);
        x1 = std::min(x1, r.x + r.width);
        y1 = std::min(y1, r.y + r.height);
    }
    SDL_Rect rect{int(std::lround(x0)), int(std::lround(y0)), int(std::lround(x1)) - int(std::lround(x0)),
                  int(std::lround(y1)) - int(std::lround(y0))};
    if (rect.w <= 0 || rect.h <= 0) return false;
    SDL_RenderSetClipRect(renderer_, &rect);
    return true;
}

void SdlRenderer::DrawQuad(const engine::DrawCommand& c) {
    if (c.fadeAmount >= 1) return;
    SDL_FPoint p[4];
    for (int i = 0; i < 4; ++i) {
        engine::Vector2 w = box_.CanvasToWindow(c.corners[i]);
        p[i] = {w.x, w.y};
    }
    if (Area(p) < 0.25f) return;
    engine::Color tint = c.color;
    // A picture dissolves through its noise; a plain colour has none and fades.
    if (!c.sprite) tint.a *= 1 - std::clamp(c.fadeAmount, 0.f, 1.f);
    SDL_Color colour = ToSdl(tint);

    if (!c.sprite) {
        if (AxisAligned(p)) {
            SDL_FRect r{std::min(p[0].x, p[2].x), std::min(p[1].y, p[0].y), std::fabs(p[2].x - p[0].x),
                        std::fabs(p[0].y - p[1].y)};
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(renderer_, colour.r, colour.g, colour.b, colour.a);
            SDL_RenderFillRectF(renderer_, &r);
        } else {
            Geometry(renderer_, nullptr, p, colour, 0, 0, 1, 1);
        }
        return;
    }
    const Texture& whole = TextureFor(c.sprite->file);
    if (!whole.texture) {
        DrawPlaceholder(c);
        return;
    }
    const Texture& t = c.fadeAmount > 0 ? DissolvedTexture(c.sprite->file, c.fadeAmount) : whole;
    if (!t.texture) return;
    engine::Rect uv = c.uv.width > 0 && c.uv.height > 0 ? c.uv : engine::Rect{0, 0, float(whole.width), float(whole.height)};
    if (&t != &whole) {  // a dissolved copy may be drawn larger than the picture: its uv follows
        const float sx = float(t.width) / float(whole.width), sy = float(t.height) / float(whole.height);
        uv = {uv.x * sx, uv.y * sy, uv.width * sx, uv.height * sy};
    }
    float u0 = uv.x / t.width, v0 = uv.y / t.height, u1 = (uv.x + uv.width) / t.width, v1 = (uv.y + uv.height) / t.height;
    // An upright quad goes through the renderer's copy path, much cheaper than triangles in software.
    const CopySource source{t.texture, t.id, t.opaque};
    const SDL_Rect src{int(std::lround(uv.x)), int(std::lround(uv.y)), int(std::lround(uv.width)), int(std::lround(uv.height))};
    if (AxisAligned(p) && p[2].x > p[0].x && p[0].y > p[1].y) {
        CopyUpright(source, src, {p[0].x, p[1].y, p[2].x - p[0].x, p[0].y - p[1].y}, colour);
    } else if (!CopyTurned(source, src, p, colour)) {
        SDL_SetTextureBlendMode(t.texture, BlendFor(source, colour));
        SDL_SetTextureColorMod(t.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(t.texture, 255);
        Geometry(renderer_, t.texture, p, colour, u0, v0, u1, v1);
    }
    if (c.progress > 0) {
        float k = std::min(c.progress, 1.f);
        // The lower k of the quad: its lower corners stay, the upper ones come down.
        SDL_FPoint q[4] = {p[0], {p[0].x + (p[1].x - p[0].x) * k, p[0].y + (p[1].y - p[0].y) * k},
                           {p[3].x + (p[2].x - p[3].x) * k, p[3].y + (p[2].y - p[3].y) * k}, p[3]};
        SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_ADD);
        SDL_Color glow{90, 150, 200, Byte(tint.a * 0.8f)};
        float vTop = v1 - (v1 - v0) * k;
        if (AxisAligned(q) && q[2].x > q[0].x && q[0].y > q[1].y) {
            SDL_SetTextureColorMod(t.texture, glow.r, glow.g, glow.b);
            SDL_SetTextureAlphaMod(t.texture, glow.a);
            int srcTop = std::min(int(std::floor(vTop * t.height)), t.height - 1);
            int srcBottom = std::max(srcTop + 1, int(std::lround(v1 * t.height)));
            SDL_Rect src{int(std::lround(uv.x)), srcTop, int(std::lround(uv.width)), srcBottom - srcTop};
            SDL_FRect dst{q[0].x, q[1].y, q[2].x - q[0].x, q[0].y - q[1].y};
            SDL_RenderCopyF(renderer_, t.texture, &src, &dst);
        } else {
            SDL_SetTextureColorMod(t.texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(t.texture, 255);
            Geometry(renderer_, t.texture, q, glow, u0, vTop, u1, v1);
        }
        SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
    }
}

void SdlRenderer::CopyUpright(const CopySource& source, const SDL_Rect& src, const SDL_FRect& dst, SDL_Color tint) {
    // Even a picture drawn as it is goes through a copy in software: SDL's own copy of it writes past
    // the cache, and what is drawn over it next reads it back from memory.
    if (useCopies_ && dst.w * dst.h <= kLargestCopy) {
        const CopyRequest r{.x = src.x, .y = src.y, .width = src.w, .height = src.h, .w = dst.w, .h = dst.h,
                            .r = tint.r, .g = tint.g, .b = tint.b, .a = tint.a};
        copies_.Draw(copies_.Get(source, r), dst.x, dst.y);
        return;
    }
    SDL_SetTextureBlendMode(source.texture, BlendFor(source, tint));
    SDL_SetTextureColorMod(source.texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(source.texture, tint.a);
    SDL_RenderCopyF(renderer_, source.texture, &src, &dst);
}

bool SdlRenderer::CopyTurned(const CopySource& source, const SDL_Rect& src, const SDL_FPoint (&p)[4], SDL_Color tint) {
    Turned t;
    if (!AsTurned(p, t)) return false;
    // In software, nearby sizes and angles share one copy: 1/256 of a pixel (rounded down, so the
    // whole pixels the renderer truncates to stay the same), 1/1000 of a degree.
    if (useCopies_ && t.w * t.h <= kLargestCopy) {
        const float w = std::floor(t.w * 256) / 256, h = std::floor(t.h * 256) / 256;
        const double degrees = std::round(t.degrees * 1000) / 1000;
        if (degrees != 0) {
            const CopyRequest r{.x = src.x, .y = src.y, .width = src.w, .height = src.h, .w = w, .h = h,
                                .degrees = degrees, .smooth = false, .r = tint.r, .g = tint.g, .b = tint.b, .a = tint.a};
            copies_.Draw(copies_.Get(source, r), t.cx - t.w * 0.5f, t.cy - t.h * 0.5f);
            return true;
        }
    }
    // Nearest sampling: the renderer's rotated copy is several times cheaper than two triangles in
    // software, and samples the same way.
    const SDL_FRect dst{t.cx - t.w * 0.5f, t.cy - t.h * 0.5f, t.w, t.h};
    SDL_ScaleMode mode = SDL_ScaleModeLinear;
    SDL_GetTextureScaleMode(source.texture, &mode);
    SDL_SetTextureScaleMode(source.texture, SDL_ScaleModeNearest);
    SDL_SetTextureBlendMode(source.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(source.texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(source.texture, tint.a);
    const bool drawn = SDL_RenderCopyExF(renderer_, source.texture, &src, &dst, t.degrees, nullptr, SDL_FLIP_NONE) == 0;
    SDL_SetTextureScaleMode(source.texture, mode);
    return drawn;
}

void SdlRenderer::DrawPlaceholder(const engine::DrawCommand& c) {
    // Magenta with a dark cross: impossible to miss, and it keeps its place in the layout.
    SDL_FPoint p[4];
    for (int i = 0; i < 4; ++i) {
        engine::Vector2 w = box_.CanvasToWindow(c.corners[i]);
        p[i] = {w.x, w.y};
    }
    Geometry(renderer_, nullptr, p, SDL_Color{255, 0, 255, Byte(c.color.a)}, 0, 0, 1, 1);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, 40, 0, 40, Byte(c.color.a));
    SDL_RenderDrawLineF(renderer_, p[0].x, p[0].y, p[2].x, p[2].y);
    SDL_RenderDrawLineF(renderer_, p[1].x, p[1].y, p[3].x, p[3].y);
}

void SdlRenderer::DrawText(const engine::DrawCommand& c) {
    engine::Vector2 ll = c.corners[0], ul = c.corners[1], ur = c.corners[2];
    float rectW = (ur - ul).magnitude(), rectH = (ul - ll).magnitude();
    float stretch = c.textScale;
    if (rectW <= 0 || rectH <= 0 || !(stretch > 0)) return;
    // The text is laid out in the label's own rectangle and rendered at a few steps of its on-screen
    // scale, so a card growing or shrinking keeps its lines and re-renders its labels only a few times.
    float step = std::clamp(std::round(stretch * 8) / 8, 0.25f, 4.f);
    LabelRequest req;
    req.text = c.text;
    req.font = c.font.get();
    req.fontSize = c.fontSize;
    req.scale = box_.scale * step;
    req.color = c.color;
    req.width = rectW / stretch;
    req.height = rectH / stretch;
    req.alignment = c.alignment;
    req.wrap = c.wrap;
    req.richText = c.richText;
    req.lineSpacing = c.lineSpacing;
    req.bestFit = c.bestFit;
    req.minFontSize = c.minFontSize;
    const LabelTexture& label = text_.Get(req);
    if (label.missingFont) {
        DrawPlaceholder(c);
        return;
    }
    if (!label.texture) return;

    // Place the block inside the rectangle by the anchor, then map that local box through the
    // rectangle's (possibly rotated) corners.
    int anchor = int(c.alignment);
    float toCanvas = stretch / req.scale;
    float w = label.width * toCanvas, h = label.height * toCanvas;
    float left = (rectW - w) * ((anchor % 3) * 0.5f);
    float top = (rectH - h) * ((anchor / 3) * 0.5f);
    engine::Vector2 right = (ur - ul) / rectW, down = (ll - ul) / rectH;
    auto at = [&](float x, float y) {
        engine::Vector2 q = box_.CanvasToWindow(ul + right * x + down * y);
        return SDL_FPoint{q.x, q.y};
    };
    SDL_FPoint p[4] = {at(left, top + h), at(left, top), at(left + w, top), at(left + w, top + h)};
    const SDL_Color colour{255, 255, 255, Byte(c.color.a)};
    const CopySource source{label.texture, label.id, false};
    const SDL_Rect src{0, 0, label.width, label.height};
    if (AxisAligned(p) && p[2].x > p[0].x && p[0].y > p[1].y) {
        // At its rendered size, whole pixels keep the glyphs as sharp as they were rendered.
        SDL_FRect dst{std::round(p[1].x), std::round(p[1].y), float(label.width), float(label.height)};
        if (std::fabs(stretch - step) > 1e-3f) dst = {p[1].x, p[1].y, p[2].x - p[1].x, p[0].y - p[1].y};
        CopyUpright(source, src, dst, colour);
    } else if (!CopyTurned(source, src, p, colour)) {
        SDL_SetTextureBlendMode(label.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureAlphaMod(label.texture, 255);
        Geometry(renderer_, label.texture, p, colour, 0, 0, 1, 1);
    }
}

void SdlRenderer::DrawLine(const engine::DrawCommand& c) {
    if (c.points.size() < 2 || c.width <= 0) return;
    SDL_Color colour = ToSdl(c.color);
    float half = c.width * 0.5f;
    for (size_t i = 0; i + 1 < c.points.size(); ++i) {
        engine::Vector2 a = c.points[i], b = c.points[i + 1], d = b - a;
        float len = d.magnitude();
        if (len <= 0) continue;
        engine::Vector2 n{-d.y / len * half, d.x / len * half};
        engine::Vector2 corners[4] = {a - n, a + n, b + n, b - n};
        SDL_FPoint p[4];
        for (int k = 0; k < 4; ++k) {
            engine::Vector2 w = box_.CanvasToWindow(corners[k]);
            p[k] = {w.x, w.y};
        }
        Geometry(renderer_, nullptr, p, colour, 0, 0, 1, 1);
    }
}

}  // namespace platform::sdl
