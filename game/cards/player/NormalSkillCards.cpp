/*
 * Applies the effects of the player's skill cards. A handler gets the entity that played the card
 * and the card's constants, and where it matters whether the card was aimed. It changes the
 * entity's own numbers together with the buff rows that show them, or leaves a count with
 * CardManager or TimeManager for the next draw. The registration after each handler ties it to its
 * card class as a non-attack.
 */
#include "game/cards/player/NormalSkillCards.h"

#include "engine/core/Debug.h"
#include "game/battle/CardManager.h"
#include "game/battle/TimeManager.h"
#include "game/cards/CardDispatch.h"
#include "game/combatants/Entity.h"

// ------------------------------------------------------------------ B_001

// Strength and life steal, twice as much aimed.
void HandleCard_Normal_Skill_B_001(Entity& self, Card_Normal_Skill_B_001& card, bool isAimed) {
    // Aimed, baseAtk and life steal both rise by 2, otherwise by 1.
    const float x = isAimed ? card.aimedBaseAtk : card.normalBaseAtk;
    const int v = isAimed ? card.aimedVampire : card.normalVampire;
    // Damage is computed from baseAtk, not from the power row, so the two must move by the same
    // amount.
    self.baseAtk += x;
    self.AddOrIncreaseBuff(card.buff_name_power, static_cast<int>(x));
    // AddOrIncreaseBuff raises only the life-steal row; vampireValue, which HandleVampire heals
    // by, has to be raised here.
    self.vampireValue += v;
    self.AddOrIncreaseBuff(card.buff_name_vampired, v);
}
REGISTER_CARD(Card_Normal_Skill_B_001, HandleCard_Normal_Skill_B_001, CardDispatch::NotAttack)

// ------------------------------------------------------------------ B_005

// Blood for charge: one card of the next draw costs 0.
void HandleCard_Normal_Skill_B_005(Entity& self, Card_Normal_Skill_B_005& card) {
    // SetCurHealth stops at 0 and reports the loss; the cost bypasses the shield.
    self.SetCurHealth(self.curHealth() - card.removeHealth);
    CardManager::Instance().ModifyOneCardConsumeToZero(1);
    self.AddOrIncreaseBuff(card.buff_name_charging, 1);
    engine::Debug::Log("1张卡为0消耗");
}
// This handler takes no isAimed: the registration accepts both forms.
REGISTER_CARD(Card_Normal_Skill_B_005, HandleCard_Normal_Skill_B_005, CardDispatch::NotAttack)

// ------------------------------------------------------------------ B_008

void HandleCard_Normal_Skill_B_008(Entity& self, Card_Normal_Skill_B_008& card) {
    // Value and row rise together, because DecreaseBuff later takes the same amount from both.
    self.vampireValue += card.normalVampire;
    self.AddOrIncreaseBuff(card.buff_name_vampired, card.normalVampire);
}
REGISTER_CARD(Card_Normal_Skill_B_008, HandleCard_Normal_Skill_B_008, CardDispatch::NotAttack)

// ------------------------------------------------------------------ B_009

// Aimed it gives less shield than ordinary, and a point of strength.
void HandleCard_Normal_Skill_B_009(Entity& self, Card_Normal_Skill_B_009& card, bool isAimed) {
    // The ordinary form is a plain shield gain: 15, or 17 with a shield buff of level 2.
    if (!isAimed) {
        self.GainShield(card.normalDef);
        return;
    }
    // The aimed form adds the shield buff's level itself, as GainShield would: 10 becomes 12 at
    // level 2. HandleExtraDef only reads, so the number shown below is the same sum.
    self.def += static_cast<float>(card.aimedDef + self.HandleExtraDef());
    self.baseAtk += static_cast<float>(card.aimedbaseAtk);
    self.HurtUITextShow(static_cast<float>(card.aimedDef + self.HandleExtraDef()), self.gameObject(), E_Type_NumColor::def);
    self.AddOrIncreaseBuff(card.buff_name_power, card.aimedbaseAtk);
}
REGISTER_CARD(Card_Normal_Skill_B_009, HandleCard_Normal_Skill_B_009, CardDispatch::NotAttack)

// ------------------------------------------------------------------ B_010

