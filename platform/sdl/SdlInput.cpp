/*
 * Turns SDL events into the engine's queued input. Handle reduces an event to a WindowInput, or
 * queues typed and pasted text directly, and Apply maps positions through the letterbox and queues
 * pointer moves and key changes. Touch is played as the left mouse button: finger_ remembers the
 * one finger that holds it, and mouse events that SDL synthesizes from touches are dropped. Keys
 * without a mapping are ignored.
 */
#include "platform/sdl/SdlInput.h"

#include <SDL.h>

#include <cmath>

namespace platform::sdl {

engine::KeyCode SdlInput::MapKey(int32_t k) {
    using engine::KeyCode;
    // SDL's letter and digit codes are their ASCII values, so 'c' is 2 past 'a' and becomes
    // KeyCode::A + 2. This needs the letters and the digits to be consecutive in KeyCode as well.
    if (k >= SDLK_a && k <= SDLK_z) return KeyCode(int(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return KeyCode(int(KeyCode::Alpha0) + (k - SDLK_0));
    switch (k) {
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_RETURN: case SDLK_KP_ENTER: return KeyCode::Return;
        // SDLK_AC_BACK is the back button on Android, which thus acts as Escape.
        case SDLK_ESCAPE: case SDLK_AC_BACK: return KeyCode::Escape;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_F11: return KeyCode::F11;
        default: return KeyCode::None;
    }
}

void SdlInput::Handle(const SDL_Event& e, const Letterbox& window) {
    WindowInput in;
    switch (e.type) {
        case SDL_MOUSEMOTION:
            in = {WindowInput::MouseMove, float(e.motion.x), float(e.motion.y)};
            in.fromTouch = e.motion.which == SDL_TOUCH_MOUSEID;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            in = {e.type == SDL_MOUSEBUTTONDOWN ? WindowInput::MouseDown : WindowInput::MouseUp, float(e.button.x),
                  float(e.button.y)};
            // Other buttons, such as the side ones, become -1, which Apply discards before it
            // indexes its table.
            in.button = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1
                        : e.button.button == SDL_BUTTON_MIDDLE ? 2 : -1;
            in.fromTouch = e.button.which == SDL_TOUCH_MOUSEID;
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            in = {e.type == SDL_FINGERDOWN ? WindowInput::FingerDown
                  : e.type == SDL_FINGERUP ? WindowInput::FingerUp : WindowInput::FingerMove,
                  e.tfinger.x, e.tfinger.y};
            // Finger positions are fractions of the window from 0 to 1, unlike mouse positions;
            // Apply scales them.
            in.finger = e.tfinger.fingerId;
            break;
        case SDL_TEXTINPUT:
            engine::Input::QueueText(e.text.text);
            return;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Ctrl+V (Cmd+V) pastes the clipboard as typed text, for the codes the game shares.
            if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_v && (e.key.keysym.mod & (KMOD_CTRL | KMOD_GUI))) {
                if (char* pasted = SDL_GetClipboardText()) {
                    engine::Input::QueueText(pasted);
                    SDL_free(pasted);
                }
                return;
            }
            in.kind = e.type == SDL_KEYDOWN ? WindowInput::KeyDown : WindowInput::KeyUp;
            in.keycode = e.key.keysym.sym;
            in.repeat = e.key.repeat != 0;
            break;
        default: return;
    }
    Apply(in, window);
}

// Queues in an order that matters: the position goes in ahead of the button change, so a press or
// release takes effect where it happened and not at the previous pointer position.
void SdlInput::Apply(const WindowInput& e, const Letterbox& window) {
    using engine::Input;
    using engine::KeyCode;
    // Canvas positions on a grid of 1/8 pixel, finer than any finger, which a run's share code writes
    // in a few bits a move.
    auto pointer = [&](float x, float y) {
        // For example, a canvas x of 100.3 becomes 802.4 eighths, rounds to 802 and is queued as
        // 100.25.
        const engine::Vector2 at = window.WindowToCanvas({x, y});
        Input::QueuePointer({std::round(at.x * 8) / 8, std::round(at.y * 8) / 8});
    };
    // A finger at 0.5 across a 1280 wide window is at 640, the window units that WindowToCanvas is
    // given for the mouse as well.
    auto finger = [&] { pointer(e.x * float(window.windowWidth), e.y * float(window.windowHeight)); };
    constexpr KeyCode kButtons[] = {KeyCode::Mouse0, KeyCode::Mouse1, KeyCode::Mouse2};
    switch (e.kind) {
        case WindowInput::MouseMove:
            if (!e.fromTouch) pointer(e.x, e.y);
            break;
        case WindowInput::MouseDown:
        case WindowInput::MouseUp:
            // Touches arrive as finger events; their mouse copies would press twice.
            if (e.fromTouch || e.button < 0 || e.button > 2) break;
            pointer(e.x, e.y);
            Input::QueueKey(kButtons[e.button], e.kind == WindowInput::MouseDown);
            break;
        case WindowInput::FingerDown:
            if (finger_ >= 0) break;  // a second finger does not move the pointer
            // From here until this finger lifts, the others can neither move the pointer nor press
            // or release the button. A value of -1 means that none is held.
            finger_ = e.finger;
            finger();
            Input::QueueKey(KeyCode::Mouse0, true);
            break;
        case WindowInput::FingerMove:
            if (e.finger == finger_) finger();
            break;
        case WindowInput::FingerUp:
            // Lifting another finger must not release the button that the first one still holds.
            if (e.finger != finger_) break;
            finger_ = -1;
            finger();
            Input::QueueKey(KeyCode::Mouse0, false);
            Input::QueuePointerGone();  // a lifted finger hovers over nothing
            break;
        case WindowInput::KeyDown:
        case WindowInput::KeyUp:
            // Auto-repeat is dropped, so a held key counts as one press until it is released.
            if (e.repeat) break;
            if (KeyCode k = MapKey(e.keycode); k != KeyCode::None) Input::QueueKey(k, e.kind == WindowInput::KeyDown);
            break;
        case WindowInput::Other: break;
    }
}

}  // namespace platform::sdl
