/*
 * Plays five monster cards by raising buffs and shield on self or handing strength to its target.
 * REGISTER_CARD ties each handler to its card class and tags it as Attack or NotAttack. Amounts
 * are read from the card's fields, and where isAimed is used it picks the larger of two values.
 */
#include "game/cards/monster/MonsterCards_M_H_3.h"

#include "engine/core/Debug.h"
#include "game/cards/CardDispatch.h"
#include "game/combatants/Entity.h"

void HandleCard_Middle_M_H_103_001(Entity& self, Card_Middle_M_H_103_001& card, bool isAimed) {
    self.AddOrIncreaseBuff(card.buff_name_strong, isAimed ? card.aimed_level_strong : card.normal_level_strong);
    // Aim changes only the buff level, 2 against 1; the shield is 30 either way.
    self.MonsterGainShield(card.normalDef);
}
REGISTER_CARD(Card_Middle_M_H_103_001, HandleCard_Middle_M_H_103_001, CardDispatch::NotAttack)

void HandleCard_Normal_M_H_103_002(Entity&, Card_Normal_M_H_103_002&) {
    engine::Debug::Log("胆怯：发出怪叫，无实质性作用");
}
REGISTER_CARD(Card_Normal_M_H_103_002, HandleCard_Normal_M_H_103_002, CardDispatch::NotAttack)

// The tortoise buys time: every time, the player gains a point of strength that stays.
void HandleCard_Middle_M_H_103_003(Entity& self, Card_Middle_M_H_103_003& card, bool isAimed) {
    if (Entity* player = self.Target()) {
        // Strength lives in two places: baseAtk takes the amount and the buff takes it as an int.
        // Both must rise together, here by 1.
        player->baseAtk += card.normalBaseAtk;
        self.HurtUITextShow(card.normalBaseAtk, player->gameObject(), E_Type_NumColor::addPower);
        player->AddOrIncreaseBuff(card.buff_name_power, static_cast<int>(card.normalBaseAtk));
    }
    // Outside the target check, so the shield comes even without a player.
    self.MonsterGainShield(isAimed ? card.aimedDef : card.normalDef);
}
REGISTER_CARD(Card_Middle_M_H_103_003, HandleCard_Middle_M_H_103_003, CardDispatch::NotAttack)

// The thorns grow first, so they already answer the player's next strike.
void HandleCard_Middle_M_H_103_004(Entity& self, Card_Middle_M_H_103_004& card) {
    self.AddOrIncreaseBuff(card.buff_name_thorns_of_retaliation, card.buff_Thorns_Of_Retaliation_Level);
    self.MonsterMultiStrike(&card);
}
REGISTER_CARD(Card_Middle_M_H_103_004, HandleCard_Middle_M_H_103_004, CardDispatch::Attack)

void HandleCard_Middle_M_H_103_005(Entity& self, Card_Middle_M_H_103_005& card, bool isAimed) {
    self.AddOrIncreaseBuff(card.buff_name_recover, isAimed ? card.aimed_level_recover : card.normal_level_recover);
}
REGISTER_CARD(Card_Middle_M_H_103_005, HandleCard_Middle_M_H_103_005, CardDispatch::NotAttack)
