/*
 * Holds and changes what a run carries from room to room, all in the members of the one manager
 * object. The methods that add or reduce cards by short name put prefix in front and hand on to
 * those that take the full key. Those raise an event once the count has changed, which is how
 * RunStory learns of gains and removals; setting and clearing the collection raise none. The offer
 * stream is written at conunt and read at idex, two positions that move independently.
 */
#include "game/rundata/GameDataMgr.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "game/framework/EventCenterMgr.h"
#include "game/framework/EventNames.h"
#include "game/framework/MusicManager.h"

using engine::Debug;

void GameDataMgr::Play(const char* sound) {
    MusicManager::GetInstance().PlaySound(sound, false, [](engine::AudioSource*) {});
}

void GameDataMgr::SetMaxHp(int value) { playerdata.MaxHp = value; }
void GameDataMgr::SetInitialHp(int value) { playerdata.InitialHp = value; }
void GameDataMgr::SetMoney(int value) { playerdata.Money = value; }

void GameDataMgr::AddMaxHp(int value) {
    Play("SE_Sock");
    // Both values rise by the same amount, so the health already missing stays missing: 50 of 80
    // raised by 10 becomes 60 of 90.
    playerdata.MaxHp += value;
    playerdata.InitialHp += value;
}

void GameDataMgr::AddInitialHp(int value) {
    Play("SE_Relax");
    // Healing stops at the maximum: 70 of 80 healed by 20 gives 80.
    playerdata.InitialHp = std::min(playerdata.MaxHp, playerdata.InitialHp + value);
}

void GameDataMgr::ReduceMaxHp(int value) {
    Play("SE_PlayerHit");
    playerdata.MaxHp -= value;
    playerdata.InitialHp -= value;
    // Only the maximum is checked: a current health smaller than the cut may end below 0.
    if (playerdata.MaxHp < 0) {
        playerdata.MaxHp = 0;
        playerdata.InitialHp = 0;
    }
}

void GameDataMgr::ReduceInitialHp(int value) {
    Play("SE_PlayerHit");
    playerdata.InitialHp = std::max(0, playerdata.InitialHp - value);
}

void GameDataMgr::AddMoney(int value) {
    Play("SE_Money");
    playerdata.Money += value;
}

void GameDataMgr::ReduceMoney(int value) {
    Play("SE_Money");
    playerdata.Money = std::max(0, playerdata.Money - value);
}

void GameDataMgr::AddLevel() { playerdata.Level += 1; }

void GameDataMgr::AddCardToPlayer(const std::string& name, int num) { AddCardToPlayerOnlyNum(prefix + name, num); }

void GameDataMgr::AddCardToPlayerOnlyNum(const std::string& name, int num) {
    // A key not yet owned is first added with 0 copies at the end of the collection, so a new card
    // enumerates last. The event follows the change, so a listener that reads the collection sees
    // the new total.
    playerdata.CardDic[name] += num;
    EventCenterMgr::GetInstance().EventTrigger<std::pair<std::string, int>>(EventName::CardGained, {name, num});
}

// Overwrites the count without an event, so the run's story does not record it. A num of 0 leaves
// the entry in place with no copies.
void GameDataMgr::SetCardToPlayer(const std::string& name, int num) { playerdata.CardDic[prefix + name] = num; }

void GameDataMgr::ReduceCardToPlayerbyNum(const std::string& name, int num) {
    int* count = playerdata.CardDic.Find(name);
    if (!count) return;
    // Taken before the count drops, so the event tells the copies really removed: with 3 owned and
    // 5 asked for, the count goes to -2, the entry is removed and the event says 3.
    const int removed = std::min(*count, num);
    *count -= num;
    Debug::Log(name);
    if (*count <= 0) playerdata.CardDic.Remove(name);
    EventCenterMgr::GetInstance().EventTrigger<std::pair<std::string, int>>(EventName::CardRemoved, {name, removed});
}

