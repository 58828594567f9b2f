#pragma once
// A player for whole fights without a person: in every planning phase it clicks hand cards from the
// left while the clock still takes them, then confirms. `Fight` plays one encounter with it on the
// real assets (a common group, a hard encounter or a boss), with the starter deck or a deck given;
// the fight tests, the soak tests and the benchmark share it.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/resources/Resources.h"
#include "engine/ui/EventSystem.h"
#include "game/battle/BattleHarness.h"
#include "game/battle/CardClickHandler.h"
#include "game/battle/CardManager.h"
#include "game/battle/GamePanel.h"
#include "game/battle/Main.h"
#include "game/battle/TimeManager.h"
#include "game/cards/BaseCard.h"
#include "game/combatants/Player.h"
#include "game/framework/EventCenterMgr.h"
#include "game/rundata/GameDataMgr.h"
#include "support/HeadlessWorld.h"
#include "tests/game/GameServices.h"

namespace battle_script {

// Plays one planning phase if the clock waits for one; true when it did.
inline bool PlanAndConfirm(Main* main) {
    TimeManager* clock = TimeManager::Instance;
    if (!clock || !(clock->planCard || clock->isEnemyDie)) return false;
    for (auto& ref : CardManager::Instance().GetCards()) {
        BaseCard* card = ref.get();
        if (!card || clock->curPower >= clock->oneRoundLimit) continue;
        if (auto* click = card->GetComponent<CardClickHandler>()) {
            engine::PointerEventData data;
            click->OnPointerClick(data);
        }
    }
    if (main->gamePanel) main->gamePanel->BtnConfirmClickEvent();
    return true;
}

// A collection to fight with: card short ids and their counts.
using Deck = std::vector<std::pair<std::string, int>>;

// The starter collection and a few rewards of the first floors: what a run brings to a hard room.
inline const Deck& MidRunDeck() {
    static const Deck deck = {{"A_001", 5}, {"A_002", 4}, {"B_001", 1}, {"B_002", 1}, {"B_003", 1},
                              {"B_006", 1}, {"B_009", 1}, {"B_017", 1}, {"B_033", 1}};
    return deck;
}

// A deck built over a whole run for the boss: two starter strikes and a guard removed, rewards of all
// three tiers taken.
inline const Deck& BossDeck() {
    static const Deck deck = {{"A_001", 3}, {"A_002", 3}, {"B_001", 1}, {"B_002", 1}, {"B_003", 1}, {"B_006", 1},
                              {"B_009", 1}, {"B_016", 1}, {"B_017", 1}, {"B_020", 1}, {"B_023", 1}, {"B_028", 1},
                              {"B_031", 1}, {"B_033", 1}, {"B_037", 1}, {"B_038", 1}, {"B_041", 1}};
    return deck;
}

struct Encounter {
    BattleHarness::Room room = BattleHarness::Room::Common;
    int n = 1;  // the common group (1-based), the hard encounter (0-3) or the boss (0-1)
};

// The harness scene with a battle against an encounter opened and its first hand laid out. Make it
// after game_test::ResetServices and drop it before the next reset. The run enters with 80 of 80
// health and the deck given (the harness's starter deck when none is).
struct Fight {
    testing_support::HeadlessWorld w;
    BattleHarness* harness = nullptr;
    Main* main = nullptr;
    bool over = false;  // "怪物消失完毕": the room's last monster is gone
    bool died = false;  // "人物死了"
    bool fled = false;  // "逃跑了": a monster ran, which ends the room
    int rounds = 0;     // rounds begun, the first included

    Fight(int group, unsigned seed) : Fight(Encounter{BattleHarness::Room::Common, group}, seed) {}
    Fight(Encounter encounter, unsigned seed, const Deck& deck = {}) {
        engine::Resources::SetRoot(TICKDECK_ASSET_DIR);
        engine::Random::InitState(seed);
        if (!deck.empty()) {
            auto& data = GameDataMgr::GetInstance();
            data.ClearPlayerData();
            data.SetMaxHp(80);
            data.SetInitialHp(80);
            for (const auto& [name, count] : deck) data.AddCardToPlayer(name, count);
        }
        w.LoadScene("BattleHarness");
        w.Step(2);  // the scene's behaviours start (and listen) on the frame after it is built
        harness = w.world().FindObjectOfType<BattleHarness>();
        main = w.world().FindObjectOfType<Main>();
        if (!harness || !main) return;
        auto& events = EventCenterMgr::GetInstance();
        events.AddEventListener("怪物消失完毕", harness, "scripted-fight-over", [this] { over = true; });
        events.AddEventListener("人物死了", harness, "scripted-fight-died", [this] { died = true; });
        events.AddEventListener("逃跑了", harness, "scripted-fight-fled", [this] { fled = true; });
        harness->OpenEncounter(encounter.room, encounter.n);
        w.Step(3);
    }

    bool Ready() const { return harness && main && TimeManager::Instance; }

    // Plays until the room's fight ends or the player dies; false if neither happened in time.
    bool Play(double maxGameSeconds = 900) {
        return w.RunUntil(
            [&] {
                if (over || died) return true;
                if (TimeManager::Instance) rounds = TimeManager::Instance->round + 1;
                PlanAndConfirm(main);
                return false;
            },
            maxGameSeconds);
    }

    Player* player() { return w.world().FindObjectOfType<Player>(); }
};

// What one seeded fight came to, for the soak tests' records.
struct FightRecord {
    bool ready = false;
    bool ended = false;  // won or lost in time
    bool won = false;
    int rounds = 0;
    float health = 0;   // the player's, at the end
    int maxHealth = 0;  // the run's, at the end
    std::vector<std::string> errors;
    std::string lastLine;
};

// One fight from fresh services to fresh services.
inline FightRecord PlayOnce(Encounter encounter, unsigned seed, const Deck& deck = {}, double maxGameSeconds = 900) {
    FightRecord r;
    game_test::ResetServices();
    {
        Fight f(encounter, seed, deck);
        r.ready = f.Ready();
        if (r.ready) {
            r.ended = f.Play(maxGameSeconds);
            r.won = f.over && !f.died;
            r.rounds = f.rounds;
            if (Player* player = f.player()) r.health = player->curHealth();
            r.maxHealth = GameDataMgr::GetInstance().GetMaxHp();
            r.errors = f.w.Errors();
            if (!f.w.log().empty()) r.lastLine = f.w.log().back().text;
        }
    }
    game_test::ResetServices();
    return r;
}

}  // namespace battle_script
