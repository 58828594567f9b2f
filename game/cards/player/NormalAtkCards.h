#pragma once
// The player's attack cards of the normal tier beyond the starter strike. Each class holds its
// kind, tier, flags, constants and texts; its effect, registered beside it, is in the .cpp.
// Three of them (B_007, B_011, B_029_1) fly to the battle's show area instead of the monster.
#include <string>

#include "game/buffs/BuffNames.h"
#include "game/cards/BaseCard.h"

// The flight of the cards with their own display: into "ShowArea", then straight to the player's
// ordinary dispatch, without the monster's shake. A card without a monster in the scene does nothing.
void ShowInShowArea(BaseCard* card);

// "造成8点伤害，在敌方打牌区塞入两张晕眩".
class Card_Normal_Atk_B_002 : public BaseCard {
public:
    float atk = 8;

    Card_Normal_Atk_B_002() : BaseCard(E_Type_Card::atkCard, E_Type_PowerUI::normal) {}
    const char* Description() const override { return "造成8点伤害，在敌方打牌区塞入两张晕眩"; }
};

// Heavy strike that leaves the monster bleeding.
class Card_Normal_Atk_B_006 : public BaseCard {
public:
    int atk = 12;
    std::string buff_name_blood = BuffName::blood;

    Card_Normal_Atk_B_006() : BaseCard(E_Type_Card::atkCard, E_Type_PowerUI::normal) {}
    const char* Description() const override { return "造成12点伤害，并给敌方添加流血3"; }
};

// "血之歌颂": the player bleeds 2, then five strikes of 3.
class Card_Normal_Atk_B_007 : public BaseCard, public IMultiHitAttack {
public:
    int removeHealth = 2;
    int damagePerHit = 3;
    int hitCount = 5;

    int HitCount() const override { return hitCount; }
    int DamagePerHit() const override { return damagePerHit; }
    std::string AttackName() const override { return "血之歌颂"; }

    Card_Normal_Atk_B_007() : BaseCard(E_Type_Card::atkCard, E_Type_PowerUI::normal) {}
    const char* Description() const override { return "失去2点生命，造成3点伤害5次"; }
    void ShowEffect() override;

    float DestroyDelay() const override { return 1.0f; }
};

// "野兽撕咬": heal 5, then four strikes of 3.
class Card_Normal_Atk_B_011 : public BaseCard, public IMultiHitAttack {
public:
    int resumeHealth = 5;
    int damagePerHit = 3;
    int hitCount = 4;

    int HitCount() const override { return hitCount; }
    int DamagePerHit() const override { return damagePerHit; }
    std::string AttackName() const override { return "野兽撕咬"; }

    Card_Normal_Atk_B_011() : BaseCard(E_Type_Card::atkCard, E_Type_PowerUI::normal) {}
    const char* Description() const override { return "造成3点伤害*4，回复5点生命"; }
    void ShowEffect() override;

    float DestroyDelay() const override { return 1.0f; }
};

// A strike that heals the player when it kills.
class Card_Normal_Atk_B_012 : public BaseCard {
public:
    float atk = 6;
    int resumeHealth = 10;

    Card_Normal_Atk_B_012() : BaseCard(E_Type_Card::atkCard, E_Type_PowerUI::normal) {}
    const char* Description() const override { return "造成6点伤害，斩杀时回复10点生命"; }
};

// Shatters the monster's whole shield; no damage.
class Card_Normal_Atk_B_015 : public BaseCard {
public:
    Card_Normal_Atk_B_015() : BaseCard(E_Type_Card::atkCard, E_Type_PowerUI::normal) {}
    const char* Description() const override { return "若敌人有护盾，将护盾全部粉碎。"; }
};

// A strike that leaves the monster fragile. Its text promises 8; the strike is 6.
class Card_Normal_Atk_B_016 : public BaseCard {
public:
    int atk = 6;
    int level_fragile = 3;
    std::string buff_name_fragile = BuffName::fragile;

    Card_Normal_Atk_B_016() : BaseCard(E_Type_Card::atkCard, E_Type_PowerUI::normal) {}
    const char* Description() const override { return "造成8点伤害，并附加脆弱3，固有，消耗"; }
};

// Shield for the player and a small strike.
class Card_Normal_Atk_B_017 : public BaseCard {
public:
    int atk = 4;
    int def = 3;

    Card_Normal_Atk_B_017() : BaseCard(E_Type_Card::atkCard, E_Type_PowerUI::normal) {}
    const char* Description() const override { return "造成4点伤害，获得3点护盾"; }
};

// "反击": two strikes of 1. Made by effects and played from the hand at cost 0; it never resolves
// by countdown.
class Card_Normal_Atk_B_029_1 : public BaseCard, public IMultiHitAttack {
public:
    int damagePerHit = 1;
    int hitCount = 2;

    int HitCount() const override { return hitCount; }
    int DamagePerHit() const override { return damagePerHit; }
    std::string AttackName() const override { return "反击"; }

    Card_Normal_Atk_B_029_1() : BaseCard(E_Type_Card::atkCard, E_Type_PowerUI::normal) {}
    const char* DisplayName() const override { return "反击"; }
    const char* Description() const override { return "反击：造成1点伤害*2"; }
    void ShowEffect() override;

    void Update() override {}
};
