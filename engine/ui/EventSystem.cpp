#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Selectable.h"

REGISTER_COMPONENT(engine::EventSystem, FIELD(pixelDragThreshold), FIELD(doubleClickTime))

namespace engine {

namespace {

std::vector<EventSystem*>& Enabled() {
    static std::vector<EventSystem*> list;
    return list;
}

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

// The graphic's rectangle, turned and scaled as it is drawn, contains the point. A collapsed
// rectangle (zero scale, zero size) contains nothing.
bool RectContains(const Vector3 (&c3)[4], Vector2 p) {
    Vector2 c[4];
    for (int i = 0; i < 4; ++i) c[i] = Vector2(c3[i]);
    float area = Cross(c[1] - c[0], c[3] - c[0]);
    if (std::fabs(area) < 1e-6f) return false;
    bool neg = false, pos = false;
    for (int i = 0; i < 4; ++i) {
        float side = Cross(c[(i + 1) % 4] - c[i], p - c[i]);
        neg = neg || side < 0;
        pos = pos || side > 0;
    }
    return !(neg && pos);
}

GameObject* SelectableAt(GameObject* go) {
    for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        for (auto* s : t->gameObject()->GetComponents<Selectable>())
            if (s->isActiveAndEnabled() && s->IsInteractable()) return t->gameObject();
    return nullptr;
}

}  // namespace

Camera* EventCameraFor(const Transform* t) {
    for (; t; t = t->parent())
        if (auto* canvas = t->gameObject()->GetComponent<Canvas>(); canvas && canvas->enabled()) {
            Canvas* root = canvas->rootCanvas();
            return root->renderMode() == Canvas::RenderMode::ScreenSpaceOverlay ? nullptr : root->worldCamera;
        }
    return nullptr;
}

bool PointerToLocal(const RectTransform* rect, Vector2 position, Vector2& local) {
    if (!rect) return false;
    return RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, position, EventCameraFor(rect), local);
}

EventSystem* EventSystem::current() {
    auto& list = Enabled();
    return list.empty() ? nullptr : list.front();
}

void EventSystem::OnEnable() {
    Enabled().push_back(this);
    hook_ = World::Current().AddFrameHook(FramePhase::Input, [this] {
        if (current() == this) Process();
    });
}

void EventSystem::OnDisable() {
    std::erase(Enabled(), this);
    if (auto* w = World::TryCurrent()) w->RemoveFrameHook(hook_);
    hook_ = 0;
    // Let go of what the pointer hovers and holds, so no control is left highlighted or pressed;
    // not while the system's own object is being destroyed (the scene around it may be going too).
    if (!gameObject()->IsPendingDestroy()) {
        PointerEventData& e = pointer_;
        if (GameObject* pressed = e.pointerPress.get())
            ExecuteEvents::Execute<IPointerUpHandler>(pressed, e, &IPointerUpHandler::OnPointerUp);
        if (GameObject* drag = e.pointerDrag.get(); drag && e.dragging)
            ExecuteEvents::Execute<IEndDragHandler>(drag, e, &IEndDragHandler::OnEndDrag);
        HandleEnterExit(nullptr);
        SetSelectedGameObject(nullptr);
    }
    pointer_ = PointerEventData{};
    selected_.reset();
    hasPosition_ = false;
}

namespace {

// The hits at a point, front first; only the frontmost when `frontOnly`.
void Cast(Vector2 position, std::vector<RaycastResult>& results, bool frontOnly) {
    results.clear();
    // Most scenes only have overlay canvases; then no graphic needs its canvas's camera looked up.
    bool anyCamera = false;
    for (const Canvas* c : Canvas::enabledCanvases())
        anyCamera = anyCamera || (c->renderMode() != Canvas::RenderMode::ScreenSpaceOverlay && c->worldCamera);
    WalkUiRaycastTargets(position, [&](const UiDrawItem& item) {
        Graphic* g = item.graphic;
        // Overlay canvases: canvas pixels are world units, and a collapsed rectangle catches nothing.
        const Camera* camera = anyCamera ? EventCameraFor(g->transform()) : nullptr;
        if (camera ? !RectTransformUtility::RectangleContainsScreenPoint(g->rectTransform(), position, camera)
                   : !RectContains(item.worldCorners, position))
            return false;
        RaycastResult& r = results.emplace_back();
        r.gameObject = g->gameObject();
        r.graphic = g;
        r.depth = static_cast<int>(results.size()) - 1;
        r.screenPosition = position;
        return frontOnly;
    });
}

}  // namespace

void EventSystem::RaycastAll(Vector2 position, std::vector<RaycastResult>& results) {
    Cast(position, results, false);
}

