#pragma once
// The windowed game: a resizable landscape window with the reference canvas letterboxed in it, the
// frame loop stepping the world in fixed frames of 1/60 s over the real time that passed (so a run
// played by hand is the same sequence of frames as a headless one), drawing each frame's render list,
// and the window's events as input. F11 toggles fullscreen. While the window is open it is the
// game's clipboard.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/render/RenderList.h"
#include "platform/sdl/Letterbox.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {
class World;
}

namespace platform::sdl {

class SdlRenderer;
class SdlInput;

// Without a display SDL is told to use its offscreen video driver (or dummy), so the game still runs,
// unseen, on a server. Returns the driver chosen, or nullptr when SDL may pick its own.
const char* PrepareVideoDriver();

struct WindowOptions {
    int width = 1280, height = 720;
    bool fullscreen = false;
};

class SdlHost {
public:
    SdlHost();
    ~SdlHost();
    SdlHost(const SdlHost&) = delete;
    SdlHost& operator=(const SdlHost&) = delete;

    // false (and an error in the log) if no window could be made.
    bool Open(const WindowOptions& options = {});
    // Fills the frame's render list; without one the window shows the clear colour.
    std::function<void(engine::RenderList&)> buildRenderList;
    // Called after every stepped frame; false ends the run there.
    std::function<bool()> afterFrame;
    // Runs until the window closes, the game quits, or maxSeconds of game-clock time have passed
    // (< 0: no limit); returns the frames stepped.
    int64_t Run(engine::World& world, double maxSeconds = -1);

    void ToggleFullscreen();
    bool vsync() const { return vsync_; }

    // What the frames of the last Run cost: stepping, building and drawing, without the wait for the
    // next frame. For the closing note of a played session.
    struct FrameStats {
        int64_t frames = 0;
        double meanMs = 0, slowestMs = 0;
    };
    FrameStats frameStats() const;
    // F12 saves the window's frame as "tickdeck-window-<n>.png" in this folder (empty: the working one).
    std::string screenshotDir;

private:
    void UpdateLayout();
    void SaveWindowShot();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlRenderer> draw_;
    std::unique_ptr<SdlInput> input_;
    Letterbox windowBox_;
    engine::RenderList list_;
    bool vsync_ = false;
    bool shotAsked_ = false;
    int shots_ = 0;
    int64_t statFrames_ = 0;
    double behind_ = 0;  // real time not yet stepped
    double workSeconds_ = 0, slowestSeconds_ = 0;
    bool videoStarted_ = false;
};

}  // namespace platform::sdl
