/*
 * Carries a card from its template to its resolution. Awake and Start prepare the countdown,
 * labels, power pictures and texts; Update waits until curHealth is used up and then resolves the
 * card once. Resolving announces the card at once, and a short delay later ShowEffect picks the
 * targets, starts the tweens and tells the owner. The shown power is kept apart from curHealth: it
 * lives in the current sprite, or in overflowPower when no picture fits, and UpdatePowerShow
 * lowers it.
 */
#include "game/cards/BaseCard.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/CardManager.h"
#include "game/framework/EventCenterMgr.h"
#include "game/framework/EventNames.h"

REGISTER_ENUM(E_Type_Card, atkCard, effectCard, propCard, Omen)
REGISTER_ENUM(E_Type_PowerUI, normal, middle, advanced)
REGISTER_COMPONENT(BaseCard, FIELD(consume), FIELD(isInherent), FIELD(isConsumables), FIELD(price), FIELD(isFrozen),
                   FIELD(isBlocked), FIELD(debuff), FIELD(cardType), FIELD(cardUIType), FIELD(isPlayer),
                   FIELD(isEnemy))

namespace {

constexpr const char* kFontPath = "Art/Fonts/ChangBanDianSong";
constexpr const char* kNormalSheet = "Art/UI/sprites/icon_card/Beginner_Card_value";
constexpr const char* kMiddleSheet = "Art/UI/sprites/icon_card/Middle_Card_value";
constexpr const char* kAdvancedSheet = "Art/UI/sprites/icon_card/Advanced_Card_value";

engine::Text* FindLabel(engine::Transform* root, std::string_view path) {
    engine::Transform* child = root->Find(path);
    return child ? child->gameObject()->GetComponent<engine::Text>() : nullptr;
}

// Does nothing unless both are layout rectangles. The pivot is the point an anchored position
// places, so the card is then placed by the same point as its target.
void CopyPivot(engine::Transform* card, engine::Transform* target) {
    auto* cardRect = engine::AsRect(card);
    auto* targetRect = engine::AsRect(target);
    if (cardRect && targetRect) cardRect->SetPivot(targetRect->pivot());
}

void ShakeTarget(engine::GameObject* target, float delay, float duration) {
    engine::DOShakePosition(target->transform(), duration, 25.0f, 8, 60.0f, false, true).SetDelay(delay).SetUpdate(true);
}

}  // namespace

const char* BaseCard::CategoryText(E_Type_Card type) {
    switch (type) {
        case E_Type_Card::atkCard: return "攻击卡";
        case E_Type_Card::effectCard: return "技能卡";
        case E_Type_Card::propCard: return "道具卡";
        case E_Type_Card::Omen: return "噩兆卡";
    }
    return "";
}

void BaseCard::Awake() {
    newFont = engine::Resources::Load<engine::Font>(kFontPath);
    // A missing font is not fatal: Start then leaves the labels with the font they have.
    if (!newFont) engine::Debug::LogError("字体加载失败");
    // A card queued and paid before its first frame must not read as paid out; the start step sets
    // the countdown again from the cost the deal may have changed.
    curHealth = consume;
}

void BaseCard::Start() {
    curHealth = consume;
    engine::Transform* root = transform();
    textName = FindLabel(root, "Text/Name");
    textCategory = FindLabel(root, "Text/Category");
    Introduction = FindLabel(root, "Text/Introduction");
    if (newFont)
        for (engine::Text* label : {textName, textCategory, Introduction})
            if (label) label->font = newFont;

    allImages = gameObject()->GetComponentsInChildren<engine::Image>(true);
    curPowerUI = nullptr;
    // The first image of that name is the one used; without it the power methods have no picture
    // to change.
    for (engine::Image* image : allImages)
        if (image->gameObject()->name == "PowerValue") {
            curPowerUI = image;
            break;
        }
    if (curPowerUI) {
        engine::Transform* overflow = curPowerUI->transform()->Find("PowerOverflow");
        powerOverflowText = overflow ? overflow->gameObject()->GetComponent<engine::Text>() : nullptr;
    }

    canUseNormalPowerUI = engine::Resources::LoadAllSprites(kNormalSheet);
    canUseMiddlePowerUI = engine::Resources::LoadAllSprites(kMiddleSheet);
    canUseAdvancedPowerUI = engine::Resources::LoadAllSprites(kAdvancedSheet);
    // Must follow the three loads above, since the maps are keyed by exactly those sprites.
    ShareValueMaps();
    cardName = gameObject()->name;
    // Kind and tier fixed by the class override the template's fields; a default-constructed card
    // keeps the template's. This has to precede the two calls below, which choose text and
    // pictures by them.
    if (classKind_) cardType = *classKind_;
    if (classTier_) cardUIType = *classTier_;
    FillText();
    ShowInitialPower();
}

