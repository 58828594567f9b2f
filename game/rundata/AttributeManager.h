#pragma once
// A store of health and money of its own, with buffs that change them once per turn or once per time
// unit for a number of applications. The battle and the map keep their values in GameDataMgr; this
// store stands apart and nothing in the game reads it.
//
//   auto& attributes = AttributeManager::GetInstance();
//   auto regen = std::make_shared<Buff_Base>("回春", 5, BuffType::Initial_HpBuff);
//   attributes.AddBuff_Turn(regen, 3);  // heals 5 on each of the next three turns
//   attributes.BuffWork_Turn();
#include <memory>
#include <utility>
#include <vector>

#include "game/framework/BaseManager.h"
#include "game/rundata/Buff_Base.h"

enum class AttributeType { Hp = 0, Money = 1 };

class AttributeManager : public BaseManager<AttributeManager> {
    friend class BaseManager<AttributeManager>;

public:
    // Buffs and the applications each has left, in the order they were first added; keyed by identity.
    using BuffPool = std::vector<std::pair<std::shared_ptr<Buff_Base>, int>>;

    int Initial_Hp = 100;
    int Max_Hp = 100;
    int Money = 10;
    BuffPool BuffPool_Turn;
    BuffPool BuffPool_UnitTime;

    // --- attributes; for Money the "initial" and "maximum" forms all act on Money ---
    void Add_Initial_Attribute(AttributeType type, int num);     // health up to the maximum
    void Add_Max_Attribute(AttributeType type, int num);         // health lowered to a smaller maximum
    void Reduce_Initial_Attribute(AttributeType type, int num);  // no lower bound
    void Reduce_Max_Attribute(AttributeType type, int num);      // health lowered to a smaller maximum
    void Set_Initial_AttributeValue(AttributeType type, int num);
    void Set_Max_AttributeValue(AttributeType type, int num);  // health left as it is
    int Get_Initial_HpValue() const { return Initial_Hp; }
    int Get_Max_HpValue() const { return Max_Hp; }
    int GetMoneyValue() const { return Money; }

    // --- buff pools ---
    void AddBuff_Turn(const std::shared_ptr<Buff_Base>& buff, int num) { AddBuff(BuffPool_Turn, buff, num); }
    void AddBuff_UnitTime(const std::shared_ptr<Buff_Base>& buff, int num) { AddBuff(BuffPool_UnitTime, buff, num); }
    void RemoveBuff_Turn(const std::shared_ptr<Buff_Base>& buff) { RemoveBuff(BuffPool_Turn, buff); }
    void RemoveBuff_UnitTime(const std::shared_ptr<Buff_Base>& buff) { RemoveBuff(BuffPool_UnitTime, buff); }
    // Applies every buff of the pool once; a buff with no applications left leaves it. Called by
    // whoever owns turns and time units.
    void BuffWork_Turn() { BuffWork(BuffPool_Turn); }
    void BuffWork_UnitTime() { BuffWork(BuffPool_UnitTime); }

private:
    AttributeManager() = default;
    static void AddBuff(BuffPool& pool, const std::shared_ptr<Buff_Base>& buff, int num);
    static void RemoveBuff(BuffPool& pool, const std::shared_ptr<Buff_Base>& buff);
    void BuffWork(BuffPool& pool);
    void Apply(Buff_Base& buff);
    void LowerHealthToMaximum();
};
