#pragma once
// The cards of the highway robber (M_N_5), family 105. Each class holds its kind, tier,
// flags, constants and texts; its effect, registered beside it, is in the .cpp of the same name.
#include <string>

#include "game/buffs/BuffNames.h"
#include "game/cards/BaseCard.h"

// "此路是我开": Opens the player's purse first, so this very strike already takes coins.
class Card_Normal_M_N_105_001 : public BaseCard {
public:
    float atk = 2;
    std::string buff_name_losecoins = BuffName::losecoins;
    int level_losecoins = 99;

    Card_Normal_M_N_105_001() : BaseCard(E_Type_Card::atkCard, E_Type_PowerUI::normal) {}
    const char* DisplayName() const override { return "此路是我开"; }
    const char* Description() const override { return "造成2点伤害，并给予漏了口袋99"; }
};

// "刺拳": 造成2点伤害3次
class Card_Normal_M_N_105_002 : public BaseCard, public IMultiHitAttack {
public:
    int damagePerHit = 2;
    int hitCount = 3;

    int HitCount() const override { return hitCount; }
    int DamagePerHit() const override { return damagePerHit; }
    std::string AttackName() const override { return "刺拳"; }

    Card_Normal_M_N_105_002() : BaseCard(E_Type_Card::atkCard, E_Type_PowerUI::normal) {}
    const char* DisplayName() const override { return "刺拳"; }
    const char* Description() const override { return "造成2点伤害3次"; }
};

// "突然一击": 造成3点伤害，并给予一蹶不振1
class Card_Normal_M_N_105_003 : public BaseCard {
public:
    float atk = 3;
    std::string buff_name_weak = BuffName::weak;
    int level_weak = 1;

    Card_Normal_M_N_105_003() : BaseCard(E_Type_Card::atkCard, E_Type_PowerUI::normal) {}
    const char* DisplayName() const override { return "突然一击"; }
    const char* Description() const override { return "造成3点伤害，并给予一蹶不振1"; }
};

// "战略撤退": The text promises 6 shield; the ordinary form gives 3.
class Card_Normal_M_N_105_004 : public BaseCard {
public:
    float normalDef = 3;
    float aimedDef = 9;
    std::string buff_name_intentiontoflee = BuffName::intentiontoflee;
    int level_intentiontoflee = 1;

    Card_Normal_M_N_105_004() : BaseCard(E_Type_Card::effectCard, E_Type_PowerUI::normal) {}
    const char* DisplayName() const override { return "战略撤退"; }
    const char* Description() const override { return "获得6点护盾，逃跑意图1"; }
};
