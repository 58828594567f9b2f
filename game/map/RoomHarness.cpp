/*
 * Stands in for the map around two room views. Awake first fills the run store, then draws the
 * order of the adventures and publishes it through MapAdventureData::Current, and last wires the
 * buttons and shows the menu. From then on the buttons switch between the views through ShowOnly,
 * which keeps at most one of them active.
 */
#include "game/map/RoomHarness.h"

#include <string>
#include <utility>

#include "engine/core/Random.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "game/map/AdventureRoom.h"
#include "game/rundata/GameDataMgr.h"

REGISTER_COMPONENT(RoomHarness, FIELD(menu), FIELD(shore), FIELD(adventure), FIELD(shoreButton), FIELD(adventureButton),
                   FIELD(exitButtons), FIELD(adventures), FIELD(seed))

namespace {

const std::pair<const char*, int> kStarterDeck[] = {{"A_001", 5}, {"A_002", 4}, {"B_001", 1}, {"B_002", 1}, {"B_003", 1}};
constexpr int kFirstOffered = 5, kLastOffered = 21;  // B_005 ... B_021

template <class T>
void Shuffle(std::vector<T>& items, engine::SeededRandom& rng) {
    // Settles the places from the back: place i - 1 takes one of the first i items, itself
    // included, and is not touched again.
    for (size_t i = items.size(); i > 1; --i) std::swap(items[i - 1], items[static_cast<size_t>(rng.Next(static_cast<int>(i)))]);
}

}  // namespace

void RoomHarness::Awake() {
    SetUpRun();
    engine::SeededRandom rng(seed);
    // Ids have three digits: 9 gives "009" and 10 gives "010". Only the ids are shuffled; the
    // templates keep their places, so event n stays at position n - 1.
    for (int n = 1; n <= static_cast<int>(adventures.size()); ++n)
        adventureData_.adventureIds.push_back((n < 10 ? "00" : "0") + std::to_string(n));
    Shuffle(adventureData_.adventureIds, rng);
    adventureData_.adventureData = adventures;
    MapAdventureData::Current = &adventureData_;

    if (shoreButton) shoreButton->onClick.AddListener([this] { EnterShore(); });
    if (adventureButton) adventureButton->onClick.AddListener([this] { EnterAdventure(); });
    for (auto& exit : exitButtons)
        if (exit) exit->onClick.AddListener([this] { Leave(); });
    ShowOnly(menu.get());
}

void RoomHarness::OnDestroy() {
    // Current points at a member of this component and must not outlive it; a pointer that another
    // owner has put there since is left alone.
    if (MapAdventureData::Current == &adventureData_) MapAdventureData::Current = nullptr;
}

void RoomHarness::SetUpRun() {
    auto& data = GameDataMgr::GetInstance();
    // A run brought in from outside (a test, a later menu) keeps its deck and its values.
    if (data.GetCardDic().empty()) {
        data.SetMaxHp(80);
        data.SetInitialHp(80);
        data.SetMoney(100);
        for (const auto& [name, copies] : kStarterDeck) data.AddCardToPlayer(name, copies);
    }
    std::vector<std::string> offered;
    for (int id = kFirstOffered; id <= kLastOffered; ++id) {
        const std::string name = (id < 10 ? "B_00" : "B_0") + std::to_string(id);
        // An id whose template cannot be located is not offered.
        if (!engine::Resources::Locate(data.prefix + name, engine::AssetKind::Template).empty()) offered.push_back(name);
    }
    engine::SeededRandom rng(engine::Random::Range(0, 1 << 30));
    data.CleanCardGroup();
    // A pass adds each offered name once, in a fresh order. With all 17 ids present that makes 68
    // entries, and the four copies of a card fall one into each block of 17.
    for (int pass = 0; pass < 4; ++pass) {
        Shuffle(offered, rng);
        for (const auto& name : offered) data.AddCardByName(name);
    }
}

void RoomHarness::ShowOnly(engine::GameObject* view) {
    for (engine::GameObject* each : {menu.get(), shore.get(), adventure.get()})
        if (each) each->SetActive(each == view);
}

void RoomHarness::EnterShore() { ShowOnly(shore.get()); }

void RoomHarness::EnterAdventure() {
    // As the map does: the room fills the view before it opens.
    if (AdventureRoom* room = adventure ? adventure->GetComponent<AdventureRoom>() : nullptr) room->GetInRoom();
    ShowOnly(adventure.get());
}

void RoomHarness::Leave() { ShowOnly(menu.get()); }
