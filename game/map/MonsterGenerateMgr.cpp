/*
 * Turns the map's current encounter into a list of monster templates and runs the fight through it
 * one monster at a time. Awake picks the fill method by room kind and spawns the first entry; a
 * death spawns the next a frame later, and an exhausted list or a flight leads to EndRound.
 * EndRound clears the monsters, settles the player's room effects, raises MonstersGone and stores
 * the health for the next room. The encounter cursor and the record of hard encounters live in the
 * map's data, so they outlast this object.
 */
#include "game/map/MonsterGenerateMgr.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Resources.h"
#include "game/battle/TimeManager.h"
#include "game/cards/CardNames.h"
#include "game/buffs/BuffNames.h"
#include "game/combatants/Monster.h"
#include "game/framework/EventCenterMgr.h"
#include "game/framework/EventNames.h"
#include "game/map/MapEncounterData.h"
#include "game/rundata/GameDataMgr.h"

REGISTER_COMPONENT(MonsterGenerateMgr, FIELD(monsterGeneratePoint))

namespace {

// A whole number written as text, blanks around it allowed; nothing else.
bool ParseInt(const std::string& text, int& out) {
    // std::from_chars takes neither leading blanks nor a plus sign, so both are stepped over
    // first. " +7 " gives 7, while "7a" fails because parsing stops before the end.
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return false;
    const auto last = text.find_last_not_of(" \t\r\n");
    const char* begin = text.data() + first;
    const char* end = text.data() + last + 1;
    if (*begin == '+') ++begin;
    auto [ptr, ec] = std::from_chars(begin, end, out);
    return ec == std::errc{} && ptr == end;
}

// A cursor of -1 or past the end points at the last entry.
void NormaliseCursor(MapEncounterData& data) {
    // With five entries, a cursor of -1 or 5 becomes 4. The list must not be empty, or the result
    // would be -1 and no valid index; FillMonsters checks that before calling.
    const int size = static_cast<int>(data.monsters.size());
    if (data.CurrentMonsterIndex == -1 || data.CurrentMonsterIndex >= size) data.CurrentMonsterIndex = size - 1;
}

}  // namespace

void MonsterGenerateMgr::Awake() {
    Instance = this;
    engine::GameObject* playerObject = engine::GameObject::FindWithTag("Player");
    player = playerObject ? playerObject->GetComponent<Entity>() : nullptr;
    monsterPrefabs.clear();
    const MapEncounterData* data = MapEncounterData::Current;
    // Without map data the kind falls back to 0, so FillMonsters reports the missing data, the
    // list stays empty and ActivateNextMonster ends the round at once.
    const int kind = data ? data->isCommonOrHard : 0;
    if (kind == 0) FillMonsters();
    else if (kind == 1) FiilHardMonster();
    else FiilBossMonster();
    ActivateNextMonster();
}

void MonsterGenerateMgr::OnDestroy() {
    // A newer manager may already have put itself here, and its pointer must survive the
    // destruction of an older one.
    if (Instance == this) Instance = nullptr;
}

void MonsterGenerateMgr::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::A)) EventCenterMgr::GetInstance().EventTrigger(EventName::MonstersGone);
}

void MonsterGenerateMgr::FillMonsters() {
    engine::Debug::Log("进入过");
    MapEncounterData* data = MapEncounterData::Current;
    if (!data) {
        engine::Debug::LogError("MapManager.Instance is null!");
        return;
    }
    if (data->monsters.empty()) {
        engine::Debug::LogError("Monsters list is null or empty!");
        return;
    }
    NormaliseCursor(*data);
    const std::string& entry = data->monsters[static_cast<size_t>(data->CurrentMonsterIndex)];
    int n = 0;
    if (!ParseInt(entry, n)) {
        engine::Debug::LogError("Failed to parse monster index: " + entry);
        return;
    }
    engine::Debug::Log("现在应该在哪个怪物房" + entry);
    // Entries count groups from 1, so "3" selects commonData[2]; 0 and numbers past the last group
    // are refused before the subtraction below.
    if (n < 1 || n > static_cast<int>(data->commonData.size())) {
        engine::Debug::LogError("Invalid commonIndex: {0}", n);
        return;
    }
    const std::vector<int>& indices = data->commonData[static_cast<size_t>(n - 1)].enemyIndex;
    if (indices.empty()) {
        engine::Debug::LogWarning("Enemy index list is null");
        return;
    }
    for (size_t p = 0; p < indices.size(); ++p) engine::Debug::Log("enemyIndices的第{0}个索引为{1}", p, indices[p]);
    for (int v : indices) {
        // Enemy numbers also count from 1. A bad one is logged and skipped, and the rest of the
        // group still fights in its listed order.
        if (v > 0 && v <= static_cast<int>(data->enemies.size()))
            monsterPrefabs.push_back(data->enemies[static_cast<size_t>(v - 1)]);
        else
            engine::Debug::LogError("Invalid enemy index: {0}", v);
    }
}

