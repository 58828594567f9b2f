#pragma once
// Pointer callbacks bound in code rather than by deriving a behaviour:
//
//   engine::AddCustomEventListener(card, engine::EventTriggerType::PointerEnter,
//                                  [](engine::PointerEventData& e) { ... });
//
// A trigger only takes the kinds of event it has entries for, so a trigger listening to clicks does
// not stop a drag from reaching the scroll view above it.
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class EventTrigger : public Behaviour,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler,
                     public IScrollHandler,
                     public ISelectHandler,
                     public IDeselectHandler {
public:
    struct Entry {
        EventTriggerType eventID = EventTriggerType::PointerClick;
        UiEvent<PointerEventData&> callback;
    };
    std::vector<Entry> triggers;

    // The entry for that kind, made if missing.
    Entry& EntryFor(EventTriggerType type);
    bool HandlesEvent(EventTriggerType type) const override;

    void OnPointerEnter(PointerEventData& e) override { Run(EventTriggerType::PointerEnter, e); }
    void OnPointerExit(PointerEventData& e) override { Run(EventTriggerType::PointerExit, e); }
    void OnPointerDown(PointerEventData& e) override { Run(EventTriggerType::PointerDown, e); }
    void OnPointerUp(PointerEventData& e) override { Run(EventTriggerType::PointerUp, e); }
    void OnPointerClick(PointerEventData& e) override { Run(EventTriggerType::PointerClick, e); }
    void OnInitializePotentialDrag(PointerEventData& e) override { Run(EventTriggerType::InitializePotentialDrag, e); }
    void OnBeginDrag(PointerEventData& e) override { Run(EventTriggerType::BeginDrag, e); }
    void OnDrag(PointerEventData& e) override { Run(EventTriggerType::Drag, e); }
    void OnEndDrag(PointerEventData& e) override { Run(EventTriggerType::EndDrag, e); }
    void OnDrop(PointerEventData& e) override { Run(EventTriggerType::Drop, e); }
    void OnScroll(PointerEventData& e) override { Run(EventTriggerType::Scroll, e); }
    void OnSelect(PointerEventData& e) override { Run(EventTriggerType::Select, e); }
    void OnDeselect(PointerEventData& e) override { Run(EventTriggerType::Deselect, e); }

private:
    void Run(EventTriggerType type, PointerEventData& e);
};

// Gives the object an EventTrigger if it has none and adds the callback for that kind of event.
// Returns the listener's id on the entry (0 for a null object or an empty callback).
int AddCustomEventListener(GameObject* go, EventTriggerType type, std::function<void(PointerEventData&)> callBack);

}  // namespace engine
