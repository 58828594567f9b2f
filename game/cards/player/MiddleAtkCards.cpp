#include "game/cards/player/MiddleAtkCards.h"

#include "game/cards/CardDispatch.h"
#include "game/cards/CardEffectSupport.h"
#include "game/combatants/Entity.h"
#include "game/framework/MusicManager.h"

using card_effects::Strike;
using card_effects::TargetObject;

namespace {

// The blood cards sound the blow and the player's own wound.
void PlayBloodSounds() {
    auto& music = MusicManager::GetInstance();
    music.PlaySound("SE_CharacterAttack");
    music.PlaySound("SE_PlayerHit");
}

}  // namespace

// ------------------------------------------------------------------ B_023

// The strike lands first; the player's 10 health go before the follow-ups, so a monster's thorns and
// the player's life steal come after the wound.
void HandleCard_Middle_Atk_B_023(Entity& self, Card_Middle_Atk_B_023& card) {
    if (!self.Target()) return;
    const float d = Strike(self, static_cast<float>(card.atk));
    PlayBloodSounds();
    self.SetCurHealth(self.curHealth() - static_cast<float>(card.removeHealth));
    self.HandleLoseCoins();
    self.HandleBothLoss(static_cast<int>(d));
    self.HandleLouDianBUFF();
    self.HurtUITextShow(static_cast<float>(card.removeHealth), self.gameObject(), E_Type_NumColor::hurt);
    self.HurtUITextShow(d, TargetObject(self), E_Type_NumColor::hurt);
    self.HandleReflectDamage(1);
    self.HandleVampire();
}
REGISTER_CARD(Card_Middle_Atk_B_023, HandleCard_Middle_Atk_B_023, CardDispatch::Attack)

// ------------------------------------------------------------------ B_024

// A third of the missing health, as a fraction, is the card's attack; strength and the monster's
// shield act on it as on any strike. Only a strike that changed something heals: at full health and
// without strength it strikes for 0 and shows nothing.
void HandleCard_Middle_Atk_B_024(Entity& self, Card_Middle_Atk_B_024& card) {
    Entity* target = self.Target();
    if (!target) return;
    self.HandleLoseCoins();
    const float missing = static_cast<float>(self.maxHealth) - self.curHealth();
    const float d = self.ComputeFinalDamage(missing / 3.0f, target);
    target->SetCurHealth(target->curHealth() - d);
    PlayBloodSounds();
    if (d != 0) {
        self.HandleBothLoss(static_cast<int>(d));
        self.SetCurHealth(self.curHealth() + static_cast<float>(card.resumeHealth));
        self.HurtUITextShow(static_cast<float>(card.resumeHealth), self.gameObject(), E_Type_NumColor::resume);
        self.HandleCallingbloodlight(card.resumeHealth);
        self.HandleResumeToAddTemporaryPower();
        self.HurtUITextShow(d, TargetObject(self), E_Type_NumColor::hurt);
    }
    self.HandleLouDianBUFF();
    self.HandleReflectDamage(1);
    self.HandleVampire();
}
REGISTER_CARD(Card_Middle_Atk_B_024, HandleCard_Middle_Atk_B_024, CardDispatch::Attack)

// ------------------------------------------------------------------ B_030

// The strike, then the exchange: the toughness row gives up its s levels, takes the strength t (a
// whole number) from the strength row and hands s back to it. baseAtk is not touched, so the player
// keeps hitting as hard and gains t toughness on every later shield.
void HandleCard_Middle_Atk_B_030(Entity& self, Card_Middle_Atk_B_030& card) {
    if (!self.Target()) return;
    self.HandleLoseCoins();
    const float d = Strike(self, static_cast<float>(card.atk));
    self.HandleBothLoss(static_cast<int>(d));
    self.HurtUITextShow(d, TargetObject(self), E_Type_NumColor::hurt);

    const int s = self.BuffLevel(BuffName::shield);
    if (self.HasBuff(BuffName::shield)) self.DecreaseBuff(BuffName::shield, s);
    // Nothing is exchanged for a strength of 0 or less: no empty or negative rows.
    if (const int t = static_cast<int>(self.baseAtk); t > 0) {
        self.AddOrIncreaseBuff(BuffName::shield, t);
        self.DecreaseBuff(BuffName::power, t);
    }
    if (s > 0) self.AddOrIncreaseBuff(BuffName::power, s);

    self.HandleLouDianBUFF();
    self.HandleReflectDamage(1);
    self.HandleVampire();
}
REGISTER_CARD(Card_Middle_Atk_B_030, HandleCard_Middle_Atk_B_030, CardDispatch::Attack)

// ------------------------------------------------------------------ B_033

void HandleCard_Middle_Atk_B_033(Entity& self, Card_Middle_Atk_B_033& card) {
    card_effects::MarkingStrike(self, static_cast<float>(card.atk), card.buff_name_fragile, card.level_fragile);
}
REGISTER_CARD(Card_Middle_Atk_B_033, HandleCard_Middle_Atk_B_033, CardDispatch::Attack)
