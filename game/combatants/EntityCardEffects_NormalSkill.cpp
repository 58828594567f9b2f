// The effect routines of the normal tier's skill and prop cards, each registered in the dispatch table
// beside it. A routine with isAimed takes its aimed form when its card won the aim rule.
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "game/battle/CardManager.h"
#include "game/battle/TimeManager.h"
#include "game/cards/CardDispatch.h"
#include "game/cards/player/NormalPropCards.h"
#include "game/cards/player/NormalSkillCards.h"
#include "game/combatants/CardEffectSupport.h"
#include "game/combatants/Entity.h"

using card_effects::ConstantsOf;

namespace {

// One more card of the pair into the hand, under the hand's container.
void AddToHand(const char* path, const char* name, const char* gained) {
    BaseCard* card = card_effects::MakeCard(path, name);
    if (!card) return;
    card->isPlayer = true;
    if (engine::GameObject* container = engine::GameObject::Find("CardContainer"))
        card->transform()->SetParent(container->transform());
    CardManager::Instance().playerOwnedCards.emplace_back(card);
    engine::Debug::Log(std::string("恭喜你获得了一张新卡 \"") + gained + "\"");
}

}  // namespace

// Strength and life steal, twice as much aimed.
void Entity::HandleCard_Normal_Skill_B_001(BaseCard* card, bool isAimed) {
    const auto& self = ConstantsOf<Card_Normal_Skill_B_001>(card);
    const float x = isAimed ? self.aimedBaseAtk : self.normalBaseAtk;
    const int v = isAimed ? self.aimedVampire : self.normalVampire;
    baseAtk += x;
    AddOrIncreaseBuff(self.buff_name_power, static_cast<int>(x));
    vampireValue += v;
    AddOrIncreaseBuff(self.buff_name_vampired, v);
}
REGISTER_CARD_EFFECT(Card_Normal_Skill_B_001, HandleCard_Normal_Skill_B_001, CardDispatch::NotAttack)

// The sun stance: strength, a long bleed, thorns given up; the moon card comes to hand. The amounts are
// the stance's own, whatever the card's fields say.
void Entity::HandleCard_Normal_Prop_B_003(BaseCard* card) {
    const auto& self = ConstantsOf<Card_Normal_Prop_B_003>(card);
    baseAtk += 1;
    AddOrIncreaseBuff(self.buff_name_power, 1);
    AddOrIncreaseBuff(self.buff_name_blood, 99);
    DecreaseBuff(self.buff_name_thorns, 3);
    AddOrIncreaseBuff(self.buff_name_sun, 1);
    DecreaseBuff(self.buff_name_moon, 1);
    HandleResumeHealth();
    AddToHand("Prefabs/Card/Normal/B_004", "B_004", "兽之獠牙（阴）");
}
REGISTER_CARD_EFFECT(Card_Normal_Prop_B_003, HandleCard_Normal_Prop_B_003, CardDispatch::NotAttack)

// The moon stance: everything the sun stance did, undone; the sun card comes to hand.
void Entity::HandleCard_Normal_Prop_B_004(BaseCard* card) {
    const auto& self = ConstantsOf<Card_Normal_Prop_B_004>(card);
    baseAtk -= 1;
    DecreaseBuff(self.buff_name_power, 1);
    DecreaseBuff(self.buff_name_blood, 99);
    AddOrIncreaseBuff(self.buff_name_thorns, 3);
    AddOrIncreaseBuff(self.buff_name_moon, 1);
    DecreaseBuff(self.buff_name_sun, 1);
    HandleResumeHealth();
    AddToHand("Prefabs/Card/Normal/B_003", "B_003", "兽之獠牙（阳）");
}
REGISTER_CARD_EFFECT(Card_Normal_Prop_B_004, HandleCard_Normal_Prop_B_004, CardDispatch::NotAttack)

// Blood for charge: one card of the next draw costs 0.
void Entity::HandleCard_Normal_Skill_B_005(BaseCard* card) {
    const auto& self = ConstantsOf<Card_Normal_Skill_B_005>(card);
    SetCurHealth(curHealth() - self.removeHealth);
    CardManager::Instance().ModifyOneCardConsumeToZero(1);
    AddOrIncreaseBuff(self.buff_name_charging, 1);
    engine::Debug::Log("1张卡为0消耗");
}
REGISTER_CARD_EFFECT(Card_Normal_Skill_B_005, HandleCard_Normal_Skill_B_005, CardDispatch::NotAttack)

void Entity::HandleCard_Normal_Skill_B_008(BaseCard* card) {
    const auto& self = ConstantsOf<Card_Normal_Skill_B_008>(card);
    vampireValue += self.normalVampire;
    AddOrIncreaseBuff(self.buff_name_vampired, self.normalVampire);
}
REGISTER_CARD_EFFECT(Card_Normal_Skill_B_008, HandleCard_Normal_Skill_B_008, CardDispatch::NotAttack)