void MonsterGenerateMgr::FiilHardMonster() {
    MapEncounterData* data = MapEncounterData::Current;
    if (!data) {
        engine::Debug::LogError("MapManager.Instance is null!");
        return;
    }
    // Each of the four hard encounters once, in random order, before any comes again.
    std::vector<int>& used = data->hasShowHardEnemy;
    // The clearing has to come before the draw: with all four numbers used, the loop below would
    // never find a free one. With 0, 2 and 3 used, it draws until it gets 1.
    if (used.size() >= 4) used.clear();
    int a = 0;
    do {
        a = engine::Random::Range(0, 4);
    } while (std::find(used.begin(), used.end(), a) != used.end());
    used.push_back(a);
    const auto& hard = data->hardEnemies;
    auto take = [&](size_t i) {
        if (i < hard.size()) monsterPrefabs.push_back(hard[i]);
        else engine::Debug::LogError("Invalid enemy index: {0}", i);
    };
    // Draws 0 to 2 are single monsters at the same index. Draw 3 is a group, the monsters at 3, 4
    // and 5, fought in that order.
    if (a < 3) {
        take(static_cast<size_t>(a));
    } else {
        take(3);
        take(4);
        take(5);
    }
    for (const auto& tpl : hard) engine::Debug::Log(tpl ? tpl->name : std::string("null"));
}

void MonsterGenerateMgr::FiilBossMonster() {
    MapEncounterData* data = MapEncounterData::Current;
    if (!data) {
        engine::Debug::LogError("MapManager.Instance is null!");
        return;
    }
    // One of the first two boss entries is drawn; the size check covers a scene that lists fewer.
    const size_t pick = static_cast<size_t>(engine::Random::Range(0, 2));
    if (pick < data->bossEnemies.size()) monsterPrefabs.push_back(data->bossEnemies[pick]);
    else engine::Debug::LogError("Invalid enemy index: {0}", pick);
}

void MonsterGenerateMgr::ActivateNextMonster() {
    // currentMonsterIndex is the next entry to spawn, so reaching the list's size means that
    // nobody is left. An empty encounter ends here on the first call.
    if (currentMonsterIndex >= static_cast<int>(monsterPrefabs.size())) {
        EndRound();
        return;
    }
    const auto& tpl = monsterPrefabs[static_cast<size_t>(currentMonsterIndex)];
    const std::string name = tpl ? tpl->name : std::string("null");
    engine::GameObject* obj =
        tpl ? engine::Instantiate(tpl, monsterGeneratePoint ? monsterGeneratePoint->transform() : nullptr, false) : nullptr;
    Monster* monster = obj ? obj->GetComponent<Monster>() : nullptr;
    if (obj) {
        // The monster's own creation saw "<name>(Clone)"; the battle knows it by the template's name.
        obj->name = name;
        obj->transform()->SetLocalScale(engine::Vector3::one());
        obj->transform()->SetLocalPosition(engine::Vector3{0, 0, 0});
    }
    if (!monster) {
        engine::Debug::LogError("怪物预制体 " + name + " 没有Monster组件");
        return;
    }
    currentActiveMonster = monster;
    activeMonsters.emplace_back(monster);
    isRoundActive = true;
    // From here the index equals the number of monsters spawned so far, which is why the test
    // below uses 1: it is 1 after the first monster and 2 after the second.
    currentMonsterIndex += 1;
    if (monster->animator) monster->animator->SetTrigger("Generate");
    // The first monster fills after the first deal (Main); every later one fills a frame after it comes.
    if (currentMonsterIndex > 1) StartCoroutine(FillCardsNextFrame());
}

