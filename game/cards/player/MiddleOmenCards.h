#pragma once
// The omen cards of the middle tier that monsters and buffs leave in the player's deck. U_005 and U_006
// have no effect when played; while one is in the battle deck, dealing changes the cost of every drawn
// card (see CardManager::GenerateCards), and playing one is how the player gets rid of it. U_008 and
// U_009 queue themselves when dealt and hurt the player, or heal the monster, when paid.
#include "game/cards/player/OmenCard.h"

// "迷幻": a toadstool's leftover spores; every drawn card costs 1 to 5 at random.
class Card_Middle_Omen_U_005 : public OmenCard {
public:
    Card_Middle_Omen_U_005() : OmenCard(E_Type_PowerUI::middle) {}
    const char* DisplayName() const override { return "迷幻"; }
    const char* Description() const override { return "抽到这张卡后，所有牌的费用变成1-5费随机，消耗"; }
};

// "冤魂缠身": a fox spirit's haunting; every drawn card costs 1 more.
class Card_Middle_Omen_U_006 : public OmenCard {
public:
    Card_Middle_Omen_U_006() : OmenCard(E_Type_PowerUI::middle) {}
    const char* DisplayName() const override { return "冤魂缠身"; }
    const char* Description() const override { return "在卡组内时，所有卡片费用+1，消耗"; }
};

// "触电": the electric leakage's shock; hurts the player when paid.
class Card_Middle_Omen_U_008 : public OmenCard {
public:
    float atk = 2;

    Card_Middle_Omen_U_008() : OmenCard(E_Type_PowerUI::middle) {}
    const char* DisplayName() const override { return "触电"; }
    const char* Description() const override { return "出现在手卡中自动加入出牌区顶层，打出时玩家受到2点伤害，消耗"; }
};

// "寄生": the spore infection's parasite; heals the monster when paid.
class Card_Middle_Omen_U_009 : public OmenCard {
public:
    float resumeHealth = 2;

    Card_Middle_Omen_U_009() : OmenCard(E_Type_PowerUI::middle) {}
    const char* DisplayName() const override { return "寄生"; }
    const char* Description() const override { return "出现在手卡中自动加入出牌区顶层，打出时恢复在场敌人2点生命"; }
};