void GameDataMgr::ReduceCardToPlayerbyName(const std::string& name, int num) {
    ReduceCardToPlayerbyNum(prefix + name, num);
}

void GameDataMgr::ClearPlayerData() { playerdata.CardDic.Clear(); }

void GameDataMgr::TestPrintPlayerData() const {
    Debug::Log("MaxHp:{0}", playerdata.MaxHp);
    Debug::Log("InitialHp:{0}", playerdata.InitialHp);
    Debug::Log("Money:{0}", playerdata.Money);
    Debug::Log("Level:{0}", playerdata.Level);
    for (const auto& [key, count] : playerdata.CardDic) {
        Debug::Log("CardName:" + key);
        Debug::Log("CardNum" + std::to_string(count));
    }
}

void GameDataMgr::AddCardByName(const std::string& name) { AddCardByNum(prefix + name); }

void GameDataMgr::AddCardByNum(const std::string& name) {
    CardGroupData& g = cardgroupdata;
    // A full stream keeps what it has; map generation fills 300 of the 800 slots per run.
    if (g.conunt >= CardGroupData::Capacity) {
        Debug::LogError("数组越界");
        return;
    }
    // conunt is both the number of filled slots and the next free one, so the name goes in before
    // the count moves on.
    g.cardgroup[g.conunt] = name;
    g.conunt += 1;
}

std::string GameDataMgr::GetCard() {
    CardGroupData& g = cardgroupdata;
    // Wraps over the filled slots, not the whole array: with 300 filled, the read after slot 299
    // finds idex at 300 and starts again at slot 0. An empty stream gives slot 0 each time, which
    // is the empty text.
    if (g.idex >= g.conunt) g.idex = 0;
    return g.cardgroup[g.idex++];
}

void GameDataMgr::CleanCardGroup() {
    cardgroupdata.cardgroup.fill(std::string());
    cardgroupdata.idex = 0;
    cardgroupdata.conunt = 0;
}

void GameDataMgr::AddMonsterRoom(int num) {
    // The list is never cleared, so a long session can fill it; later entries are dropped (nothing
    // reads the list back during play).
    if (MonsterRoomCount >= MonsterData::Capacity) {
        Debug::LogWarning("数组越界");
        return;
    }
    monsterdata.MonsterRoom[MonsterRoomCount] = num;
    MonsterRoomCount += 1;
}

int GameDataMgr::GetMonsterRoomNumber(int index) {
    if (index < 0 || index >= MonsterData::Capacity) {
        Debug::Log("数组越界");
        return -1;
    }
    std::string key = "MonsterRoom" + std::to_string(index);
    // The first read of an index stores a count of 1 silently; later reads raise it and log it.
    // The count has no effect on the number returned.
    if (int* reads = monsterdata.dic.Find(key)) {
        *reads += 1;
        Debug::Log(key + "   " + std::to_string(*reads));
    } else {
        monsterdata.dic[key] = 1;
    }
    // The bound above is the capacity, not MonsterRoomCount, so an index not yet appended returns
    // the 0 the array began with.
    return monsterdata.MonsterRoom[index];
}

void GameDataMgr::TestAddMonsterRoom() const {
    for (int i = 0; i < MonsterRoomCount; ++i) Debug::Log(std::to_string(monsterdata.MonsterRoom[i]));
}

int GameDataMgr::GetTreasure(int index) {
    if (index < 0 || index >= TreasureData::Capacity) {
        Debug::Log("数组越界");
        return -1;
    }
    std::string key = "treasure" + std::to_string(index);
    if (treasuredata.dic.ContainsKey(key)) {
        Debug::Log("无法重复获得" + key);
        return -1;
    }
    // The key marks the index as taken, and a second request then gets -1, the same answer as an
    // index outside the table.
    treasuredata.dic[key] = 1;
    return treasuredata.treasuregroup[index];
}