engine::Routine MonsterGenerateMgr::FillCardsNextFrame() {
    engine::NextFrame frame;
    co_await frame;
    EventCenterMgr::GetInstance().EventTrigger(EventName::MonsterFillQueue);
}

void MonsterGenerateMgr::OnMonsterDeath(Monster* deadMonster) {
    if (!deadMonster || deadMonster != currentActiveMonster.get()) return;
    engine::Debug::Log("怪物 " + deadMonster->gameObject()->name + " 死亡");
    engine::Destroy(deadMonster->gameObject());
    // References whose monster is already gone are dropped in the same pass, so the list keeps
    // only living entries.
    std::erase_if(activeMonsters, [deadMonster](const engine::Ref<Monster>& m) { return m.get() == deadMonster || !m; });
    // Spawning waits for the next frame, and isEnemyDie is set only after that spawn, so the clock
    // learns of the death when the successor has been handled.
    StartCoroutine(ActivateNextFrame());
}

void MonsterGenerateMgr::OnMonsterFled(Monster* fledMonster) {
    if (!fledMonster || fledMonster != currentActiveMonster.get()) return;
    engine::Debug::Log("怪物 " + fledMonster->gameObject()->name + " 逃跑了");
    // Gone like a dead monster: no tick plays on after it.
    if (TimeManager* clock = TimeManager::Instance) clock->executeTimeCount = false;
    // The flight skips ActivateNextMonster, so entries still waiting in the encounter never
    // appear. The fled monster itself is destroyed through activeMonsters.
    EndRound();
}

engine::Routine MonsterGenerateMgr::ActivateNextFrame() {
    engine::NextFrame frame;
    co_await frame;
    ActivateNextMonster();
    if (TimeManager* clock = TimeManager::Instance) clock->isEnemyDie = true;
}

// The order matters: the room effects read the player's recorded cards and buffs first,
// MonstersGone follows, and only then are the recorded cards cleared and the health stored.
// Without a player those steps are skipped, but the event is still raised and the clock still
// told.
void MonsterGenerateMgr::EndRound() {
    currentActiveMonster = nullptr;
    isRoundActive = false;
    engine::Debug::Log("本回合结束，所有怪物已消灭");
    for (auto& monster : activeMonsters)
        if (monster) engine::Destroy(monster->gameObject());
    activeMonsters.clear();

    auto& events = EventCenterMgr::GetInstance();
    Entity* self = player.get();
    if (self) {
        auto& recorded = self->changeRoomEffectCard;
        if (std::find(recorded.begin(), recorded.end(), CardName::RoomRecord) != recorded.end()) {
            engine::Debug::Log("记录026卡");
            // The recorded card counts only if the player leaves with at least half of the maximum
            // health: with a maximum of 80, 40 is enough and 39 is not.
            if (self->curHealth() >= static_cast<float>(self->maxHealth / 2))
                events.EventTrigger<std::pair<std::string, int>>(EventName::ChangeRoom, {CardName::RoomRecord, 1});
        }
        // The maximum falls by the buff's level, so level 3 asks for a reduction of 3. This
        // happens before the health is stored below.
        if (const int bleeding = self->BuffLevel(BuffName::conbleeding); self->HasBuff(BuffName::conbleeding))
            GameDataMgr::GetInstance().ReduceMaxHp(bleeding);
    }
    events.EventTrigger(EventName::MonstersGone);
    if (self) {
        self->changeRoomEffectCard.clear();
        // Health is read after MonstersGone has been raised, and the cast drops any fraction: 41.7
        // is stored as 41.
        GameDataMgr::GetInstance().SetInitialHp(static_cast<int>(self->curHealth()));
    }
    if (TimeManager* clock = TimeManager::Instance) clock->isOver = true;
}
