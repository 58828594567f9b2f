/*
 * Lets callbacks be attached to an object's pointer events without a new behaviour class.
 * AddCustomEventListener finds or adds the trigger and files the callback under its kind of event;
 * HandlesEvent then accepts just the kinds that have an entry, and Run invokes them.
 */
#include "engine/ui/EventTrigger.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/resources/ComponentRegistry.h"

namespace engine {

REGISTER_ENUM(EventTriggerType, PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick,
              InitializePotentialDrag, BeginDrag, Drag, EndDrag, Drop, Scroll, Select, Deselect, LongPress)
REGISTER_COMPONENT(EventTrigger)

EventTrigger::Entry& EventTrigger::EntryFor(EventTriggerType type) {
    for (Entry& e : triggers)
        if (e.eventID == type) return e;
    triggers.push_back({type, {}});
    // The reference points into the vector, so use it before another entry is added.
    return triggers.back();
}

bool EventTrigger::HandlesEvent(EventTriggerType type) const {
    return std::any_of(triggers.begin(), triggers.end(), [type](const Entry& e) { return e.eventID == type; });
}

void EventTrigger::Run(EventTriggerType type, PointerEventData& e) {
    // By index: a callback may add entries.
    for (size_t i = 0; i < triggers.size(); ++i)
        if (triggers[i].eventID == type) {
            // Called through a copy, because an entry added by the callback can reallocate the
            // vector under it.
            auto callback = triggers[i].callback;
            callback.Invoke(e);
        }
}

int AddCustomEventListener(GameObject* go, EventTriggerType type, std::function<void(PointerEventData&)> callBack) {
    if (!go) return 0;
    auto* trigger = go->GetComponent<EventTrigger>();
    if (!trigger) trigger = go->AddComponent<EventTrigger>();
    return trigger->EntryFor(type).callback.AddListener(std::move(callBack));
}

}  // namespace engine
