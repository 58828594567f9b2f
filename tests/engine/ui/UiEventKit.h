#pragma once
// A canvas with an event system, boxes placed by their lower-left corner in canvas pixels, a pointer
// driven through engine::Input, and a behaviour that writes down every pointer event it gets.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "support/HeadlessWorld.h"

namespace ui_event_kit {

using engine::Vector2;

// Logs "<object>:<Event>" into a shared list.
class Recorder : public engine::Behaviour,
                 public engine::IPointerEnterHandler,
                 public engine::IPointerExitHandler,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IPointerClickHandler,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler,
                 public engine::IPointerLongPressHandler {
public:
    std::vector<std::string>* log = nullptr;
    bool drags = true;        // off: declines drag events, so they go to the parents
    bool longPresses = false;  // on: takes long presses

    bool HandlesEvent(engine::EventTriggerType t) const override {
        using T = engine::EventTriggerType;
        if (t == T::LongPress) return longPresses;
        return drags || (t != T::BeginDrag && t != T::Drag && t != T::EndDrag);
    }
    void OnPointerEnter(engine::PointerEventData&) override { Note("Enter"); }
    void OnPointerExit(engine::PointerEventData&) override { Note("Exit"); }
    void OnPointerDown(engine::PointerEventData&) override { Note("Down"); }
    void OnPointerUp(engine::PointerEventData&) override { Note("Up"); }
    void OnPointerClick(engine::PointerEventData&) override { Note("Click"); }
    void OnBeginDrag(engine::PointerEventData&) override { Note("BeginDrag"); }
    void OnDrag(engine::PointerEventData&) override { Note("Drag"); }
    void OnEndDrag(engine::PointerEventData&) override { Note("EndDrag"); }
    void OnPointerLongPress(engine::PointerEventData&) override { Note("LongPress"); }

private:
    void Note(const char* what) {
        if (log) log->push_back(name() + ":" + what);
    }
};

class UiFixture : public ::testing::Test {
protected:
    testing_support::HeadlessWorld w;
    engine::RectTransform* canvas = nullptr;
    engine::EventSystem* events = nullptr;
    std::vector<std::string> log;

    UiFixture() {
        canvas = Box("Canvas", nullptr, {0, 0}, {1920, 1080}, false);
        canvas->SetPivot({0.5f, 0.5f});  // as a template's canvas has it; the canvas covers the screen either way
        canvas->gameObject()->AddComponent<engine::Canvas>();
        events = engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    }

    // A rectangle whose lower-left corner sits at `at` in its parent's rectangle; with an image by default.
    engine::RectTransform* Box(const std::string& name, engine::Transform* parent, Vector2 at, Vector2 size,
                               bool image = true) {
        auto* go = engine::GameObject::Create(name, parent);
        go->ReplaceTransform(std::make_unique<engine::RectTransform>());
        auto* rt = static_cast<engine::RectTransform*>(go->transform());
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({0, 0});
        rt->SetPivot({0, 0});
        rt->SetAnchoredPosition(at);
        rt->SetSizeDelta(size);
        if (image) go->AddComponent<engine::Image>();
        return rt;
    }
    engine::RectTransform* Box(const std::string& name, Vector2 at, Vector2 size) { return Box(name, canvas, at, size); }

    Recorder* Record(engine::RectTransform* rt) {
        auto* r = rt->gameObject()->AddComponent<Recorder>();
        r->log = &log;
        return r;
    }

    // --- the pointer (each call is one frame) ---
    void MoveTo(Vector2 p) {
        engine::Input::QueuePointer(p);
        w.Step();
    }
    void Press() {
        engine::Input::QueueKey(engine::KeyCode::Mouse0, true);
        w.Step();
    }
    void Release() {
        engine::Input::QueueKey(engine::KeyCode::Mouse0, false);
        w.Step();
    }
    void PressAt(Vector2 p) {
        engine::Input::QueuePointer(p);
        Press();
    }
    void ClickAt(Vector2 p) {
        PressAt(p);
        Release();
    }
    // Pressed at `from`, moved to `to` in `steps` frames, released there.
    void DragFromTo(Vector2 from, Vector2 to, int steps = 4) {
        PressAt(from);
        for (int i = 1; i <= steps; ++i) MoveTo(from + (to - from) * (static_cast<float>(i) / steps));
        Release();
    }
    std::vector<std::string> TakeLog() { return std::exchange(log, {}); }
};

}  // namespace ui_event_kit
