#pragma once
// Draws a render list with an SDL_Renderer: the canvas letterboxed into the renderer's output, sprites
// from textures cached per image file, flat quads, polylines as quads, labels through TextRenderer.
// Given the surface a software renderer draws into, pictures and labels go onto it from prepared
// copies (PreparedCopies.h) instead of through the renderer's own stretch, rotation and blend.
//
// Material parameters: "_FadeAmount" fades the sprite out (its alpha times 1 - amount); "_Progress"
// lays a pale ice-blue glow over the lower part of the sprite, up to that fraction of its height,
// which reads both as frost creeping up and as a filling ball.
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/RenderList.h"
#include "platform/sdl/Letterbox.h"
#include "platform/sdl/PreparedCopies.h"
#include "platform/sdl/SdlText.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;
struct SDL_FRect;
struct SDL_FPoint;
struct SDL_Color;
struct SDL_Surface;

namespace platform::sdl {

class SdlRenderer {
public:
    // `target`: the ARGB8888 surface a software renderer draws into, when it is known.
    explicit SdlRenderer(SDL_Renderer* renderer, SDL_Surface* target = nullptr);
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Clears the output (bars black, canvas in the list's clear colour) and draws every command.
    void Draw(const engine::RenderList& list);

    const Letterbox& letterbox() const { return box_; }
    TextRenderer& text() { return text_; }
    size_t cachedTextures() const { return textures_.size(); }
    PreparedCopies& copies() { return copies_; }
    // Off: every picture goes through the renderer itself (to compare the two ways).
    void UsePreparedCopies(bool on) { useCopies_ = on && target_; }

private:
    struct Texture {
        SDL_Texture* texture = nullptr;  // null: the file could not be read (drawn as a placeholder)
        int width = 0, height = 0;
        bool opaque = false;  // no pixel of the image is see-through
        uint64_t id = 0;      // for its prepared copies
    };
    const Texture& TextureFor(const std::string& file);
    // The picture burnt away where its noise lies under the dissolve amount, with an ember edge; one
    // texture per step of the amount (48 steps), made on first use.
    const Texture& DissolvedTexture(const std::string& file, float fadeAmount);
    void DrawQuad(const engine::DrawCommand& c);
    void DrawText(const engine::DrawCommand& c);
    void DrawLine(const engine::DrawCommand& c);
    void DrawPlaceholder(const engine::DrawCommand& c);
    // A texture's part on an upright rectangle of the output.
    void CopyUpright(const CopySource& source, const SDL_Rect& src, const SDL_FRect& dst, SDL_Color tint);
    // A texture's part on a turned, unmirrored rectangle; false (nothing drawn) for any other quad.
    bool CopyTurned(const CopySource& source, const SDL_Rect& src, const SDL_FPoint (&p)[4], SDL_Color tint);
    bool SetClip(const engine::DrawCommand& c);  // false: nothing of it can show
    // True when the command is an opaque picture over all of the canvas (its clear colour never shows).
    bool HidesCanvas(const engine::DrawCommand& c, const SDL_Rect& canvas);

    SDL_Renderer* renderer_;
    Letterbox box_;
    TextRenderer text_;
    std::unordered_map<std::string, Texture> textures_;
    SDL_Surface* target_;
    PreparedCopies copies_;
    bool useCopies_ = false;
};

}  // namespace platform::sdl
