/*
 * Owns the SDL window and renderer and drives the game from them. Open must succeed before Run,
 * since it creates the renderer, the drawing and input objects and the first layout. Each pass of
 * Run polls events, steps the world as many fixed frames as real time calls for, builds and draws
 * one render list, and presents it. UpdateLayout keeps the letterbox used for input and the canvas
 * size used for drawing in step with the window. What Open managed to create before a failure is
 * released by the destructor.
 */
#include "platform/sdl/SdlHost.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>

#include "engine/core/Debug.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "platform/sdl/PngWriter.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlLibraries.h"
#include "platform/sdl/SdlRenderer.h"

namespace platform::sdl {

namespace {
// Serves both as the fixed step given to the world and as the shortest time for one pass of the
// loop without vsync.
constexpr double kFrameCap = 1.0 / 60.0;
// Fixed frames stepped for one drawn frame at most: a stall (a drag of the window) drops the time
// beyond them rather than fast-forwarding the game.
constexpr int kMostFramesADraw = 4;
}  // namespace

// An explicit SDL_VIDEODRIVER wins, and an empty variable counts as unset. SDL reads the variable
// when video starts, so this has to run before SDL_InitSubSystem.
const char* PrepareVideoDriver() {
    const char* set = std::getenv("SDL_VIDEODRIVER");
    if (set && *set) return set;
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if ((x && *x) || (wayland && *wayland)) return nullptr;
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    return "offscreen";
}

SdlHost::SdlHost() = default;

// Tears down in reverse order of creation: the drawing object while its renderer still exists, the
// renderer before its window, and video last. The clipboard hooks go first because they call into
// SDL. Each step checks its own member, so a host that was never opened, or only partly, is
// handled too.
SdlHost::~SdlHost() {
    if (window_) {
        engine::Clipboard::setText = nullptr;
        engine::Clipboard::getText = nullptr;
    }
    draw_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool SdlHost::Open(const WindowOptions& o) {
    InitLibraries();
    const char* driver = PrepareVideoDriver();
    if (driver && std::string_view(driver) == "offscreen")
        engine::Debug::LogWarning("no display: the window is drawn offscreen (SDL_VIDEODRIVER=offscreen)");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    // Keeps SDL from also reporting mouse input as touches, which would make one click arrive both
    // as a button and as a finger.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        // Copied now because the second attempt may overwrite SDL's error text, and the log
        // reports both.
        std::string first = SDL_GetError();
        // The offscreen driver needs EGL; the dummy one needs nothing.
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            engine::Debug::LogError("no video: {0}; {1}", first, SDL_GetError());
            return false;
        }
    }
    videoStarted_ = true;
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (o.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window_ = SDL_CreateWindow("tickdeck", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height, flags);
    if (!window_) {
        engine::Debug::LogError("no window: {0}", SDL_GetError());
        return false;
    }
    SDL_SetWindowMinimumSize(window_, 480, 270);
    // Offscreen, a vsync'd present waits on nothing real and takes whole frames; the cap paces it instead.
    const char* video = SDL_GetCurrentVideoDriver();
    bool unseen = video && (std::string_view(video) == "offscreen" || std::string_view(video) == "dummy");
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | (unseen ? 0 : SDL_RENDERER_PRESENTVSYNC));
    // The fallback does not ask for vsync, so vsync_ is read back from the renderer that was
    // really created; Run paces itself by it.
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        engine::Debug::LogError("no renderer: {0}", SDL_GetError());
        return false;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    engine::Debug::Log("window {0}x{1}, renderer {2}{3}", o.width, o.height, info.name ? info.name : "?",
                       vsync_ ? " with vsync" : ", 60 fps cap");
    draw_ = std::make_unique<SdlRenderer>(renderer_);
    input_ = std::make_unique<SdlInput>();
    engine::Clipboard::setText = [](const std::string& text) { SDL_SetClipboardText(text.c_str()); };
    engine::Clipboard::getText = [] {
        // SDL allocates this text and the caller must free it, so it is copied into the string
        // first.
        char* held = SDL_GetClipboardText();
        std::string text = held ? held : "";
        SDL_free(held);
        return text;
    };
    UpdateLayout();
    return true;
}

// Two sizes are needed: mouse positions come in window units, while drawing is in output pixels.
// On a high-DPI display a 1280 x 720 window may have a 2560 x 1440 output; windowBox_ is then
// fitted to the first and the canvas to the second.
void SdlHost::UpdateLayout() {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    windowBox_ = Letterbox::Fit(w, h);
    int pw = 0, ph = 0;
    SDL_GetRendererOutputSize(renderer_, &pw, &ph);
    engine::Canvas::screenSize = {float(pw), float(ph)};
    engine::Canvas::scaleFactor = Letterbox::Fit(pw, ph).scale;
}

