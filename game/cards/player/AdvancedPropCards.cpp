#include "game/cards/player/AdvancedPropCards.h"

#include "game/cards/CardDispatch.h"
#include "game/combatants/Entity.h"
#include "game/framework/EventCenterMgr.h"
#include "game/framework/EventNames.h"

void HandleCard_Advanced_Prop_B_034(Entity& self, Card_Advanced_Prop_B_034& card) {
    self.AddOrIncreaseBuff(card.buff_name_blooddoctrine1, card.level_blooddoctrine1);
}
REGISTER_CARD(Card_Advanced_Prop_B_034, HandleCard_Advanced_Prop_B_034, CardDispatch::NotAttack)

// The charge of the monster's strikes (HandleBlooddoctrine2) is turned into cost-0 cards at every
// round's end from now on. Every copy played listens once more; the listeners end with the battle
// (Entity::EndBattleEffects).
void HandleCard_Advanced_Prop_B_035(Entity& self, Card_Advanced_Prop_B_035& card) {
    self.AddOrIncreaseBuff(card.buff_name_blooddoctrine2, card.level_blooddoctrine2);
    EventCenterMgr::GetInstance().AddEventListener(EventName::RoundAdvanced, &self, &Entity::HandleCharging);
}
REGISTER_CARD(Card_Advanced_Prop_B_035, HandleCard_Advanced_Prop_B_035, CardDispatch::NotAttack)

void HandleCard_Advanced_Prop_B_036(Entity& self, Card_Advanced_Prop_B_036& card) {
    self.AddOrIncreaseBuff(card.buff_name_blooddoctrine3, card.level_blooddoctrine3);
}
REGISTER_CARD(Card_Advanced_Prop_B_036, HandleCard_Advanced_Prop_B_036, CardDispatch::NotAttack)
