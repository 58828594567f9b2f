#include "game/cards/player/MiddleSkillCards.h"

#include <iterator>

#include "engine/core/Random.h"
#include "game/cards/CardDispatch.h"
#include "game/combatants/Entity.h"
#include "game/framework/EventCenterMgr.h"
#include "game/framework/EventNames.h"

// ------------------------------------------------------------------ B_027

// Once (aimed twice) a stack picked uniformly from the shared random source loses a level; the rest
// stops early when no buff is left. It does not tell a blessing from a curse.
void HandleCard_Middle_Skill_B_027(Entity& self, Card_Middle_Skill_B_027&, bool isAimed) {
    const int n = isAimed ? 2 : 1;
    for (int i = 0; i < n && !self.buffDic.empty(); ++i) {
        const int pick = engine::Random::Range(0, static_cast<int>(self.buffDic.size()));
        const std::string name = std::next(self.buffDic.begin(), pick)->first;
        self.DecreaseBuff(name, 1);
    }
}
REGISTER_CARD(Card_Middle_Skill_B_027, HandleCard_Middle_Skill_B_027, CardDispatch::NotAttack)

// ------------------------------------------------------------------ B_029

void HandleCard_Middle_Skill_B_029(Entity& self, Card_Middle_Skill_B_029& card, bool) {
    self.AddOrIncreaseBuff(card.buff_name_depressive, card.level_depressive);
}
REGISTER_CARD(Card_Middle_Skill_B_029, HandleCard_Middle_Skill_B_029, CardDispatch::NotAttack)

// ------------------------------------------------------------------ B_031

// The memory is paid by the next round's end ("回合加一"), then the listener goes; a memory already
// paid leaves a later listener idle. Listeners of a battle end with it (Entity::EndBattleEffects).
void HandleCard_Middle_Skill_B_031(Entity& self, Card_Middle_Skill_B_031&, bool isAimed) {
    self.isZhanDouJiYi = true;
    auto& events = EventCenterMgr::GetInstance();
    if (isAimed) events.AddEventListener(EventName::RoundAdvanced, &self, &Entity::AddDefWhenRoundOverAimed);
    else events.AddEventListener(EventName::RoundAdvanced, &self, &Entity::AddDefWhenRoundOver);
}
REGISTER_CARD(Card_Middle_Skill_B_031, HandleCard_Middle_Skill_B_031, CardDispatch::NotAttack)

// ------------------------------------------------------------------ B_032

// Aimed, the heal comes without a number, before the buff.
void HandleCard_Middle_Skill_B_032(Entity& self, Card_Middle_Skill_B_032& card, bool isAimed) {
    if (isAimed) self.SetCurHealth(self.curHealth() + static_cast<float>(card.aimedResumeHealth));
    self.AddOrIncreaseBuff(card.buff_name_bloodshield, card.level_bloodshield);
}
REGISTER_CARD(Card_Middle_Skill_B_032, HandleCard_Middle_Skill_B_032, CardDispatch::NotAttack)
