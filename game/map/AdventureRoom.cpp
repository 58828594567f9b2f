/*
 * Fills the adventure view with one event and lets the player choose one of its options. GetInRoom
 * checks the wiring, picks an entry through the cursor kept in the map data and hands it to Show,
 * which makes the event from its template, copies its texts and picture into the view and binds
 * the buttons. A click then reaches Choose, which runs the actions of the event still held in
 * adventureData. GetInRoom has to come first, since Show relies on its checks.
 */
#include "game/map/AdventureRoom.h"

#include <charconv>
#include <string>

#include "engine/core/Debug.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "game/map/AdventureData.h"
#include "game/map/MapAdventureData.h"

REGISTER_COMPONENT_DERIVED(AdventureRoom, RoomBase, FIELD(adventureName), FIELD(description), FIELD(desOne), FIELD(desTwo),
                   FIELD(desThr), FIELD(image), FIELD(btnOption1), FIELD(btnOption2), FIELD(btnOption3))

namespace {
// Buttons run their option with 0.
constexpr int kOptionParam = 0;
}

engine::Button* AdventureRoom::Option(int option) const {
    switch (option) {
        case 1: return btnOption1.get();
        case 2: return btnOption2.get();
        case 3: return btnOption3.get();
        default: return nullptr;
    }
}

void AdventureRoom::GetInRoom() {
    if (!adventureName) {
        engine::Debug::LogError("UI Text/Image components are not assigned in Inspector!");
        return;
    }
    // Show uses the buttons without testing them, so all three must be present before it is
    // called.
    if (!btnOption1 || !btnOption2 || !btnOption3) {
        engine::Debug::LogError("Option buttons are not assigned in Inspector!");
        return;
    }
    MapAdventureData* map = MapAdventureData::Current;
    if (!map) {
        engine::Debug::LogError("MapManager.Instance is null!");
        return;
    }
    const int size = static_cast<int>(map->adventureIds.size());
    if (size == 0) {
        engine::Debug::LogError("AdventureIds list is null or empty!");
        return;
    }
    // A reference into the map data, so that the step below is kept for the next adventure room.
    int& cursor = map->CurrentAdventureIndex;
    // A cursor outside the list starts at the last entry: with nine entries, -1 becomes 8.
    if (cursor < 0 || cursor >= size) cursor = size - 1;
    Show(map->adventureIds[static_cast<size_t>(cursor)]);
    // With nine entries the cursor runs 8, 7, down to 0, then back to 8.
    if (--cursor < 0) cursor = size - 1;
}

void AdventureRoom::Show(const std::string& entry) {
    int n = 0;
    const auto [end, error] = std::from_chars(entry.data(), entry.data() + entry.size(), n);
    // The whole entry must be a number: "3" is read as 3, while "3a" stops early and is refused.
    if (error != std::errc{} || end != entry.data() + entry.size()) {
        engine::Debug::LogError("Failed to parse adventure ID: " + entry);
        return;
    }
    const auto& events = MapAdventureData::Current->adventureData;
    if (events.empty()) {
        engine::Debug::LogError("MapManager.adventureData is null!");
        return;
    }
    // Entries count from 1, so "1" means events[0]; a number outside the list leaves tpl null and
    // ends in the error below.
    const auto* tpl = n >= 1 && n <= static_cast<int>(events.size()) ? events[static_cast<size_t>(n - 1)].get() : nullptr;
    engine::GameObject* made = tpl ? engine::Instantiate(*tpl, transform()) : nullptr;
    AdventureData* data = made ? made->GetComponent<AdventureData>() : nullptr;
    if (!data) {
        // An instance without AdventureData would otherwise stay behind under this view.
        if (made) engine::Destroy(made);
        engine::Debug::LogError("AdventureData at index {0} is null!", n);
        return;
    }
    // The old event goes only once the new one is known to be good, so a failed entry leaves the
    // view as it was.
    if (AdventureData* previous = adventureData.get()) engine::Destroy(previous->gameObject());
    adventureData = data;
    adventureName->text = data->adventureName;
    if (description) description->text = data->adventureDescription;
    if (image) image->sprite = data->adventureImage;
    engine::Text* labels[] = {desOne.get(), desTwo.get(), desThr.get()};
    for (int option = 1; option <= 3; ++option) {
        if (engine::Text* label = labels[option - 1]) label->text = *data->Description(option);
        engine::Button* button = Option(option);
        // The buttons outlive the event, so without this each visit would add another listener.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this, option] { Choose(option); });
        // Judged once, when the view is filled, and with the same param that Choose runs the
        // option with.
        button->interactable = data->CanAfford(option, kOptionParam);
    }
}

void AdventureRoom::Choose(int option) {
    AdventureData* data = adventureData.get();
    if (!data || !Option(option) || !Option(option)->interactable) return;
    // All three are spent before the actions run, so a click that arrives during or after them is
    // turned away by the check above.
    for (int k = 1; k <= 3; ++k)
        if (engine::Button* button = Option(k)) button->interactable = false;
    switch (option) {
        case 1: data->InvokeEventOne(kOptionParam); break;
        case 2: data->InvokeEventTwo(kOptionParam); break;
        // Stands for option 3 alone, as Option gave null for any number outside 1 to 3.
        default: data->InvokeEventThr(kOptionParam); break;
    }
}
