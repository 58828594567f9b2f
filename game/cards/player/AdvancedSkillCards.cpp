/*
 * Plays three skill cards purely by adding buff levels to the entity that plays them; no target is
 * read, so they need no opponent.
 */
#include "game/cards/player/AdvancedSkillCards.h"

#include "game/cards/CardDispatch.h"
#include "game/combatants/Entity.h"

void HandleCard_Advanced_Skill_B_040(Entity& self, Card_Advanced_Skill_B_040& card, bool isAimed) {
    // Aimed play gives 3 levels in place of the normal 1, not on top of it.
    self.AddOrIncreaseBuff(card.buff_name_believe, isAimed ? card.aimed_level_believe : card.normal_level_believe);
}
REGISTER_CARD(Card_Advanced_Skill_B_040, HandleCard_Advanced_Skill_B_040, CardDispatch::NotAttack)

void HandleCard_Advanced_Skill_B_041(Entity& self, Card_Advanced_Skill_B_041& card, bool) {
    // The aimed flag is left unnamed because it changes nothing here: 3 levels either way.
    self.AddOrIncreaseBuff(card.buff_name_consolidate, card.level_consolidate);
}
REGISTER_CARD(Card_Advanced_Skill_B_041, HandleCard_Advanced_Skill_B_041, CardDispatch::NotAttack)

void HandleCard_Advanced_Skill_B_042(Entity& self, Card_Advanced_Skill_B_042& card, bool isAimed) {
    if (isAimed) self.AddOrIncreaseBuff(card.buff_name_believe, card.level_believe);
    self.AddOrIncreaseBuff(card.buff_name_Callingbloodlight, card.level_Callingbloodlight);
}
REGISTER_CARD(Card_Advanced_Skill_B_042, HandleCard_Advanced_Skill_B_042, CardDispatch::NotAttack)
