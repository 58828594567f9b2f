/*
 * Builds the run's record by listening to events instead of being called by the rooms and battles.
 * Begin wipes the record, takes the first health sample and hangs the listeners; from then on each
 * handler adds to its own counters or lists. Health samples after a room or a death take their
 * values from GameDataMgr, since those events carry none.
 */
#include "game/rundata/RunStory.h"

#include <algorithm>

#include "game/framework/EventCenterMgr.h"
#include "game/framework/EventNames.h"
#include "game/rundata/GameDataMgr.h"

RunStory::~RunStory() { EventCenterMgr::GetInstance().RemoveEventListeners(this); }

void RunStory::Begin(HealthSample start) {
    begun = true;
    floorsWalked = 0;
    rooms.Clear();
    cardsGained.clear();
    cardsRemoved.clear();
    damageDealt = damageTaken = 0;
    health.assign(1, start);
    died = deathShown = false;
    Listen();
}

void RunStory::Listen() {
    // The event center may have been made afresh since the last run: hang every listener once, anew.
    auto& center = EventCenterMgr::GetInstance();
    // Begin runs once per run on the same object, so without this removal a second run would hear
    // each event twice.
    center.RemoveEventListeners(this);
    center.AddEventListener(EventName::RoomEntered, this, &RunStory::OnRoomEntered);
    center.AddEventListener(EventName::CardGained, this, &RunStory::OnCardGained);
    center.AddEventListener(EventName::CardRemoved, this, &RunStory::OnCardRemoved);
    center.AddEventListener(EventName::PlayerHurt, this, &RunStory::OnPlayerHurt);
    center.AddEventListener(EventName::MonsterHurt, this, &RunStory::OnMonsterHurt);
    center.AddEventListener(EventName::ExitBattle, this, &RunStory::OnRoomLeft);
    center.AddEventListener(EventName::PlayerDied, this, &RunStory::OnPlayerDied);
}

int RunStory::RoomsOf(const std::string& kind) const {
    const int* n = rooms.Find(kind);
    return n ? *n : 0;
}

int RunStory::RoomsEntered() const {
    int n = 0;
    for (const auto& [kind, count] : rooms) n += count;
    return n;
}

void RunStory::OnRoomEntered(const std::pair<std::string, int>& room) {
    // The kind is the text after the last space: "Room 3 Hard" counts under "Hard". A name without
    // a space counts whole.
    const auto space = room.first.find_last_of(' ');
    rooms[space == std::string::npos ? room.first : room.first.substr(space + 1)] += 1;
    floorsWalked = std::max(floorsWalked, room.second);
}

void RunStory::OnCardGained(const std::pair<std::string, int>& card) {
    // One entry per copy. A negative count is raised to 0 first, since as a size_t it would become
    // a huge number of copies.
    cardsGained.insert(cardsGained.end(), size_t(std::max(card.second, 0)), card.first);
}

void RunStory::OnCardRemoved(const std::pair<std::string, int>& card) {
    cardsRemoved.insert(cardsRemoved.end(), size_t(std::max(card.second, 0)), card.first);
}

void RunStory::OnRoomLeft() {
    const auto& data = GameDataMgr::GetInstance();
    // Reads the values as they stand when the event is raised; a change stored later is not in
    // this sample.
    health.push_back({data.GetInitialHp(), data.GetMaxHp()});
}

void RunStory::OnPlayerDied() {
    // The player reports its death every frame it lies at 0: the story takes the first report.
    if (died) return;
    died = true;
    // The 0 is written outright because the stored InitialHp is the health between battles and may
    // still be above 0.
    health.push_back({0, GameDataMgr::GetInstance().GetMaxHp()});
}