RaycastResult EventSystem::Raycast(Vector2 position) {
    std::vector<RaycastResult> results;
    Cast(position, results, true);
    return results.empty() ? RaycastResult{} : results.front();
}

void EventSystem::SetSelectedGameObject(GameObject* go) {
    PointerEventData data;
    data.position = pointer_.position;
    SetSelectedGameObject(go, data);
}

void EventSystem::SetSelectedGameObject(GameObject* go, PointerEventData& data) {
    if (selected_.get() == go) return;
    GameObject* old = selected_.get();
    selected_ = go;
    if (old) ExecuteEvents::Execute<IDeselectHandler>(old, data, &IDeselectHandler::OnDeselect);
    // A deselect handler may have chosen another selection; that one stands.
    if (go && selected_.get() == go) ExecuteEvents::Execute<ISelectHandler>(go, data, &ISelectHandler::OnSelect);
}

void EventSystem::Process() {
    PointerEventData& e = pointer_;
    Vector2 pos(Input::mousePosition);
    e.delta = hasPosition_ ? pos - e.position : Vector2{};
    e.position = pos;
    hasPosition_ = true;
    e.button = PointerEventData::InputButton::Left;

    // The frame's input stays as it is until the next frame begins, so it is read once.
    const bool pressed = Input::GetMouseButtonDown(0), held = Input::GetMouseButton(0),
               released = Input::GetMouseButtonUp(0);
    const bool scrolled = Input::mouseScrollDelta.x != 0 || Input::mouseScrollDelta.y != 0;
    // A lifted finger still lands its release where it was; only then is nothing under the pointer.
    const bool present = Input::pointerPresent || pressed || released;
    // The walk of the interface is the costly part of a frame. It is made when the pointer moves or
    // acts, and otherwise a few times a second, which is soon enough for what slides under a still
    // pointer to light up.
    const bool acts = pressed || released || scrolled;
    // What was under the pointer and has gone (destroyed, hidden) is looked past at once.
    const bool gone = !hits_.empty() && (!hits_.front().gameObject || !hits_.front().gameObject->activeInHierarchy());
    const bool due = !raycastValid_ || acts || gone || pos.x != raycastAt_.x || pos.y != raycastAt_.y ||
                     Time::unscaledTime - raycastTime_ >= stillPointerRefresh;
    if (!present) {
        hits_.clear();
        raycastValid_ = false;
    } else if (due) {
        Cast(pos, hits_, true);  // only the frontmost is used
        raycastAt_ = pos;
        raycastTime_ = Time::unscaledTime;
        raycastValid_ = true;
    }
    e.pointerCurrentRaycast = hits_.empty() ? RaycastResult{} : hits_.front();
    GameObject* hit = e.pointerCurrentRaycast.gameObject.get();

    HandleEnterExit(hit);
    if (pressed) HandlePress(hit);
    if (held) {
        HandleDrag();
        HandleLongPress();
    }
    if (released) HandleRelease(hit);
    if (scrolled) HandleScroll(hit);
    if (!Input::pointerPresent && hit) HandleEnterExit(nullptr);
}

void EventSystem::ChangeHover(GameObject* newTarget) {
    PointerEventData& e = pointer_;
    std::vector<Ref<GameObject>> chain;
    for (Transform* t = newTarget ? newTarget->transform() : nullptr; t; t = t->parent())
        chain.emplace_back(t->gameObject());
    auto inChain = [](const std::vector<Ref<GameObject>>& list, GameObject* go) {
        return std::any_of(list.begin(), list.end(), [go](const Ref<GameObject>& r) { return r.get() == go; });
    };

    // Exit the objects left behind, nearest first, before entering the new ones.
    std::vector<Ref<GameObject>> old = std::move(e.hovered);
    e.hovered.clear();
    e.pointerEnter = newTarget;
    for (auto& r : old)
        if (GameObject* go = r.get(); go && !inChain(chain, go))
            ExecuteEvents::Execute<IPointerExitHandler>(go, e, &IPointerExitHandler::OnPointerExit);
    for (auto& r : chain)
        if (GameObject* go = r.get(); go && !inChain(old, go))
            ExecuteEvents::Execute<IPointerEnterHandler>(go, e, &IPointerEnterHandler::OnPointerEnter);
    e.hovered = std::move(chain);
}

