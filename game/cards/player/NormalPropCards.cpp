#include "game/cards/player/NormalPropCards.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "game/battle/CardManager.h"
#include "game/cards/CardDispatch.h"
#include "game/cards/CardEffectSupport.h"
#include "game/cards/CardNames.h"
#include "game/combatants/Entity.h"

namespace {

// One more card of the pair into the hand, under the hand's container.
void AddToHand(const char* name, const char* gained) {
    BaseCard* card = card_effects::MakeCard(CardName::NormalTemplate(name), name);
    if (!card) return;
    card->isPlayer = true;
    if (engine::GameObject* container = engine::GameObject::Find("CardContainer"))
        card->transform()->SetParent(container->transform());
    CardManager::Instance().playerOwnedCards.emplace_back(card);
    engine::Debug::Log(std::string("恭喜你获得了一张新卡 \"") + gained + "\"");
}

}  // namespace

// The sun stance: strength, a long bleed, thorns given up; the moon card comes to hand. The amounts are
// the stance's own, whatever the card's fields say.
void HandleCard_Normal_Prop_B_003(Entity& self, Card_Normal_Prop_B_003& card) {
    self.baseAtk += 1;
    self.AddOrIncreaseBuff(card.buff_name_power, 1);
    self.AddOrIncreaseBuff(card.buff_name_blood, 99);
    self.DecreaseBuff(card.buff_name_thorns, 3);
    self.AddOrIncreaseBuff(card.buff_name_sun, 1);
    self.DecreaseBuff(card.buff_name_moon, 1);
    self.HandleResumeHealth();
    AddToHand(CardName::MoonFang, "兽之獠牙（阴）");
}
REGISTER_CARD(Card_Normal_Prop_B_003, HandleCard_Normal_Prop_B_003, CardDispatch::NotAttack)

// The moon stance: everything the sun stance did, undone; the sun card comes to hand.
void HandleCard_Normal_Prop_B_004(Entity& self, Card_Normal_Prop_B_004& card) {
    self.baseAtk -= 1;
    self.DecreaseBuff(card.buff_name_power, 1);
    self.DecreaseBuff(card.buff_name_blood, 99);
    self.AddOrIncreaseBuff(card.buff_name_thorns, 3);
    self.AddOrIncreaseBuff(card.buff_name_moon, 1);
    self.DecreaseBuff(card.buff_name_sun, 1);
    self.HandleResumeHealth();
    AddToHand(CardName::SunFang, "兽之獠牙（阳）");
}
REGISTER_CARD(Card_Normal_Prop_B_004, HandleCard_Normal_Prop_B_004, CardDispatch::NotAttack)
