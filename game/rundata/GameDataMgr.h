#pragma once
// The run's memory: health carried between battles, money, level, the card collection, the stream of
// offered cards, the monster-room list, the treasure table and the run's story in numbers. One per process, never reset by a scene
// load; a new run resets only what the character choice resets.
//
//   auto& data = GameDataMgr::GetInstance();
//   if (data.GetMoney() >= price) data.ReduceMoney(price);
//   data.AddCardToPlayer("B_012", 1);  // key "Prefabs/Card/Normal/B_012"
//
// Changes a player notices play a sound ("SE_Money", "SE_Sock", "SE_Relax", "SE_PlayerHit"); the
// sound is requested before the value changes.
#include <string>

#include "game/framework/BaseManager.h"
#include "game/rundata/CardGroupData.h"
#include "game/rundata/MonsterData.h"
#include "game/rundata/PlayerData.h"
#include "game/rundata/RunStory.h"
#include "game/rundata/TreasureData.h"

class GameDataMgr : public BaseManager<GameDataMgr> {
    friend class BaseManager<GameDataMgr>;

public:
    std::string prefix = "Prefabs/Card/Normal/";
    CardGroupData cardgroupdata;
    TreasureData treasuredata;
    MonsterData monsterdata;
    int MonsterRoomCount = 0;
    PlayerData playerdata;
    RunStory runstory;  // begun afresh by BeginNewRun

    // --- health, money, level ---
    void SetMaxHp(int value);
    void SetInitialHp(int value);  // stored as given
    void SetMoney(int value);      // stored as given
    void AddMaxHp(int value);      // raises both maximum and current health
    void AddInitialHp(int value);  // up to MaxHp
    void ReduceMaxHp(int value);   // lowers both; a maximum below 0 sets both to 0
    void ReduceInitialHp(int value);  // down to 0
    void AddMoney(int value);
    void ReduceMoney(int value);  // down to 0; callers check the price first
    int GetMaxHp() const { return playerdata.MaxHp; }
    int GetInitialHp() const { return playerdata.InitialHp; }
    int GetMoney() const { return playerdata.Money; }
    int GetLevel() const { return playerdata.Level; }
    void AddLevel();

    // --- the card collection; "name" is a short id (A_001) unless the method takes a full key. Copies
    // added raise "获得卡牌" and copies taken out "移除卡牌", with the key and the copies ---
    void AddCardToPlayer(const std::string& name, int num);
    void AddCardToPlayerOnlyNum(const std::string& name, int num);  // name is the full key
    void SetCardToPlayer(const std::string& name, int num);
    void ReduceCardToPlayerbyNum(const std::string& name, int num);  // name is the full key
    void ReduceCardToPlayerbyName(const std::string& name, int num);
    OrderedDic<int>& GetCardDic() { return playerdata.CardDic; }  // the live collection
    void ClearPlayerData();  // the collection only
    void TestPrintPlayerData() const;

    // --- the stream of offered cards, a ring over the filled slots ---
    void AddCardByName(const std::string& name);  // prefix + name
    void AddCardByNum(const std::string& name);   // the path as given
    std::string GetCard();
    void CleanCardGroup();

    // --- monster rooms ---
    void AddMonsterRoom(int num);
    int GetMonsterRoomCount() const { return MonsterRoomCount; }
    int GetMonsterRoomNumber(int index);  // -1 and "数组越界" outside the list
    void TestAddMonsterRoom() const;

    // --- treasures ---
    int GetTreasure(int index);  // -1 outside the table or when taken before

private:
    GameDataMgr() = default;
    static void Play(const char* sound);
};