void HandleCard_Normal_Skill_B_010(Entity& self, Card_Normal_Skill_B_010& card, bool isAimed) {
    // The price is taken straight from health before the shield is gained, so the new shield can't
    // absorb it.
    self.SetCurHealth(self.curHealth() - static_cast<float>(card.removeHealth));
    self.HurtUITextShow(static_cast<float>(card.removeHealth), self.gameObject(), E_Type_NumColor::hurt);
    self.GainShield(isAimed ? card.aimedDef : card.normalDef);
}
REGISTER_CARD(Card_Normal_Skill_B_010, HandleCard_Normal_Skill_B_010, CardDispatch::NotAttack)

// ------------------------------------------------------------------ B_013

// Only a card that read the monster's attack right does anything: the next hit on the player misses.
void HandleCard_Normal_Skill_B_013(Entity& self, Card_Normal_Skill_B_013&, bool isAimed) {
    if (!isAimed) {
        engine::Debug::Log("啥也没有，因为不是精准效果");
        return;
    }
    // A flag, not a count: a second copy played before the next hit adds nothing. The hit that
    // meets it clears it.
    self.isWuDi = true;
}
REGISTER_CARD(Card_Normal_Skill_B_013, HandleCard_Normal_Skill_B_013, CardDispatch::NotAttack)

// ------------------------------------------------------------------ B_014

// Extra cards at the next draw.
void HandleCard_Normal_Skill_B_014(Entity& self, Card_Normal_Skill_B_014& card, bool isAimed) {
    const int n = isAimed ? card.aimedMoreCards : card.normalMoreCards;
    // The extra cards add up over several plays: two ordinary ones make 4. Without a TimeManager
    // only the buff row changes.
    if (TimeManager::Instance) TimeManager::Instance->moreCards += n;
    self.AddOrIncreaseBuff(card.buff_name_prepare, n);
}
REGISTER_CARD(Card_Normal_Skill_B_014, HandleCard_Normal_Skill_B_014, CardDispatch::NotAttack)

// ------------------------------------------------------------------ B_018

void HandleCard_Normal_Skill_B_018(Entity& self, Card_Normal_Skill_B_018& card, bool isAimed) {
    if (!isAimed) {
        self.GainShield(card.normalDef);
        return;
    }
    // Shield 45 plus the shield buff's level. Adding recovery in between leaves that level alone,
    // so the number shown matches the gain.
    self.def += static_cast<float>(card.aimedDef + self.HandleExtraDef());
    self.AddOrIncreaseBuff(card.buff_name_recover, card.buff_level_recover);
    self.HurtUITextShow(static_cast<float>(card.aimedDef + self.HandleExtraDef()), self.gameObject(), E_Type_NumColor::def);
}
REGISTER_CARD(Card_Normal_Skill_B_018, HandleCard_Normal_Skill_B_018, CardDispatch::NotAttack)

// ------------------------------------------------------------------ B_019

void HandleCard_Normal_Skill_B_019(Entity& self, Card_Normal_Skill_B_019& card, bool) {
    // Aimed or not, the effect is the same. HandleTemporaryPower counts strikes while the patience
    // component is on the target.
    self.AddOrIncreaseBuff(card.buff_name_patience, card.buff_level_patience);
}
REGISTER_CARD(Card_Normal_Skill_B_019, HandleCard_Normal_Skill_B_019, CardDispatch::NotAttack)

// ------------------------------------------------------------------ B_020

void HandleCard_Normal_Skill_B_020(Entity& self, Card_Normal_Skill_B_020& card, bool) {
    // The halving itself happens in HandleStrongBuffAndWuDiEffect, when a monster strikes.
    self.AddOrIncreaseBuff(card.buff_name_strong, card.buff_level_strong);
}
REGISTER_CARD(Card_Normal_Skill_B_020, HandleCard_Normal_Skill_B_020, CardDispatch::NotAttack)

// ------------------------------------------------------------------ B_021

// Charge: cards of the next draw at cost 0 (the count replaces any charge still pending).
void HandleCard_Normal_Skill_B_021(Entity& self, Card_Normal_Skill_B_021& card, bool isAimed) {
    // The same n goes to the card manager and to the buff row, 1 or, aimed, 2.
    const int n = isAimed ? card.aimedValue : card.normalValue;
    CardManager::Instance().ModifyOneCardConsumeToZero(n);
    self.AddOrIncreaseBuff(card.buff_name_charging, n);
    engine::Debug::Log(isAimed ? "2张卡为0消耗" : "1张卡为0消耗");
}
REGISTER_CARD(Card_Normal_Skill_B_021, HandleCard_Normal_Skill_B_021, CardDispatch::NotAttack)