// Aimed it gives less shield than ordinary, and a point of strength.
void Entity::HandleCard_Normal_Skill_B_009(BaseCard* card, bool isAimed) {
    const auto& self = ConstantsOf<Card_Normal_Skill_B_009>(card);
    if (!isAimed) {
        GainShield(self.normalDef);
        return;
    }
    def += static_cast<float>(self.aimedDef + HandleExtraDef());
    baseAtk += static_cast<float>(self.aimedbaseAtk);
    HurtUITextShow(static_cast<float>(self.aimedDef + HandleExtraDef()), gameObject(), E_Type_NumColor::def);
    AddOrIncreaseBuff(self.buff_name_power, self.aimedbaseAtk);
}
REGISTER_CARD_EFFECT(Card_Normal_Skill_B_009, HandleCard_Normal_Skill_B_009, CardDispatch::NotAttack)

void Entity::HandleCard_Normal_Skill_B_010(BaseCard* card, bool isAimed) {
    const auto& self = ConstantsOf<Card_Normal_Skill_B_010>(card);
    SetCurHealth(curHealth() - static_cast<float>(self.removeHealth));
    HurtUITextShow(static_cast<float>(self.removeHealth), gameObject(), E_Type_NumColor::hurt);
    GainShield(isAimed ? self.aimedDef : self.normalDef);
}
REGISTER_CARD_EFFECT(Card_Normal_Skill_B_010, HandleCard_Normal_Skill_B_010, CardDispatch::NotAttack)

// Only a card that read the monster's attack right does anything: the next hit on the player misses.
void Entity::HandleCard_Normal_Skill_B_013(BaseCard*, bool isAimed) {
    if (!isAimed) {
        engine::Debug::Log("啥也没有，因为不是精准效果");
        return;
    }
    isWuDi = true;
}
REGISTER_CARD_EFFECT(Card_Normal_Skill_B_013, HandleCard_Normal_Skill_B_013, CardDispatch::NotAttack)

// Extra cards at the next draw.
void Entity::HandleCard_Normal_Skill_B_014(BaseCard* card, bool isAimed) {
    const auto& self = ConstantsOf<Card_Normal_Skill_B_014>(card);
    const int n = isAimed ? self.aimedMoreCards : self.normalMoreCards;
    if (TimeManager::Instance) TimeManager::Instance->moreCards += n;
    AddOrIncreaseBuff(self.buff_name_prepare, n);
}
REGISTER_CARD_EFFECT(Card_Normal_Skill_B_014, HandleCard_Normal_Skill_B_014, CardDispatch::NotAttack)

void Entity::HandleCard_Normal_Skill_B_018(BaseCard* card, bool isAimed) {
    const auto& self = ConstantsOf<Card_Normal_Skill_B_018>(card);
    if (!isAimed) {
        GainShield(self.normalDef);
        return;
    }
    def += static_cast<float>(self.aimedDef + HandleExtraDef());
    AddOrIncreaseBuff(self.buff_name_recover, self.buff_level_recover);
    HurtUITextShow(static_cast<float>(self.aimedDef + HandleExtraDef()), gameObject(), E_Type_NumColor::def);
}
REGISTER_CARD_EFFECT(Card_Normal_Skill_B_018, HandleCard_Normal_Skill_B_018, CardDispatch::NotAttack)

void Entity::HandleCard_Normal_Skill_B_019(BaseCard* card, bool) {
    const auto& self = ConstantsOf<Card_Normal_Skill_B_019>(card);
    AddOrIncreaseBuff(self.buff_name_patience, self.buff_level_patience);
}
REGISTER_CARD_EFFECT(Card_Normal_Skill_B_019, HandleCard_Normal_Skill_B_019, CardDispatch::NotAttack)

void Entity::HandleCard_Normal_Skill_B_020(BaseCard* card, bool) {
    const auto& self = ConstantsOf<Card_Normal_Skill_B_020>(card);
    AddOrIncreaseBuff(self.buff_name_strong, self.buff_level_strong);
}
REGISTER_CARD_EFFECT(Card_Normal_Skill_B_020, HandleCard_Normal_Skill_B_020, CardDispatch::NotAttack)

// Charge: cards of the next draw at cost 0 (the count replaces any charge still pending).
void Entity::HandleCard_Normal_Skill_B_021(BaseCard* card, bool isAimed) {
    const auto& self = ConstantsOf<Card_Normal_Skill_B_021>(card);
    const int n = isAimed ? self.aimedValue : self.normalValue;
    CardManager::Instance().ModifyOneCardConsumeToZero(n);
    AddOrIncreaseBuff(self.buff_name_charging, n);
    engine::Debug::Log(isAimed ? "2张卡为0消耗" : "1张卡为0消耗");
}
REGISTER_CARD_EFFECT(Card_Normal_Skill_B_021, HandleCard_Normal_Skill_B_021, CardDispatch::NotAttack)
