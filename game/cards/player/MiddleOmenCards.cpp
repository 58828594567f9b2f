/*
 * Registers four omen cards and gives an effect to the two that act when played, both by changing
 * health directly rather than through a strike.
 */
#include "game/cards/player/MiddleOmenCards.h"

#include "game/cards/CardDispatch.h"
#include "game/combatants/Entity.h"

REGISTER_COMPONENT_DERIVED(Card_Middle_Omen_U_005, BaseCard)
REGISTER_COMPONENT_DERIVED(Card_Middle_Omen_U_006, BaseCard)

// The shock: the player loses 2 health.
void HandleCard_Middle_Omen_U_008(Entity& self, Card_Middle_Omen_U_008& card) {
    // The 2 points bypass ComputeFinalDamage, and no strike follow-ups run after them.
    self.SetCurHealth(self.curHealth() - card.atk);
    self.HurtUITextShow(card.atk, self.gameObject(), E_Type_NumColor::hurt);
}
REGISTER_CARD(Card_Middle_Omen_U_008, HandleCard_Middle_Omen_U_008, CardDispatch::NotAttack)

// The parasite: the monster gains 2 health.
void HandleCard_Middle_Omen_U_009(Entity& self, Card_Middle_Omen_U_009& card) {
    Entity* target = self.Target();
    // With no opponent there is nobody to heal, so no number is shown either.
    if (!target) return;
    target->SetCurHealth(target->curHealth() + card.resumeHealth);
    self.HurtUITextShow(card.resumeHealth, target->gameObject(), E_Type_NumColor::resume);
}
REGISTER_CARD(Card_Middle_Omen_U_009, HandleCard_Middle_Omen_U_009, CardDispatch::NotAttack)