// Points into this card's own vectors, so the result is good only as long as the card and must not
// be kept.
std::vector<std::shared_ptr<engine::Sprite>>* BaseCard::TierPictures() {
    switch (cardUIType) {
        case E_Type_PowerUI::normal: return &canUseNormalPowerUI;
        case E_Type_PowerUI::middle: return &canUseMiddlePowerUI;
        case E_Type_PowerUI::advanced: return &canUseAdvancedPowerUI;
    }
    return nullptr;
}

const BaseCard::PowerValues* BaseCard::TierValues() const {
    switch (cardUIType) {
        case E_Type_PowerUI::normal: return powerNormalUIDic.get();
        case E_Type_PowerUI::middle: return powerMiddleUIDic.get();
        case E_Type_PowerUI::advanced: return powerAdvancedUIDic.get();
    }
    return nullptr;
}

namespace {

// The pictures the maps were made for, and the maps.
struct PowerValueMaps {
    // The maps' keys are sprite pointers. Holding the sprites here keeps those pointers valid and
    // lets a later card compare its pictures with them.
    std::vector<std::shared_ptr<engine::Sprite>> normal, middle, advanced;
    BaseCard::PowerValues normalValues, middleValues, advancedValues;
};

}  // namespace

void BaseCard::ShareValueMaps() {
    // Held by the cards alone: the maps go with the last card that reads them.
    static std::weak_ptr<const PowerValueMaps> kept;
    std::shared_ptr<const PowerValueMaps> maps = kept.lock();
    // Vectors of shared pointers compare by identity, so the same picture loaded as a new object
    // counts as different. New maps are then made, while cards already started keep the old ones.
    if (!maps || maps->normal != canUseNormalPowerUI || maps->middle != canUseMiddlePowerUI ||
        maps->advanced != canUseAdvancedPowerUI) {
        auto made = std::make_shared<PowerValueMaps>();
        made->normal = canUseNormalPowerUI;
        made->middle = canUseMiddlePowerUI;
        made->advanced = canUseAdvancedPowerUI;
        // Each sheet holds its digits 1..9 then 0; a shorter middle or advanced sheet maps what it has.
        for (size_t i = 0; i < made->normal.size(); ++i) {
            // Index 0 gives 1, index 8 gives 9 and index 9 gives 10 % 10 = 0.
            const int value = static_cast<int>((i + 1) % 10);
            made->normalValues[made->normal[i]] = value;
            if (i < made->middle.size()) made->middleValues[made->middle[i]] = value;
            if (i < made->advanced.size()) made->advancedValues[made->advanced[i]] = value;
        }
        kept = made;
        maps = std::move(made);
    }
    // Each pointer addresses one map but shares ownership of the whole PowerValueMaps, so holding
    // any one of the three keeps all maps and sprites alive.
    powerNormalUIDic = {maps, &maps->normalValues};
    powerMiddleUIDic = {maps, &maps->middleValues};
    powerAdvancedUIDic = {maps, &maps->advancedValues};
}

void BaseCard::ShowPowerOverflow(int value) {
    overflowPower = value;
    if (powerOverflowText) powerOverflowText->text = std::to_string(value);
    // The largest digit stands behind the written number, so the face never reads as a small cost.
    auto* pictures = TierPictures();
    if (curPowerUI && pictures && pictures->size() >= 9) curPowerUI->sprite = (*pictures)[8];
}

