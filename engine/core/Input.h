#pragma once
// Keys and the pointer as the game reads them. The host queues what happened since the last frame;
// the world applies the queue at the start of each frame, so "down" and "up" last exactly one frame.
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

class Input {
public:
    static bool GetKey(KeyCode k);
    static bool GetKeyDown(KeyCode k);
    static bool GetKeyUp(KeyCode k);
    static bool GetMouseButton(int button) { return GetKey(MouseKey(button)); }
    static bool GetMouseButtonDown(int button) { return GetKeyDown(MouseKey(button)); }
    static bool GetMouseButtonUp(int button) { return GetKeyUp(MouseKey(button)); }
    static inline Vector3 mousePosition;  // canvas pixels, origin bottom-left
    // False once a touch has lifted (a finger is no pointer that rests anywhere), until the pointer
    // moves again: nothing is hovered meanwhile.
    static inline bool pointerPresent = true;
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

private:
    static KeyCode MouseKey(int button);
    struct Event { KeyCode key; bool down; bool isMove; Vector2 pos; bool gone = false; };
    static inline std::vector<Event> queue_;
    static inline std::set<KeyCode> held_, down_, up_;
    static inline Vector2 pendingScroll_;
    static inline std::string pendingText_;
};

enum class CursorLockMode { None, Locked, Confined };

struct Cursor {
    static inline bool visible = true;
    static inline CursorLockMode lockState = CursorLockMode::None;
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
