// The effect routines of the starter cards, each registered in the dispatch table beside it. They
// read their constants through the card; without one (a replay by name) the class defaults hold.
#include "game/cards/BaseCard.h"
#include "game/cards/CardDispatch.h"
#include "game/cards/player/NormalCards.h"
#include "game/combatants/Entity.h"

namespace {
// The classes' construction defaults, for a routine run without its card.
constexpr float kA001Atk = 5;
constexpr float kA002NormalDef = 3;
constexpr float kA002AimedDef = 6;
}  // namespace

// A plain strike with the usual follow-ups.
void Entity::HandleCard_Normal_Atk_A_001(BaseCard* card) {
    auto* self = dynamic_cast<Card_Normal_Atk_A_001*>(card);
    PlayerStrike(self ? self->atk : kA001Atk);
}
REGISTER_CARD_EFFECT(Card_Normal_Atk_A_001, HandleCard_Normal_Atk_A_001, CardDispatch::Attack)

// Shield; twice as much when it won the aim rule.
void Entity::HandleCard_Normal_Skill_A_002(BaseCard* card, bool isAimed) {
    auto* self = dynamic_cast<Card_Normal_Skill_A_002*>(card);
    const float normalDef = self ? self->normalDef : kA002NormalDef;
    const float aimedDef = self ? self->aimedDef : kA002AimedDef;
    GainShield(static_cast<int>(isAimed ? aimedDef : normalDef));
}
REGISTER_CARD_EFFECT(Card_Normal_Skill_A_002, HandleCard_Normal_Skill_A_002, CardDispatch::NotAttack)
