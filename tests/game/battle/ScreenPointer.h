#pragma once
// The pointer as a player moves it over the battle screen: to a point of the canvas, onto the part of
// a card that shows (cards overlap in the hand), a click, a long hold. Everything goes through
// engine::Input and the event system, as the window's mouse and touches do.
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "support/HeadlessWorld.h"

namespace screen_pointer {

using engine::Vector2;

// The centre of an object's rectangle on the canvas.
inline Vector2 CentreOf(engine::GameObject* go) {
    auto* rect = go ? dynamic_cast<engine::RectTransform*>(go->transform()) : nullptr;
    if (!rect) return {};
    engine::Vector3 c[4];
    rect->GetWorldCorners(c);
    return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
}

// A canvas point where the pointer lands on the object (or one of its children) and not on something
// drawn over it; none when nothing of it shows.
inline std::optional<Vector2> VisiblePointOf(engine::GameObject* go) {
    auto* rect = go ? dynamic_cast<engine::RectTransform*>(go->transform()) : nullptr;
    if (!rect) return std::nullopt;
    const engine::Rect r = rect->rect();
    for (float fy : {0.5f, 0.35f, 0.65f, 0.2f, 0.8f})
        for (float fx : {0.5f, 0.3f, 0.15f, 0.08f, 0.7f, 0.9f}) {
            const engine::Vector3 p = rect->TransformPoint({r.x + r.width * fx, r.y + r.height * fy, 0});
            const engine::RaycastResult hit = engine::EventSystem::Raycast({p.x, p.y});
            if (hit.isValid() && hit.gameObject->transform()->IsChildOf(go->transform())) return Vector2{p.x, p.y};
        }
    return std::nullopt;
}

inline void MoveTo(testing_support::HeadlessWorld& w, Vector2 at, int frames = 1) {
    engine::Input::QueuePointer(at);
    w.Step(frames);
}

inline void Click(testing_support::HeadlessWorld& w, Vector2 at) {
    engine::Input::QueuePointer(at);
    engine::Input::QueueKey(engine::KeyCode::Mouse0, true);
    w.Step(1);
    engine::Input::QueueKey(engine::KeyCode::Mouse0, false);
    w.Step(1);
}

// Presses at a point and keeps the pointer down there for the given time; Release lets go.
inline void Hold(testing_support::HeadlessWorld& w, Vector2 at, double seconds) {
    engine::Input::QueuePointer(at);
    engine::Input::QueueKey(engine::KeyCode::Mouse0, true);
    w.Step(1);
    w.Play(seconds);
}
inline void Release(testing_support::HeadlessWorld& w) {
    engine::Input::QueueKey(engine::KeyCode::Mouse0, false);
    w.Step(1);
}

// Clicks an object where it shows; false when no part of it can be hit.
inline bool ClickOn(testing_support::HeadlessWorld& w, engine::GameObject* go) {
    const std::optional<Vector2> at = VisiblePointOf(go);
    if (!at) return false;
    Click(w, *at);
    return true;
}

}  // namespace screen_pointer
