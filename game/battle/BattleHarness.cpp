/*
 * Runs trial battles from the digit keys: Awake stocks the run and fills encounter_ from the
 * monster groups, and Update turns key presses into OpenBattle or OpenEncounter. Both trigger
 * ExitBattle, then set up encounter_ and MapEncounterData::Current, and only then trigger
 * EnterBattle, so its listeners find the opponent in place. The room's exit event and, after a
 * delay, the player's death both lead to CloseBattle, which brings the hint back.
 */
#include "game/battle/BattleHarness.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "game/cards/monster/CommonMonsterGroups.h"
#include "game/combatants/Entity.h"
#include "game/framework/EventCenterMgr.h"
#include "game/framework/EventNames.h"
#include "game/rundata/GameDataMgr.h"
#include "game/rundata/NewRun.h"

REGISTER_COMPONENT(BattleHarness, FIELD(standIn), FIELD(hint))

namespace {

constexpr const char* kGroupsTemplate = "Prefabs/Monster/CommonMonsterGroups";
constexpr float kStandInHealth = 60;

}  // namespace

void BattleHarness::Awake() {
    SetUpRun();
    LoadGroups();
    auto& events = EventCenterMgr::GetInstance();
    events.AddEventListener(EventName::ExitRoom, this, &BattleHarness::CloseBattle);
    events.AddEventListener(EventName::PlayerDied, this, &BattleHarness::OnPlayerDied);
}

void BattleHarness::OnDestroy() {
    auto& events = EventCenterMgr::GetInstance();
    events.RemoveEventListener(EventName::ExitRoom, this, &BattleHarness::CloseBattle);
    events.RemoveEventListener(EventName::PlayerDied, this, &BattleHarness::OnPlayerDied);
    // Current may point into this object and must not outlive it; an encounter set from elsewhere
    // is left alone.
    if (MapEncounterData::Current == &encounter_) MapEncounterData::Current = nullptr;
}

void BattleHarness::SetUpRun() {
    auto& data = GameDataMgr::GetInstance();
    // A run brought in from outside (a test, a later menu) keeps its deck.
    if (data.GetCardDic().size() == 0) BeginNewRun();
    // The reward ring: every collectible card there is, in a shuffled order.
    std::vector<std::string> offers;
    // Numbers are padded to three digits, as in B_009 and B_010, and those without a template are
    // skipped.
    for (int i = 1; i <= 42; ++i) {
        const std::string name = (i < 10 ? "B_00" : "B_0") + std::to_string(i);
        if (!engine::Resources::Locate(data.prefix + name, engine::AssetKind::Template).empty()) offers.push_back(name);
    }
    // Each place, from the last down, is swapped with one at or before it. Range has to leave out
    // its upper bound: in the first step offers[i] lies past the end.
    for (size_t i = offers.size(); i > 1; --i)
        std::swap(offers[i - 1], offers[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(i)))]);
    data.CleanCardGroup();
    for (const auto& name : offers) data.AddCardByName(name);
}

void BattleHarness::LoadGroups() {
    auto tpl = engine::Resources::Load<engine::Template>(kGroupsTemplate);
    if (!tpl) return;
    engine::GameObject* holder = engine::Instantiate(tpl, transform(), false);
    if (auto* groups = holder ? holder->GetComponent<CommonMonsterGroups>() : nullptr) {
        groups->FillEncounter(encounter_);
        groupsLoaded_ = !encounter_.commonData.empty();
        // Kept apart because OpenEncounter overwrites the encounter's own lists and needs the full
        // ones for the next battle.
        hardEnemies_ = encounter_.hardEnemies;
        bossEnemies_ = encounter_.bossEnemies;
    }
    if (holder) engine::Destroy(holder);
}

void BattleHarness::Update() {
    using engine::KeyCode;
    const KeyCode keys[] = {KeyCode::Alpha0, KeyCode::Alpha1, KeyCode::Alpha2, KeyCode::Alpha3, KeyCode::Alpha4,
                            KeyCode::Alpha5, KeyCode::Alpha6, KeyCode::Alpha7, KeyCode::Alpha8, KeyCode::Alpha9};
    for (int n = 0; n < 5; ++n)
        if (engine::Input::GetKeyDown(keys[n])) OpenBattle(n);
    // A key's index is its digit, so 5 to 8 become hard encounters 0 to 3.
    for (int n = 0; n < 4; ++n)
        if (engine::Input::GetKeyDown(keys[5 + n])) OpenEncounter(Room::Hard, n);
    if (engine::Input::GetKeyDown(KeyCode::Alpha9)) OpenEncounter(Room::Boss, -1);
}