// Emptying the label matters as much as the reset: the old number would otherwise stay written
// over the new picture.
void BaseCard::ClearPowerOverflow() {
    overflowPower.reset();
    if (powerOverflowText) powerOverflowText->text.clear();
}

void BaseCard::ShowInitialPower() {
    auto* pictures = TierPictures();
    if (!curPowerUI || !pictures) return;
    if (consume < 0 || consume > 10) {
        ShowPowerOverflow(consume);
        return;
    }
    ClearPowerOverflow();
    // Pictures start at 1 and 0 comes last: a cost of 3 takes index 2, a cost of 0 takes index 9.
    const size_t index = consume == 0 ? 9 : static_cast<size_t>(consume - 1);
    if (index < pictures->size()) curPowerUI->sprite = (*pictures)[index];
}

// The countdown and the picture are separate state, so both are set back together.
void BaseCard::RestoreFullCost() {
    curHealth = consume;
    ShowInitialPower();
}

void BaseCard::FillText() {
    if (textCategory) textCategory->text = CategoryText(cardType);
    // A null name or description leaves the label as the template wrote it.
    if (const char* name = DisplayName(); name && textName) textName->text = name;
    if (const char* text = Description(); text && Introduction) Introduction->text = text;
}

void BaseCard::UpdatePowerShow() {
    if (overflowPower) {
        // A cost the pictures cannot show counts down in the label until a picture can take over.
        const int next = *overflowPower - 1;
        auto* pictures = TierPictures();
        // From 11 the label goes to 10; the next call gives 9, which clears the label and shows
        // index 8. A number below 0 stays in the label and keeps falling.
        if (next > 9 || next < 0 || !pictures) {
            ShowPowerOverflow(next);
            return;
        }
        ClearPowerOverflow();
        const size_t index = next == 0 ? 9 : static_cast<size_t>(next - 1);
        if (curPowerUI && index < pictures->size()) curPowerUI->sprite = (*pictures)[index];
        return;
    }
    auto* values = TierValues();
    if (!curPowerUI || !values) return;
    // The current value is read back from the sprite on show, so a sprite that is not in the
    // tier's map leaves the face unchanged.
    auto shown = values->find(curPowerUI->sprite);
    if (shown == values->end()) return;
    const int v = shown->second;
    // v stays fixed during the loop, so setting the sprite cannot trigger a second step down. At 0
    // no picture has the value -1, and the 0 remains.
    for (auto& [sprite, value] : *values)
        if (value == v - 1) curPowerUI->sprite = sprite;
}

void BaseCard::Update() {
    // A card with cost 0 is not resolved from here, and isDead keeps a resolved card from
    // resolving again in the frames before it is destroyed.
    if (consume == 0 || curHealth > 0 || isDead) return;
    Resolve();
}

void BaseCard::Resolve() {
    // Set before any event goes out, so listeners already see the card as dead.
    isDead = true;
    if (isPlayer) Used();
    auto& events = EventCenterMgr::GetInstance();
    events.EventTrigger<BaseCard*>(EventName::CheckSameTimeCard, this);
    if (isEnemy) events.EventTrigger(EventName::HandleAimCard);
    // The object must outlive this delay: DestroyDelay is 0.5 s by default, and an override has to
    // stay above 0.05 s for the effect to show.
    Invoke(0.05f, [this] { ShowEffect(); });
    engine::Destroy(gameObject(), DestroyDelay());
}

void BaseCard::ShowEffect() {
    HandleCardShowEffect(isPlayer, isEnemy);
    // HandleCardShowEffect has just set atkTarget. If no object carried the opposing tag, the
    // owner is not told and the card has no announced effect.
    if (!atkTarget) return;
    auto& events = EventCenterMgr::GetInstance();
    if (isPlayer) events.EventTrigger<BaseCard*>(EventName::PlayerUseCard, this);
    if (isEnemy) events.EventTrigger<BaseCard*>(EventName::MonsterUseCard, this);
}

