#pragma once
// The cards of the slime trio, hard family 102, fought one after another: the frost slime (M1), the
// venom slime (M2) and the crowned mud slime (M3). Each class holds its kind, tier, flags, constants
// and texts; its effect, registered beside it, is in the .cpp of the same name.
#include <string>

#include "game/buffs/BuffNames.h"
#include "game/cards/BaseCard.h"

// The plain strike of the first two slimes: 3 or 4, drawn once per card when it starts.
class TrioPlainStrike : public BaseCard {
public:
    float atk = 3;

protected:
    TrioPlainStrike() : BaseCard(E_Type_Card::atkCard, E_Type_PowerUI::normal) {}
    void Start() override;
};

// ------------------------------------------------------------------ M1, the frost slime

// "普通攻击".
class Card_Normal_M_H_M1_102_001 : public TrioPlainStrike {
public:
    const char* DisplayName() const override { return "普通攻击"; }
    const char* Description() const override { return "对选中单位造成3-4点伤害"; }
};

// "冰箭": 12, and a card of the next draw frozen.
class Card_Middle_M_H_M1_102_002 : public BaseCard {
public:
    float atk = 12;
    std::string buff_name_confreezing = BuffName::confreezing;
    int level_confreezing = 1;

    Card_Middle_M_H_M1_102_002() : BaseCard(E_Type_Card::atkCard, E_Type_PowerUI::middle) {}
    const char* DisplayName() const override { return "冰箭"; }
    const char* Description() const override { return "造成12点伤害，并附加冻结1"; }
};

// "冰液喷射": a light reduced strike that leaves a frostbite in the player's deck.
class Card_Middle_M_H_M1_102_003 : public BaseCard {
public:
    float atk = 1;

    Card_Middle_M_H_M1_102_003() : BaseCard(E_Type_Card::atkCard, E_Type_PowerUI::middle) {}
    const char* DisplayName() const override { return "冰液喷射"; }
    const char* Description() const override { return "冰液喷射：造成1点伤害，给玩家牌组添加一张冻伤"; }
};

// ------------------------------------------------------------------ M2, the venom slime

// "普通攻击": its text says 1-3; it strikes 3 or 4 like the frost slime's.
class Card_Normal_M_H_M2_102_001 : public TrioPlainStrike {
public:
    const char* DisplayName() const override { return "普通攻击"; }
    const char* Description() const override { return "造成1-3点伤害"; }
};

// "毒箭": 12 and two rounds of poison.
class Card_Middle_M_H_M2_102_002 : public BaseCard {
public:
    float atk = 12;
    std::string buff_name_poisoning = BuffName::poisoning;
    int level_poisoning = 2;
    int poisoningHurt = 2;

    Card_Middle_M_H_M2_102_002() : BaseCard(E_Type_Card::atkCard, E_Type_PowerUI::middle) { debuff = true; }
    const char* DisplayName() const override { return "毒箭"; }
    const char* Description() const override { return "造成12点伤害，并附加中毒2"; }
};

// "腐蚀液喷射": 1, and festering 3: the run's maximum health drops by the festering left when the
// room's fight ends.
class Card_Middle_M_H_M2_102_003 : public BaseCard {
public:
    float atk = 1;
    std::string buff_name_conbleeding = BuffName::conbleeding;
    int level_conbleeding = 3;

    Card_Middle_M_H_M2_102_003() : BaseCard(E_Type_Card::atkCard, E_Type_PowerUI::middle) { debuff = true; }
    const char* DisplayName() const override { return "腐蚀液喷射"; }
    const char* Description() const override { return "腐蚀液喷射：造成1点伤害，给玩家添加化脓3"; }
};

// ------------------------------------------------------------------ M3, the crowned mud slime

// "撞击": a reduced strike of 5 that leaves a stun in the player's deck.
class Card_Middle_M_H_M3_102_001 : public BaseCard {
public:
    float atk = 5;

    Card_Middle_M_H_M3_102_001() : BaseCard(E_Type_Card::atkCard, E_Type_PowerUI::middle) {}
    const char* DisplayName() const override { return "撞击"; }
    const char* Description() const override { return "对目标造成5点伤害，并往玩家牌组里添加一张晕眩"; }
};

// "粘液攻击": a reduced strike of 10 and a level of slowness, which lasts: every draw raises the cost
// of as many cards as the player has levels.
class Card_Middle_M_H_M3_102_002 : public BaseCard {
public:
    float atk = 10;
    std::string buff_name_slowly = BuffName::slowly;
    int level_slowly = 1;

    Card_Middle_M_H_M3_102_002() : BaseCard(E_Type_Card::atkCard, E_Type_PowerUI::middle) {}
    const char* DisplayName() const override { return "粘液攻击"; }
    const char* Description() const override { return "造成10点伤害，并附加缓慢1"; }
};