void SdlHost::ToggleFullscreen() {
    bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    // Refreshes the layout at once instead of waiting for the size event.
    UpdateLayout();
}

// Averages over drawn passes, not stepped frames: 0.5 s of work in 100 passes is 5 ms. Before the
// first pass the mean stays 0, which avoids a division by zero.
SdlHost::FrameStats SdlHost::frameStats() const {
    FrameStats s;
    s.frames = statFrames_;
    if (statFrames_ > 0) s.meanMs = workSeconds_ / double(statFrames_) * 1000.0;
    s.slowestMs = slowestSeconds_ * 1000.0;
    return s;
}

void SdlHost::SaveWindowShot() {
    // Cleared before anything can fail, so a failed shot is not retried on every pass.
    shotAsked_ = false;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!shot) return;
    // The counter starts at 1 for each host and rises even if writing fails. WritePng replaces an
    // existing file of the same name.
    const std::string name = (screenshotDir.empty() ? std::string() : screenshotDir + "/") + "tickdeck-window-" +
                             std::to_string(++shots_) + ".png";
    std::string error;
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) != 0)
        error = SDL_GetError();
    if (error.empty() && WritePng(shot, name, error))
        engine::Debug::Log("saved the window as {0}", name);
    else
        engine::Debug::LogError("cannot save the window as {0}: {1}", name, error);
    SDL_FreeSurface(shot);
}

int64_t SdlHost::Run(engine::World& world, double maxSeconds) {
    if (!renderer_) return 0;
    statFrames_ = 0;
    workSeconds_ = slowestSeconds_ = 0;
    behind_ = 0;
    const double ticks = double(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    int64_t frames = 0;
    bool open = true;
    while (open && !engine::Application::quitRequested()) {
        // The tolerance absorbs rounding: many added steps of 1/60 may end a hair below the limit,
        // which would otherwise cost one frame more.
        if (maxSeconds >= 0 && engine::Time::unscaledTimeAsDouble + 1e-9 >= maxSeconds) break;
        Uint64 start = SDL_GetPerformanceCounter();
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT) open = false;
            if (e.type == SDL_WINDOWEVENT &&
                (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED))
                UpdateLayout();
            if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11 && !e.key.repeat) ToggleFullscreen();
            if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F12 && !e.key.repeat) shotAsked_ = true;
            // Passed on after the layout update above, so a click that follows a resize in the
            // same batch is mapped with the new letterbox.
            input_->Handle(e, windowBox_);
        }
        // Closing the window ends the run without another step or draw.
        if (!open) break;
        // The first pass is given exactly one step. Later ones add the real time between pass
        // starts: 40 ms yields two steps and leaves about 6.7 ms for the next pass, and a pass
        // with too little time draws again without stepping.
        behind_ = frames == 0 ? kFrameCap : behind_ + double(start - last) / ticks;
        last = start;
        int stepped = 0;
        bool stop = false;
        while (behind_ + 1e-9 >= kFrameCap && stepped < kMostFramesADraw && !stop) {
            world.Step(kFrameCap);
            behind_ -= kFrameCap;
            ++frames;
            ++stepped;
            // Tested after each step, not once per pass, so catching up cannot run past the time
            // limit or a quit request. The last stepped frame is still drawn and presented below.
            stop = (afterFrame && !afterFrame()) || engine::Application::quitRequested() ||
                   (maxSeconds >= 0 && engine::Time::unscaledTimeAsDouble + 1e-9 >= maxSeconds);
        }
        // After a 500 ms stall four steps are taken, and the remaining 433 ms are cut to a single
        // step.
        if (stepped == kMostFramesADraw) behind_ = std::min(behind_, kFrameCap);
        if (stop) open = false;
        list_.Clear();
        if (buildRenderList) buildRenderList(list_);
        draw_->Draw(list_);
        // Must come before the present, after which the back buffer's content is no longer
        // defined.
        if (shotAsked_) SaveWindowShot();
        SDL_RenderPresent(renderer_);
        const double spent = double(SDL_GetPerformanceCounter() - start) / ticks;
        ++statFrames_;
        workSeconds_ += spent;
        slowestSeconds_ = std::max(slowestSeconds_, spent);
        // With 4.5 ms spent, the delay is 12 ms, since the fraction is dropped. Oversleeping does
        // not slow the game, because the next pass measures the real time and adds it to behind_.
        if (!vsync_ && spent < kFrameCap) SDL_Delay(Uint32((kFrameCap - spent) * 1000.0));
    }
    return frames;
}

}  // namespace platform::sdl
