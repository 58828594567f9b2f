/*
 * Gathers keys, pointer, scroll and text in one pending frame, which BeginFrame turns into the
 * state the getters read. Events apply in queue order, while scroll and text add up between
 * frames.
 */
#include "engine/core/Input.h"

namespace engine {

bool Input::GetKey(KeyCode k) { return held_.contains(k); }
bool Input::GetKeyDown(KeyCode k) { return down_.contains(k); }
bool Input::GetKeyUp(KeyCode k) { return up_.contains(k); }

void Input::QueueKey(KeyCode k, bool down) { pending_.events.push_back({k, down, false, {}}); }
void Input::QueuePointer(Vector2 position) { pending_.events.push_back({KeyCode::None, false, true, position}); }
void Input::QueuePointerGone() { pending_.events.push_back({KeyCode::None, false, false, {}, true}); }

void Input::QueueScroll(Vector2 notches) { pending_.scroll += notches; }
void Input::QueueText(std::string_view utf8) { pending_.text += utf8; }

void Input::BeginFrame() {
    // Most frames bring nothing, and the hook sees the frame's input where it waits: a frame costs
    // no moving of lists and texts in and out.
    if (!down_.empty()) down_.clear();
    if (!up_.empty()) up_.clear();
    if (frameHook) frameHook(pending_);
    mouseScrollDelta = pending_.scroll;
    pending_.scroll = {};
    // The swap leaves last frame's text in pending_, so it must be cleared or it would be typed
    // again.
    inputString.swap(pending_.text);
    pending_.text.clear();
    for (const InputEvent& e : pending_.events) {
        if (e.gone) {
            pointerPresent = false;
        } else if (e.isMove) {
            mousePosition = Vector3(e.pos);
            pointerPresent = true;
        } else if (e.down) {
            // A repeated press of a held key gives no second down. A press and release queued for
            // one frame set both down_ and up_, though held_ ends without the key.
            if (held_.insert(e.key).second) down_.insert(e.key);
        } else if (held_.erase(e.key)) {
            up_.insert(e.key);
        }
    }
    pending_.events.clear();
}

void Input::Reset() {
    pending_ = {};
    held_.clear();
    down_.clear();
    up_.clear();
    mousePosition = {};
    pointerPresent = false;
    mouseScrollDelta = {};
    inputString.clear();
}

}  // namespace engine