// Targets are looked up by tag at this moment rather than when the card was made. From the card's
// side, buffs go to its own party and debuffs to the one it attacks.
void BaseCard::HandleCardShowEffect(bool isPlayed, bool isMonster) {
    if (isPlayed) {
        atkTarget = engine::GameObject::FindWithTag("Enemy");
        buffEffectTarget = engine::GameObject::FindWithTag("Player");
        deBuffEffectTrget = atkTarget;
        if (!BaseArtEffect()) {
            engine::Debug::Log("当前场景怪物为空");
            return;
        }
    }
    if (isMonster) {
        atkTarget = engine::GameObject::FindWithTag("Player");
        buffEffectTarget = engine::GameObject::FindWithTag("Enemy");
        deBuffEffectTrget = atkTarget;
        if (!BaseArtEffect()) engine::Debug::Log("当前场景玩家为空");
    }
}

// Needs the target pointers set by HandleCardShowEffect. False means a needed target was missing
// and no tween was started; true does not promise movement, as an Omen card returns it without
// any.
bool BaseCard::BaseArtEffect() {
    if (!atkTarget) {
        engine::Debug::Log("当前场景玩家或者怪物为空");
        return false;
    }
    switch (cardType) {
        case E_Type_Card::atkCard: {
            // As a child of the target, the card's anchored position is measured against the
            // target, which is why the flight below can simply aim at 0, 0.
            transform()->SetParent(atkTarget->transform());
            CopyPivot(transform(), atkTarget->transform());
            // Running tweens on the card are ended first, so that they do not compete with the
            // flight.
            engine::DOTween::Kill(gameObject());
            if (auto* rect = engine::AsRect(transform()))
                engine::DOAnchorPos(rect, engine::Vector2{0, 0}, 0.5f).SetEase(engine::Ease::OutBack).SetUpdate(true);
            // The shake runs from 0.2 s to 0.6 s, beginning while the 0.5 s flight is still under
            // way.
            ShakeTarget(atkTarget, 0.2f, 0.4f);
            return true;
        }
        case E_Type_Card::effectCard:
            if (!deBuffEffectTrget || !buffEffectTarget) {
                engine::Debug::Log("目标作用对象为空");
                return false;
            }
            // An enemy's card with debuff set acts on the object tagged Player; without it, on the
            // one tagged Enemy.
            EffectWork(gameObject(), debuff ? deBuffEffectTrget : buffEffectTarget);
            if (isEnemy) engine::Debug::Log(debuff ? "对玩家造成一定deBuff" : "给怪物自身加一定Buff");
            return true;
        case E_Type_Card::propCard:
            // A monster's prop card passes through without a tween and still counts as shown.
            if (isPlayer && buffEffectTarget) EffectWork(gameObject(), buffEffectTarget);
            return true;
        case E_Type_Card::Omen:
            return true;
    }
    return true;
}

// The flight's destination follows debuff, while effectedTarget only decides which object shakes;
// the caller keeps the two in step.
void BaseCard::EffectWork(engine::GameObject* cardUI, engine::GameObject* effectedTarget) {
    if (!cardUI) return;
    engine::Transform* card = cardUI->transform();
    // The card turns upright on its way, never round to its back: its face stays readable.
    engine::DORotate(card, engine::Vector3{0, 0, 0}, 0.3f);
    if (engine::GameObject* destination = debuff ? deBuffEffectTrget : buffEffectTarget)
        engine::DOMove(card, destination->transform()->position(), 0.3f);
    engine::DOShakePosition(card, 0.1f, 10.0f, 5, 45.0f, false, true);
    if (effectedTarget) ShakeTarget(effectedTarget, 0.1f, 0.3f);
}

// Relies on cardName, which Start sets. The count is raised before the event, so a listener reads
// a total that includes this card; a first use goes from 0 to 1.
void BaseCard::Used() {
    ++CardManager::Instance().playerUsedCards[cardName];
    EventCenterMgr::GetInstance().EventTrigger<std::string>(EventName::CardDiscarded, cardName);
}
