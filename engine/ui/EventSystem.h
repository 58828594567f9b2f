#pragma once
// Pointer input for the canvas. Each frame, in the input phase, the current EventSystem reads
// engine::Input (position in canvas pixels, Mouse0 as the pointer's button, the wheel), finds what the
// pointer is over and sends the handler interfaces below to the behaviours that implement them:
//
//   class CardClickHandler : public engine::Behaviour, public engine::IPointerClickHandler {
//       void OnPointerClick(engine::PointerEventData& e) override { ... }
//   };
//
// What the pointer hits: the frontmost graphic (canvas paint order) that is a raycast target, whose
// groups let rays stop, that contains the point and is not clipped away there. A handler is looked for
// on the hit object and then up its parents; the nearest object with an enabled behaviour that
// handles the event gets it (every such behaviour on that object).
//
// Enter and exit follow the chain of the hovered object and its parents: moving from one object to
// another sends exit to the part of the old chain that is left and enter to the part of the new chain
// that is entered; shared parents get neither. A press goes to the nearest object that handles down or
// click (down is sent to it) and picks the nearest drag handler; moving the held pointer pixelDragThreshold canvas pixels from the
// press point begins the drag (a drag handler other than the pressed one then takes the gesture away:
// the pressed object gets up and no click). Releasing sends up, then click if the pointer is over the
// same click handler it was pressed on, then end of drag. The pressed control becomes the selection.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Camera;
class Graphic;
class RectTransform;

enum class EventTriggerType {
    PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick,
    InitializePotentialDrag, BeginDrag, Drag, EndDrag, Drop, Scroll, Select, Deselect, LongPress,
};

struct RaycastResult {
    Ref<GameObject> gameObject;  // the object of the graphic hit
    Ref<Graphic> graphic;
    int depth = 0;               // 0 for the frontmost hit of a raycast
    Vector2 screenPosition;
    bool isValid() const { return gameObject != nullptr; }
};

class PointerEventData {
public:
    enum class InputButton { Left, Right, Middle };

    Vector2 position;       // canvas pixels
    Vector2 delta;          // movement since the last frame
    Vector2 pressPosition;  // where the current press began
    Vector2 scrollDelta;    // wheel notches (scroll events)
    InputButton button = InputButton::Left;
    int clickCount = 0;     // 2 for a second click on the same object within a short time
    float clickTime = 0;    // unscaled time of the last press

    Ref<GameObject> pointerEnter;     // the hovered object (the graphic hit)
    Ref<GameObject> pointerPress;     // the object that took the press (down or click handler)
    Ref<GameObject> rawPointerPress;  // the object hit by the press, handler or not
    Ref<GameObject> lastPress;
    Ref<GameObject> pointerDrag;      // the drag handler picked at the press
    std::vector<Ref<GameObject>> hovered;  // pointerEnter and its parents, nearest first
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    bool dragging = false;
    bool eligibleForClick = false;
    bool longPressed = false;  // the current press has become a long press
    bool useDragThreshold = true;  // a potential-drag handler may clear it to drag at once
    bool used = false;

    void Use() { used = true; }
    bool IsPointerMoving() const { return delta.x != 0 || delta.y != 0; }
};

// --- handler interfaces ---

class IEventSystemHandler {
public:
    virtual ~IEventSystemHandler() = default;
    // A behaviour implementing many interfaces may decline some events, so they go to its parents.
    virtual bool HandlesEvent(EventTriggerType) const { return true; }
};

#define TICKDECK_POINTER_HANDLER(Interface, Method, Type)                           \
    class Interface : public virtual IEventSystemHandler {                         \
    public:                                                                        \
        static constexpr EventTriggerType kEvent = EventTriggerType::Type;         \
        virtual void Method(PointerEventData& eventData) = 0;                      \
    };

TICKDECK_POINTER_HANDLER(IPointerEnterHandler, OnPointerEnter, PointerEnter)
TICKDECK_POINTER_HANDLER(IPointerExitHandler, OnPointerExit, PointerExit)
TICKDECK_POINTER_HANDLER(IPointerDownHandler, OnPointerDown, PointerDown)
TICKDECK_POINTER_HANDLER(IPointerUpHandler, OnPointerUp, PointerUp)
TICKDECK_POINTER_HANDLER(IPointerClickHandler, OnPointerClick, PointerClick)
TICKDECK_POINTER_HANDLER(IInitializePotentialDragHandler, OnInitializePotentialDrag, InitializePotentialDrag)
TICKDECK_POINTER_HANDLER(IBeginDragHandler, OnBeginDrag, BeginDrag)
TICKDECK_POINTER_HANDLER(IDragHandler, OnDrag, Drag)
TICKDECK_POINTER_HANDLER(IEndDragHandler, OnEndDrag, EndDrag)
TICKDECK_POINTER_HANDLER(IDropHandler, OnDrop, Drop)
TICKDECK_POINTER_HANDLER(IScrollHandler, OnScroll, Scroll)
// The pointer has been held still on the pressed object for the system's longPressTime: on a touch
// screen, the finger resting on a thing to look at it. The release that follows clicks nothing.
TICKDECK_POINTER_HANDLER(IPointerLongPressHandler, OnPointerLongPress, LongPress)
// Selection changes carry the pointer data of the press that caused them.
TICKDECK_POINTER_HANDLER(ISelectHandler, OnSelect, Select)
TICKDECK_POINTER_HANDLER(IDeselectHandler, OnDeselect, Deselect)

