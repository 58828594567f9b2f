#include "engine/core/Input.h"

namespace engine {

bool Input::GetKey(KeyCode k) { return held_.contains(k); }
bool Input::GetKeyDown(KeyCode k) { return down_.contains(k); }
bool Input::GetKeyUp(KeyCode k) { return up_.contains(k); }

KeyCode Input::MouseKey(int button) {
    switch (button) {
        case 0: return KeyCode::Mouse0;
        case 1: return KeyCode::Mouse1;
        case 2: return KeyCode::Mouse2;
        default: return KeyCode::None;
    }
}

void Input::QueueKey(KeyCode k, bool down) { queue_.push_back({k, down, false, {}}); }
void Input::QueuePointer(Vector2 position) { queue_.push_back({KeyCode::None, false, true, position}); }
void Input::QueuePointerGone() { queue_.push_back({KeyCode::None, false, false, {}, true}); }

void Input::QueueScroll(Vector2 notches) { pendingScroll_ += notches; }
void Input::QueueText(std::string_view utf8) { pendingText_ += utf8; }

void Input::BeginFrame() {
    down_.clear();
    up_.clear();
    if (frameHook) {
        FrameInput frame{std::move(queue_), pendingScroll_, std::move(pendingText_)};
        frameHook(frame);
        queue_ = std::move(frame.events);
        pendingScroll_ = frame.scroll;
        pendingText_ = std::move(frame.text);
    }
    mouseScrollDelta = pendingScroll_;
    pendingScroll_ = {};
    inputString = std::move(pendingText_);
    pendingText_.clear();
    for (const InputEvent& e : queue_) {
        if (e.gone) {
            pointerPresent = false;
        } else if (e.isMove) {
            mousePosition = Vector3(e.pos);
            pointerPresent = true;
        } else if (e.down) {
            if (held_.insert(e.key).second) down_.insert(e.key);
        } else if (held_.erase(e.key)) {
            up_.insert(e.key);
        }
    }
    queue_.clear();
}

void Input::Reset() {
    queue_.clear();
    held_.clear();
    down_.clear();
    up_.clear();
    mousePosition = {};
    pointerPresent = true;
    mouseScrollDelta = pendingScroll_ = {};
    inputString.clear();
    pendingText_.clear();
}

}  // namespace engine