void EventSystem::HandlePress(GameObject* hit) {
    PointerEventData& e = pointer_;
    e.eligibleForClick = true;
    e.longPressed = false;
    e.delta = {};
    e.dragging = false;
    e.useDragThreshold = true;
    e.pressPosition = e.position;
    e.pointerPressRaycast = e.pointerCurrentRaycast;
    e.used = false;

    SetSelectedGameObject(SelectableAt(hit), e);

    // The press belongs to the nearest object that answers a press or a click, so a clickable label
    // inside a panel that listens for presses is still the one pressed (and clicked).
    GameObject* pressed = nullptr;
    for (Transform* t = hit ? hit->transform() : nullptr; t && !pressed; t = t->parent())
        if (ExecuteEvents::CanHandle<IPointerDownHandler>(t->gameObject()) ||
            ExecuteEvents::CanHandle<IPointerClickHandler>(t->gameObject()))
            pressed = t->gameObject();
    Ref<GameObject> pressedRef = pressed;
    ExecuteEvents::Execute<IPointerDownHandler>(pressed, e, &IPointerDownHandler::OnPointerDown);
    pressed = pressedRef.get();

    float now = Time::unscaledTime;
    if (pressed && pressed == e.lastPress.get() && now - e.clickTime < doubleClickTime)
        ++e.clickCount;
    else
        e.clickCount = 1;
    e.clickTime = now;

    e.pointerPress = pressed;
    e.rawPointerPress = hit;
    e.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
    if (GameObject* drag = e.pointerDrag.get())
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(drag, e, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

void EventSystem::HandleDrag() {
    PointerEventData& e = pointer_;
    GameObject* drag = e.pointerDrag.get();
    if (!drag) return;
    if (!e.dragging) {
        Vector2 moved = e.position - e.pressPosition;
        float threshold = static_cast<float>(pixelDragThreshold);
        if (e.useDragThreshold && moved.x * moved.x + moved.y * moved.y < threshold * threshold) return;
        ExecuteEvents::Execute<IBeginDragHandler>(drag, e, &IBeginDragHandler::OnBeginDrag);
        e.dragging = true;
    }
    // The drag takes the gesture from a different pressed object: it is released and not clicked.
    if (GameObject* pressed = e.pointerPress.get(); pressed && pressed != drag) {
        ExecuteEvents::Execute<IPointerUpHandler>(pressed, e, &IPointerUpHandler::OnPointerUp);
        e.eligibleForClick = false;
        e.pointerPress = nullptr;
        e.rawPointerPress = nullptr;
    }
    if (e.IsPointerMoving() && e.pointerDrag.get())
        ExecuteEvents::Execute<IDragHandler>(e.pointerDrag.get(), e, &IDragHandler::OnDrag);
}

void EventSystem::HandleLongPress() {
    PointerEventData& e = pointer_;
    if (e.longPressed || e.dragging || !e.rawPointerPress) return;
    if (Time::unscaledTime - e.clickTime < longPressTime) return;
    Vector2 moved = e.position - e.pressPosition;
    const float threshold = static_cast<float>(pixelDragThreshold);
    if (moved.x * moved.x + moved.y * moved.y >= threshold * threshold) return;
    e.longPressed = true;
    // Only a thing that answers a long press takes it (and with it the click); a button held long
    // still clicks when let go.
    if (ExecuteEvents::ExecuteHierarchy<IPointerLongPressHandler>(e.rawPointerPress.get(), e,
                                                                &IPointerLongPressHandler::OnPointerLongPress))
        e.eligibleForClick = false;
}

void EventSystem::HandleRelease(GameObject* hit) {
    PointerEventData& e = pointer_;
    if (GameObject* pressed = e.pointerPress.get()) {
        ExecuteEvents::Execute<IPointerUpHandler>(pressed, e, &IPointerUpHandler::OnPointerUp);
        GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
        if (e.eligibleForClick && clickHandler == e.pointerPress.get())
            ExecuteEvents::Execute<IPointerClickHandler>(clickHandler, e, &IPointerClickHandler::OnPointerClick);
    }
    if (e.dragging) {
        if (hit) ExecuteEvents::ExecuteHierarchy<IDropHandler>(hit, e, &IDropHandler::OnDrop);
        if (GameObject* drag = e.pointerDrag.get())
            ExecuteEvents::Execute<IEndDragHandler>(drag, e, &IEndDragHandler::OnEndDrag);
    }
    e.lastPress = e.pointerPress.get() ? e.pointerPress : e.lastPress;
    e.eligibleForClick = false;
    e.pointerPress = nullptr;
    e.rawPointerPress = nullptr;
    e.pointerDrag = nullptr;
    e.dragging = false;
}

void EventSystem::HandleScroll(GameObject* hit) {
    PointerEventData& e = pointer_;
    e.scrollDelta = Input::mouseScrollDelta;
    ExecuteEvents::ExecuteHierarchy<IScrollHandler>(hit, e, &IScrollHandler::OnScroll);
    e.scrollDelta = {};
}

}  // namespace engine
