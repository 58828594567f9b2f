#pragma once
// Window events into engine::Input: the mouse and the first finger on the screen become the pointer
// (canvas pixels, letterbox aware) and button 0; keys map to KeyCode.
#include <cstdint>

#include "engine/core/Input.h"
#include "platform/sdl/Letterbox.h"

union SDL_Event;

namespace platform::sdl {

// What the window reported, without SDL's types: mouse in window pixels, fingers in 0..1 of the window.
struct WindowInput {
    enum Kind { MouseMove, MouseDown, MouseUp, FingerDown, FingerMove, FingerUp, KeyDown, KeyUp, Other } kind = Other;
    float x = 0, y = 0;
    int button = 0;           // 0 left, 1 right, 2 middle
    int64_t finger = 0;
    bool fromTouch = false;   // SDL's mouse copy of a touch
    int32_t keycode = 0;      // SDL keycode
    bool repeat = false;      // a held key's auto-repeat
};

class SdlInput {
public:
    // window: the letterbox of the window's own coordinates (mouse events use them; they may differ
    // from the renderer's output pixels on a high-density screen).
    void Handle(const SDL_Event& e, const Letterbox& window);
    void Apply(const WindowInput& e, const Letterbox& window);

    static engine::KeyCode MapKey(int32_t sdlKeycode);

private:
    int64_t finger_ = -1;  // the finger that drives the pointer, or -1
};

}  // namespace platform::sdl
