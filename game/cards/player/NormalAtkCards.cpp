#include "game/cards/player/NormalAtkCards.h"

#include "engine/core/Debug.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/EventCenterMgr.h"

REGISTER_COMPONENT_DERIVED(Card_Normal_Atk_B_002, BaseCard, FIELD(atk))
REGISTER_COMPONENT_DERIVED(Card_Normal_Atk_B_006, BaseCard, FIELD(atk), FIELD(buff_name_blood))
REGISTER_COMPONENT_DERIVED(Card_Normal_Atk_B_007, BaseCard, FIELD(removeHealth), FIELD(damagePerHit), FIELD(hitCount))
REGISTER_COMPONENT_DERIVED(Card_Normal_Atk_B_011, BaseCard, FIELD(resumeHealth), FIELD(damagePerHit), FIELD(hitCount))
REGISTER_COMPONENT_DERIVED(Card_Normal_Atk_B_012, BaseCard, FIELD(atk), FIELD(resumeHealth))
REGISTER_COMPONENT_DERIVED(Card_Normal_Atk_B_015, BaseCard)
REGISTER_COMPONENT_DERIVED(Card_Normal_Atk_B_016, BaseCard, FIELD(atk), FIELD(level_fragile), FIELD(buff_name_fragile))
REGISTER_COMPONENT_DERIVED(Card_Normal_Atk_B_017, BaseCard, FIELD(atk), FIELD(def))
REGISTER_COMPONENT_DERIVED(Card_Normal_Atk_B_029_1, BaseCard, FIELD(damagePerHit), FIELD(hitCount))

void ShowInShowArea(BaseCard* card) {
    card->atkTarget = engine::GameObject::FindWithTag("Enemy");
    if (!card->atkTarget) {
        engine::Debug::Log("当前场景怪物为空");
        return;
    }
    if (engine::GameObject* area = engine::GameObject::Find("ShowArea")) card->transform()->SetParent(area->transform());
    auto* rect = dynamic_cast<engine::RectTransform*>(card->transform());
    if (auto* targetRect = dynamic_cast<engine::RectTransform*>(card->atkTarget->transform()); rect && targetRect)
        rect->pivot = targetRect->pivot;
    engine::DOTween::Kill(card->gameObject());
    if (rect) engine::DOAnchorPos(rect, engine::Vector2{0, 0}, 0.5f).SetEase(engine::Ease::OutBack).SetUpdate(true);
    EventCenterMgr::GetInstance().EventTrigger<BaseCard*>("PlayerUseCard", card);
}

// ------------------------------------------------------------------ B_002

void Card_Normal_Atk_B_002::Start() {
    BaseCard::Start();
    cardName = gameObject()->name;
    FinishStart(E_Type_Card::atkCard, E_Type_PowerUI::normal);
}

void Card_Normal_Atk_B_002::FillText() {
    BaseCard::FillText();
    if (Introduction) Introduction->text = "造成8点伤害，在敌方打牌区塞入两张晕眩";
}

// ------------------------------------------------------------------ B_006

void Card_Normal_Atk_B_006::Start() {
    BaseCard::Start();
    cardName = gameObject()->name;
    FinishStart(E_Type_Card::atkCard, E_Type_PowerUI::normal);
}

void Card_Normal_Atk_B_006::FillText() {
    BaseCard::FillText();
    if (Introduction) Introduction->text = "造成12点伤害，并给敌方添加流血3";
}

// ------------------------------------------------------------------ B_007

void Card_Normal_Atk_B_007::Start() {
    BaseCard::Start();
    cardName = gameObject()->name;
    FinishStart(E_Type_Card::atkCard, E_Type_PowerUI::normal);
}

void Card_Normal_Atk_B_007::FillText() {
    BaseCard::FillText();
    if (Introduction) Introduction->text = "失去2点生命，造成3点伤害5次";
}

void Card_Normal_Atk_B_007::ShowEffect() {
    engine::Debug::Log("血之歌颂：开始执行效果");
    ShowInShowArea(this);
}

// ------------------------------------------------------------------ B_011

void Card_Normal_Atk_B_011::Start() {
    BaseCard::Start();
    cardName = gameObject()->name;
    FinishStart(E_Type_Card::atkCard, E_Type_PowerUI::normal);
}

void Card_Normal_Atk_B_011::FillText() {
    BaseCard::FillText();
    if (Introduction) Introduction->text = "造成3点伤害*4，回复5点生命";
}

void Card_Normal_Atk_B_011::ShowEffect() {
    engine::Debug::Log("野兽撕咬：造成3点伤害*4，回复5点生命");
    ShowInShowArea(this);
}

// ------------------------------------------------------------------ B_012

void Card_Normal_Atk_B_012::Start() {
    BaseCard::Start();
    cardName = gameObject()->name;
    FinishStart(E_Type_Card::atkCard, E_Type_PowerUI::normal);
}

void Card_Normal_Atk_B_012::FillText() {
    BaseCard::FillText();
    if (Introduction) Introduction->text = "造成6点伤害，斩杀时回复10点生命";
}

// ------------------------------------------------------------------ B_015

void Card_Normal_Atk_B_015::Start() {
    BaseCard::Start();
    cardName = gameObject()->name;
    FinishStart(E_Type_Card::atkCard, E_Type_PowerUI::normal);
}

void Card_Normal_Atk_B_015::FillText() {
    BaseCard::FillText();
    if (Introduction) Introduction->text = "若敌人有护盾，将护盾全部粉碎。";
}

// ------------------------------------------------------------------ B_016

void Card_Normal_Atk_B_016::Start() {
    BaseCard::Start();
    cardName = gameObject()->name;
    FinishStart(E_Type_Card::atkCard, E_Type_PowerUI::normal);
}

void Card_Normal_Atk_B_016::FillText() {
    BaseCard::FillText();
    if (Introduction) Introduction->text = "造成8点伤害，并附加脆弱3，固有，消耗";
}

// ------------------------------------------------------------------ B_017

void Card_Normal_Atk_B_017::Start() {
    BaseCard::Start();
    cardName = gameObject()->name;
    FinishStart(E_Type_Card::atkCard, E_Type_PowerUI::normal);
}

void Card_Normal_Atk_B_017::FillText() {
    BaseCard::FillText();
    if (Introduction) Introduction->text = "造成4点伤害，获得3点护盾";
}

// ------------------------------------------------------------------ B_029_1

void Card_Normal_Atk_B_029_1::Start() {
    BaseCard::Start();
    cardName = gameObject()->name;
    FinishStart(E_Type_Card::atkCard, E_Type_PowerUI::normal);
}

void Card_Normal_Atk_B_029_1::FillText() {
    BaseCard::FillText();
    if (textName) textName->text = "反击";
    if (Introduction) Introduction->text = "反击：造成1点伤害*2";
}

void Card_Normal_Atk_B_029_1::ShowEffect() {
    engine::Debug::Log("反击：造成1点伤害*2");
    ShowInShowArea(this);
}
