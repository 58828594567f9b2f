#pragma once
// The player's attack cards of the advanced tier, each used up when played: a devouring strike that
// heals what it deals, a flurry, and the burst that replays the discard pile's attack cards.
#include <string>

#include "game/buffs/BuffNames.h"
#include "game/cards/BaseCard.h"

// "饕餮蚕食": what gets past the shield heals the player.
class Card_Advanced_Atk_B_037 : public BaseCard {
public:
    int atk = 15;

    Card_Advanced_Atk_B_037() : BaseCard(E_Type_Card::atkCard, E_Type_PowerUI::advanced) { isConsumables = true; }
    const char* DisplayName() const override { return "饕餮蚕食"; }
    const char* Description() const override { return "造成15点伤害，未被格挡部分转换为生命值"; }
};

// "清洗": six strikes of 2, each with its own follow-ups.
class Card_Advanced_Atk_B_038 : public BaseCard, public IMultiHitAttack {
public:
    int damagePerHit = 2;
    int hitCount = 6;

    int HitCount() const override { return hitCount; }
    int DamagePerHit() const override { return damagePerHit; }
    std::string AttackName() const override { return "清洗"; }

    Card_Advanced_Atk_B_038() : BaseCard(E_Type_Card::atkCard, E_Type_PowerUI::advanced) { isConsumables = true; }
    const char* DisplayName() const override { return "清洗"; }
    const char* Description() const override { return "造成2点伤害6次"; }
};

// "爆发": every attack card in the discard pile is played again, 0.1 s apart, in the pile's order;
// the player is weakened for the round.
class Card_Advanced_Atk_B_039 : public BaseCard {
public:
    std::string buff_name_weak = BuffName::weak;
    int level_weak = 1;

    Card_Advanced_Atk_B_039() : BaseCard(E_Type_Card::atkCard, E_Type_PowerUI::advanced) { isConsumables = true; }
    const char* DisplayName() const override { return "爆发"; }
    const char* Description() const override { return "将弃牌堆里的所有攻击牌打出，获得一蹶不振1，消耗"; }
};
