/*
 * Keeps health, its maximum and money as plain numbers, changed directly or by counted buffs. A
 * BuffWork pass sends each buff of a pool through Apply and takes one from its count. Additions to
 * health stop at the maximum and changes by an amount to the maximum pull health down with it, but
 * reductions have no floor and the Set methods no bounds.
 */
#include "game/rundata/AttributeManager.h"

#include <algorithm>

void AttributeManager::LowerHealthToMaximum() {
    if (Max_Hp < Initial_Hp) Initial_Hp = Max_Hp;
}

void AttributeManager::Add_Initial_Attribute(AttributeType type, int num) {
    if (type == AttributeType::Money) {
        Money += num;
        return;
    }
    // 95 plus 10 with a maximum of 100 gives 100.
    Initial_Hp = std::min(Max_Hp, Initial_Hp + num);
}

void AttributeManager::Add_Max_Attribute(AttributeType type, int num) {
    if (type == AttributeType::Money) {
        Money += num;
        return;
    }
    Max_Hp += num;
    LowerHealthToMaximum();
}

void AttributeManager::Reduce_Initial_Attribute(AttributeType type, int num) {
    (type == AttributeType::Money ? Money : Initial_Hp) -= num;
}

void AttributeManager::Reduce_Max_Attribute(AttributeType type, int num) {
    if (type == AttributeType::Money) {
        Money -= num;
        return;
    }
    Max_Hp -= num;
    LowerHealthToMaximum();
}

void AttributeManager::Set_Initial_AttributeValue(AttributeType type, int num) {
    (type == AttributeType::Money ? Money : Initial_Hp) = num;
}

void AttributeManager::Set_Max_AttributeValue(AttributeType type, int num) {
    (type == AttributeType::Money ? Money : Max_Hp) = num;
}

void AttributeManager::AddBuff(BuffPool& pool, const std::shared_ptr<Buff_Base>& buff, int num) {
    // Compares pointers: the same buff added with 3 and then 2 has 5 applications left, in its old
    // place, while an equal but separate buff gets its own entry.
    auto it = std::find_if(pool.begin(), pool.end(), [&](const auto& entry) { return entry.first == buff; });
    if (it == pool.end())
        pool.emplace_back(buff, num);
    else
        it->second += num;
}

void AttributeManager::RemoveBuff(BuffPool& pool, const std::shared_ptr<Buff_Base>& buff) {
    std::erase_if(pool, [&](const auto& entry) { return entry.first == buff; });
}

void AttributeManager::Apply(Buff_Base& buff) {
    switch (buff.GetBuffType()) {
        case BuffType::Initial_HpBuff: Initial_Hp = std::min(Max_Hp, Initial_Hp + buff.GetBuffValue()); break;
        case BuffType::Max_HpBuff:
            Max_Hp += buff.GetBuffValue();
            LowerHealthToMaximum();
            break;
        case BuffType::MoneyBuff: Money += buff.GetBuffValue(); break;
        case BuffType::OtherBuff: buff.SpecialEvent(); break;
    }
}

void AttributeManager::BuffWork(BuffPool& pool) {
    if (pool.empty()) return;
    // A special event may add or remove buffs of this pool; the pass works on the buffs it started with.
    const BuffPool snapshot = pool;
    // The snapshot shares ownership, so a buff stays alive even if its own event removes it. One
    // removed by an earlier buff's event is still applied in this pass.
    for (const auto& [buff, count] : snapshot) {
        Apply(*buff);
        // Looked up after Apply, since a special event may have changed the pool and made an
        // earlier iterator invalid.
        auto it = std::find_if(pool.begin(), pool.end(), [&](const auto& entry) { return entry.first == buff; });
        if (it == pool.end()) continue;
        if (--it->second <= 0) pool.erase(it);
    }
}