void BattleHarness::OpenEncounter(Room room, int n) {
    if (room == Room::Common || !groupsLoaded_) {
        OpenBattle(room == Room::Common ? n : 0);
        return;
    }
    auto& events = EventCenterMgr::GetInstance();
    events.EventTrigger(EventName::ExitBattle);
    if (room == Room::Hard) {
        // The hard fill takes each encounter once per cycle: the others count as taken already.
        encounter_.isCommonOrHard = 1;
        // The list and the marks start afresh, so earlier battles don't narrow the choice. With n
        // = 1, encounters 0, 2 and 3 are marked and only 1 is left; with n = -1 none is marked.
        encounter_.hardEnemies = hardEnemies_;
        encounter_.hasShowHardEnemy.clear();
        if (n >= 0 && n < 4)
            for (int other = 0; other < 4; ++other)
                if (other != n) encounter_.hasShowHardEnemy.push_back(other);
    } else {
        // The boss fill draws one of two slots: both hold the boss asked for.
        encounter_.isCommonOrHard = 2;
        // With n = 1 both slots hold the second boss; -1 puts the full list back, which also
        // undoes an earlier choice.
        const bool chosen = n >= 0 && n < static_cast<int>(bossEnemies_.size());
        encounter_.bossEnemies = chosen ? std::vector{bossEnemies_[static_cast<size_t>(n)], bossEnemies_[static_cast<size_t>(n)]}
                                        : bossEnemies_;
    }
    MapEncounterData::Current = &encounter_;
    if (standIn) standIn->SetActive(false);
    if (hint) hint->SetActive(false);
    engine::Debug::Log(room == Room::Hard ? "试炼：困难怪物{0}" : "试炼：首领{0}", n);
    events.EventTrigger(EventName::EnterBattle);
}

void BattleHarness::OpenBattle(int group) {
    auto& events = EventCenterMgr::GetInstance();
    events.EventTrigger(EventName::ExitBattle);  // a battle still open goes first, with its side panels
    // Groups count from 1, so 0 fails this test, as does 4 when only three groups are loaded.
    const bool useGroup = groupsLoaded_ && group >= 1 && group <= static_cast<int>(encounter_.commonData.size());
    if (useGroup) {
        encounter_.isCommonOrHard = 0;
        encounter_.monsters = {std::to_string(group)};
        encounter_.CurrentMonsterIndex = 0;
        MapEncounterData::Current = &encounter_;
        if (standIn) standIn->SetActive(false);
    } else {
        MapEncounterData::Current = nullptr;
        if (standIn) {
            standIn->SetActive(true);
            if (auto* entity = standIn->GetComponent<Entity>()) {
                entity->maxHealth = static_cast<int>(kStandInHealth);
                entity->SetCurHealth(kStandInHealth);
                entity->def = 0;
                entity->buffDic.Clear();
            }
        }
    }
    if (hint) hint->SetActive(false);
    engine::Debug::Log(useGroup ? "试炼：第{0}组怪物" : "试炼：木桩", group);
    events.EventTrigger(EventName::EnterBattle);
}

void BattleHarness::CloseBattle() {
    // This method listens to ExitRoom, so it must trigger ExitBattle instead or it would call
    // itself again.
    EventCenterMgr::GetInstance().EventTrigger(EventName::ExitBattle);
    if (hint) hint->SetActive(true);
}

void BattleHarness::OnPlayerDied() {
    // Further death events are dropped until the delayed step lowers the flag, so one death closes
    // the battle once.
    if (dying_) return;
    dying_ = true;
    // The death fade of the real game sends the player back to the start; here it is back to the choice.
    Invoke(2.5f, [this] {
        dying_ = false;
        GameDataMgr::GetInstance().SetInitialHp(GameDataMgr::GetInstance().GetMaxHp());
        CloseBattle();
    });
}
