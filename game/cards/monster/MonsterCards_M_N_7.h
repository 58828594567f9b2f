#pragma once
// The cards of the fox spirit (M_N_7), family 107. Each class holds its kind, tier,
// flags, constants and texts; its effect, registered beside it, is in the .cpp of the same name.
#include <string>

#include "game/buffs/BuffNames.h"
#include "game/cards/BaseCard.h"

// "哀嚎之歌": 造成8点伤害，并给予一蹶不振2
class Card_Normal_M_N_107_001 : public BaseCard {
public:
    float atk = 8;
    std::string buff_name_weak = BuffName::weak;
    int level_weak = 2;

    Card_Normal_M_N_107_001() : BaseCard(E_Type_Card::atkCard, E_Type_PowerUI::normal) {}
    const char* DisplayName() const override { return "哀嚎之歌"; }
    const char* Description() const override { return "造成8点伤害，并给予一蹶不振2"; }
};

// "抓挠": 造成1点伤害5次
class Card_Normal_M_N_107_002 : public BaseCard, public IMultiHitAttack {
public:
    int damagePerHit = 1;
    int hitCount = 5;

    int HitCount() const override { return hitCount; }
    int DamagePerHit() const override { return damagePerHit; }
    std::string AttackName() const override { return "抓挠"; }

    Card_Normal_M_N_107_002() : BaseCard(E_Type_Card::atkCard, E_Type_PowerUI::normal) {}
    const char* DisplayName() const override { return "抓挠"; }
    const char* Description() const override { return "造成1点伤害5次"; }
};

// "普通攻击": A strike of 1 to 3 without a faith save.
class Card_Normal_M_N_107_003 : public BaseCard {
public:
    float atk = 1;

    Card_Normal_M_N_107_003() : BaseCard(E_Type_Card::atkCard, E_Type_PowerUI::normal) {}
    const char* DisplayName() const override { return "普通攻击"; }
    const char* Description() const override { return "造成1-3点伤害"; }

protected:
    void Start() override;
};

// "鬼叫": The wail: an omen into the player's battle deck; it strikes only when it wins the aim rule.
class Card_Normal_M_N_107_004 : public BaseCard {
public:
    float aimedAtk = 3;

    Card_Normal_M_N_107_004() : BaseCard(E_Type_Card::effectCard, E_Type_PowerUI::normal) {}
    const char* DisplayName() const override { return "鬼叫"; }
    const char* Description() const override { return "加入一张冤魂缠身进玩家弃牌堆里"; }
};
