#pragma once
// The run told in numbers, for the panel at its end: how far it went, the rooms it entered by kind,
// the cards it gained and removed, the health each side lost in battle, and the player's health after
// every room (and at a death). It is kept from the events of the run as they happen; a new run
// (BeginNewRun) starts it empty with the run's first health and hangs its listeners on the event
// center again.
//
//   const RunStory& story = GameDataMgr::GetInstance().runstory;
//   story.RoomsOf("Hard");        // hard rooms entered
//   story.health.back().health;   // the last sample
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "game/rundata/OrderedDic.h"

struct HealthSample {
    int health = 0;
    int maxHealth = 0;
    bool operator==(const HealthSample&) const = default;
};

class RunStory {
public:
    // The kinds of room, as the last word of a room object's name, in the order the panel lists them.
    static constexpr std::array<const char*, 6> kRoomKinds{"Common", "Hard", "Shore", "Adventure", "SecretAdventure", "Boss"};

    bool begun = false;        // a run has begun since the program started
    int floorsWalked = 0;      // the deepest floor entered, 1 on the top floor .. 12 at the final room
    OrderedDic<int> rooms;     // kind -> rooms entered, in the order first entered
    std::vector<std::string> cardsGained;   // collection keys, one per copy, in the order gained
    std::vector<std::string> cardsRemoved;  // the same for removals
    float damageDealt = 0;     // health the monsters lost
    float damageTaken = 0;     // health the player lost in battle, its own cards' costs included
    std::vector<HealthSample> health;  // the run's start, then after every room, and at a death
    bool died = false;
    bool deathShown = false;   // the start menu has shown this death's story

    RunStory() = default;
    RunStory(const RunStory&) = delete;
    RunStory& operator=(const RunStory&) = delete;
    ~RunStory();

    // A new run: everything forgotten, the first sample taken, the listeners hung again.
    void Begin(HealthSample start);
    int RoomsOf(const std::string& kind) const;
    int RoomsEntered() const;
    // A death whose story the start menu has still to show.
    bool DeathToShow() const { return begun && died && !deathShown; }

private:
    void Listen();
    void OnRoomEntered(const std::pair<std::string, int>& room);
    void OnCardGained(const std::pair<std::string, int>& card);
    void OnCardRemoved(const std::pair<std::string, int>& card);
    void OnPlayerHurt(float lost) { damageTaken += lost; }
    void OnMonsterHurt(float lost) { damageDealt += lost; }
    void OnRoomLeft();
    void OnPlayerDied();
};