#undef TICKDECK_POINTER_HANDLER

// The camera that turns canvas pixels into the world for an object's canvas: null for an overlay
// canvas (where canvas pixels are world units), the canvas's camera otherwise.
Camera* EventCameraFor(const Transform* t);
// The pointer's position in the rectangle's own space (origin at its pivot); false if it cannot be had.
bool PointerToLocal(const RectTransform* rect, Vector2 position, Vector2& local);

// --- sending events ---

namespace ExecuteEvents {

// The enabled behaviours on go that handle H, in component order.
template <class H>
std::vector<Ref<Behaviour>> HandlersOn(GameObject* go) {
    std::vector<Ref<Behaviour>> out;
    if (!go || !go->activeInHierarchy()) return out;
    for (auto& c : go->components()) {
        auto* b = AsBehaviour(c.get());
        if (!b || !b->isActiveAndEnabled()) continue;
        if (auto* h = detail::ComponentAs<H>(b); h && h->HandlesEvent(H::kEvent)) out.emplace_back(b);
    }
    return out;
}

template <class H>
bool CanHandle(GameObject* go) {
    if (!go || !go->activeInHierarchy()) return false;
    for (auto& c : go->components()) {
        auto* b = AsBehaviour(c.get());
        if (!b || !b->isActiveAndEnabled()) continue;
        if (auto* h = detail::ComponentAs<H>(b); h && h->HandlesEvent(H::kEvent)) return true;
    }
    return false;
}

// The nearest object at or above go that handles H, or null.
template <class H>
GameObject* GetEventHandler(GameObject* go) {
    for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        if (CanHandle<H>(t->gameObject())) return t->gameObject();
    return nullptr;
}

// Sends H to every handler on go (a handler that destroys a later one stops it from being called).
template <class H>
bool Execute(GameObject* go, PointerEventData& data, void (H::*method)(PointerEventData&)) {
    auto handlers = HandlersOn<H>(go);
    for (auto& ref : handlers)
        if (Behaviour* b = ref.get(); b && b->isActiveAndEnabled()) (detail::ComponentAs<H>(b)->*method)(data);
    return !handlers.empty();
}

// Sends H to the nearest handler at or above go; returns the object that took it, or null.
template <class H>
GameObject* ExecuteHierarchy(GameObject* go, PointerEventData& data, void (H::*method)(PointerEventData&)) {
    GameObject* target = GetEventHandler<H>(go);
    if (target) Execute<H>(target, data, method);
    return target;
}

}  // namespace ExecuteEvents

// --- the system ---

class EventSystem : public Behaviour {
public:
    int pixelDragThreshold = 10;     // canvas pixels the held pointer moves before a drag begins
    float stillPointerRefresh = 0.1f;  // seconds between walks of the interface under a still pointer
    float doubleClickTime = 0.3f;    // seconds between presses that count as one more click
    float longPressTime = 0.5f;      // seconds a press is held still before it is a long press

    // The event system that reads input: the first enabled one still enabled.
    static EventSystem* current();

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    // Sends deselect to the old selection and select to the new one (null clears it).
    void SetSelectedGameObject(GameObject* go);
    void SetSelectedGameObject(GameObject* go, PointerEventData& data);
    // The pointer hovers something that catches rays.
    bool IsPointerOverGameObject() const { return pointer_.pointerEnter != nullptr; }
    const PointerEventData& pointerEventData() const { return pointer_; }

    // Every graphic hit at a point in canvas pixels, frontmost first.
    static void RaycastAll(Vector2 position, std::vector<RaycastResult>& results);
    static void RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) {
        RaycastAll(data.position, results);
    }
    // The frontmost hit, or an invalid result.
    static RaycastResult Raycast(Vector2 position);

    // One round of pointer processing; the frame hook calls it for the current system.
    void Process();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Asked every frame, and most frames the hover stays: the chain is empty exactly when nothing is
    // hovered, as only ChangeHover (and a reset of both) sets them.
    void HandleEnterExit(GameObject* newTarget) {
        if (newTarget ? pointer_.pointerEnter.get() != newTarget : !pointer_.hovered.empty()) ChangeHover(newTarget);
    }
    void ChangeHover(GameObject* newTarget);
    void HandlePress(GameObject* hit);
    void HandleDrag();
    void HandleLongPress();
    void HandleRelease(GameObject* hit);
    void HandleScroll(GameObject* hit);

    PointerEventData pointer_;
    Ref<GameObject> selected_;
    int hook_ = 0;
    bool hasPosition_ = false;
    std::vector<RaycastResult> hits_;
    // Where and when the interface was last walked for the pointer.
    bool raycastValid_ = false;
    Vector2 raycastAt_;
    float raycastTime_ = 0;
};

}  // namespace engine
