/*
 * Plays the prop cards by changing only the entity that uses them: buff levels, strength, or a
 * record kept for later. No target is read.
 */
#include "game/cards/player/MiddlePropCards.h"

#include "game/cards/CardDispatch.h"
#include "game/cards/CardNames.h"
#include "game/combatants/Entity.h"

void HandleCard_Middle_Prop_B_022(Entity& self, Card_Middle_Prop_B_022& card) {
    self.AddOrIncreaseBuff(card.buff_name_shield, card.level_shield);
}
REGISTER_CARD(Card_Middle_Prop_B_022, HandleCard_Middle_Prop_B_022, CardDispatch::NotAttack)

void HandleCard_Middle_Prop_B_025(Entity& self, Card_Middle_Prop_B_025& card) {
    // Strength is held twice, in baseAtk and in the power row raised below; both must grow by the
    // same 3, because B_030 takes its exchange amount from baseAtk and removes it from the row.
    self.baseAtk += card.normalBaseAtk;
    self.AddOrIncreaseBuff(card.buff_name_burning, card.level_burning);
    // The cast drops any fraction: 3.5 would add 3.5 to baseAtk but only 3 levels here.
    self.AddOrIncreaseBuff(card.buff_name_power, static_cast<int>(card.normalBaseAtk));
}
REGISTER_CARD(Card_Middle_Prop_B_025, HandleCard_Middle_Prop_B_025, CardDispatch::NotAttack)

// The room's end reads the record (MonsterGenerateMgr) and the next battle's opening pays it (Main).
void HandleCard_Middle_Prop_B_026(Entity& self, Card_Middle_Prop_B_026&) {
    // Each copy played appends another record, with no check for one already there.
    self.changeRoomEffectCard.emplace_back(CardName::RoomRecord);
}
REGISTER_CARD(Card_Middle_Prop_B_026, HandleCard_Middle_Prop_B_026, CardDispatch::NotAttack)

void HandleCard_Middle_Prop_B_028(Entity& self, Card_Middle_Prop_B_028& card) {
    self.AddOrIncreaseBuff(card.buff_name_bothloss, card.level_bothloss);
}
REGISTER_CARD(Card_Middle_Prop_B_028, HandleCard_Middle_Prop_B_028, CardDispatch::NotAttack)
