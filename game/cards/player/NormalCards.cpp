#include "game/cards/player/NormalCards.h"

#include "game/cards/CardDispatch.h"
#include "game/combatants/Entity.h"

// A plain strike with the usual follow-ups.
void HandleCard_Normal_Atk_A_001(Entity& self, Card_Normal_Atk_A_001& card) { self.PlayerStrike(card.atk); }
REGISTER_CARD(Card_Normal_Atk_A_001, HandleCard_Normal_Atk_A_001, CardDispatch::Attack)

// Shield; twice as much when it won the aim rule.
void HandleCard_Normal_Skill_A_002(Entity& self, Card_Normal_Skill_A_002& card, bool isAimed) {
    self.GainShield(static_cast<int>(isAimed ? card.aimedDef : card.normalDef));
}
REGISTER_CARD(Card_Normal_Skill_A_002, HandleCard_Normal_Skill_A_002, CardDispatch::NotAttack)
