#pragma once
// Keys and the pointer as the game reads them. The host queues what happened since the last frame;
// the world applies the queue at the start of each frame, so "down" and "up" last exactly one frame.
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class KeyCode {
    None, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Space, Return, Escape, Backspace, Tab, LeftArrow, RightArrow, UpArrow, DownArrow, F11,
    Mouse0, Mouse1, Mouse2,
};

// One thing the host queued for a frame: a key or button going down or up, the pointer moving to a
// point, or the pointer leaving the screen.
struct InputEvent {
    KeyCode key = KeyCode::None;
    bool down = false;
    bool isMove = false;
    Vector2 pos;
    bool gone = false;
};

// All a frame's input, as it is about to be applied.
struct FrameInput {
    std::vector<InputEvent> events;
    Vector2 scroll;
    std::string text;
};

class Input {
public:
    static bool GetKey(KeyCode k);
    static bool GetKeyDown(KeyCode k);
    static bool GetKeyUp(KeyCode k);
    static bool GetMouseButton(int button) { return GetKey(MouseKey(button)); }
    static bool GetMouseButtonDown(int button) { return GetKeyDown(MouseKey(button)); }
    static bool GetMouseButtonUp(int button) { return GetKeyUp(MouseKey(button)); }
    static inline Vector3 mousePosition;  // canvas pixels, origin bottom-left
    // False until the pointer first shows itself (a move, or a touch), and once a touch has lifted (a
    // finger is no pointer that rests anywhere), until the pointer moves again: nothing is hovered
    // meanwhile, and mousePosition is only where it was last.
    static inline bool pointerPresent = false;
    static inline Vector2 mouseScrollDelta;  // wheel notches this frame; y > 0 when turned away from the user
    static inline std::string inputString;   // text typed this frame (UTF-8)

    // --- host side ---
    static void QueueKey(KeyCode k, bool down);
    static void QueuePointer(Vector2 position);
    // The pointer leaves the screen after this frame's presses and releases (a lifted finger).
    static void QueuePointerGone();
    static void QueueScroll(Vector2 notches);
    static void QueueText(std::string_view utf8);
    static void BeginFrame();  // called by the world
    static void Reset();
    // Sees each frame's input before it is applied, and may change it: a run's recorder reads it, a
    // replay puts the recorded input in the place of what the host queued. Reset leaves it in place.
    static inline std::function<void(FrameInput&)> frameHook;

private:
    static KeyCode MouseKey(int button) {
        switch (button) {
            case 0: return KeyCode::Mouse0;
            case 1: return KeyCode::Mouse1;
            case 2: return KeyCode::Mouse2;
            default: return KeyCode::None;
        }
    }
    static inline FrameInput pending_;  // what the host queued for the next frame
    static inline std::set<KeyCode> held_, down_, up_;
};

enum class CursorLockMode { None, Locked, Confined };

struct Cursor {
    static inline bool visible = true;
    static inline CursorLockMode lockState = CursorLockMode::None;
};

// The system clipboard. The window puts the system's own in place; without one a stand-in keeps the
// text (which the tests read back).
struct Clipboard {
    static inline std::function<void(const std::string&)> setText;
    static inline std::function<std::string()> getText;
    static inline std::string standIn;
    static void SetText(const std::string& text) {
        if (setText) setText(text);
        else standIn = text;
    }
    static std::string GetText() { return getText ? getText() : standIn; }
};

class Application {
public:
    static void Quit() { quitRequested_ = true; }
    static bool quitRequested() { return quitRequested_; }
    static void ResetQuit() { quitRequested_ = false; }

private:
    static inline bool quitRequested_ = false;
};

}  // namespace engine
