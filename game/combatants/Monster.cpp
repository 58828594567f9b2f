/*
 * Runs the monster's side of a fight as a queue of cards, paid for from the front and played
 * against the player. Awake rolls the maximum health and subscribes the handlers; from there
 * events drive filling, paying, redrawing and playing, while Update watches health for death or
 * flight. ownedCard is the queue itself, and cardQueue is only the list of live objects rebuilt
 * from it for drawing. Once the aimed dispatcher has taken a card, isExecuted keeps the ordinary
 * one from playing it again.
 */
#include "game/combatants/Monster.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/battle/CardManager.h"
#include "game/battle/TimeManager.h"
#include "game/buffs/BuffNames.h"
#include "game/cards/BaseCard.h"
#include "game/cards/CardDispatch.h"
#include "game/cards/CardNames.h"
#include "game/combatants/MonsterNames.h"
#include "game/framework/EventCenterMgr.h"
#include "game/framework/EventNames.h"
#include "game/map/MonsterGenerateMgr.h"
#include "game/rundata/GameDataMgr.h"

REGISTER_COMPONENT_DERIVED(Monster, Entity, FIELD(minValue), FIELD(maxValue), FIELD(cardSpacing), FIELD(cardScale),
                           FIELD(cardAlpha), FIELD(isRandom), FIELD(cardNum), FIELD(cardGroups))

bool engine::FieldCodec<CardGroup>::Read(const Json& value, Stored& out, FieldReader& reader) {
    if (!value.is_object()) return reader.Fail("expected a card group { \"cards\": [...] }, " + Got(value));
    auto cards = value.find("cards");
    if (cards == value.end()) return true;  // an empty group, as the authoring check appends them
    reader.Enter("cards");
    if (!Cards::Read(*cards, out, reader)) return false;
    reader.Leave();
    return true;
}

namespace {

BaseCard* CardOn(engine::GameObject* obj) { return obj ? obj->GetComponent<BaseCard>() : nullptr; }

}  // namespace

// ------------------------------------------------------------------ lifecycle

void Monster::Awake() {
    Entity::Awake();
    const std::string& name = gameObject()->name;
    engine::Debug::Log(name);
    for (const auto& entry : MonsterName::StartingBuffTable()) {
        if (name != entry.objectName) continue;
        for (const auto& [buff, level] : entry.buffs) {
            engine::Debug::Log("qerw");
            AddOrIncreaseBuff(buff, level);
        }
    }
    cardGroupIndex = 0;
    maxHealth = engine::Random::Range(minValue, maxValue);
    animator = GetComponentInChildren<engine::Animator>(true);
    EnemyReadCardArea = engine::GameObject::Find("EnemyReadyContainer");

    auto& events = EventCenterMgr::GetInstance();
    events.AddEventListener(EventName::HandleEnemyCardConsume, this, &Monster::HandleEnemyCardConsume);
    events.AddEventListener(EventName::MonsterUseCard, this, &Monster::HandleCardEffect);
    events.AddEventListener(EventName::EnemyAimTrigger, this, &Monster::HandleAimEffecr);
    events.AddEventListener(EventName::MonsterCardPaid, this, &Monster::UpdateQueueDisplay);
    // UpdateQueueDisplay draws what FillOwnedCards leaves in ownedCard, so the fill is registered
    // first; both listen to the same event.
    events.AddEventListener(EventName::MonsterFillQueue, this, &Monster::FillOwnedCards);
    events.AddEventListener(EventName::MonsterFillQueue, this, &Monster::UpdateQueueDisplay);
}

void Monster::Start() {
    SetCurHealth(static_cast<float>(maxHealth));
    healthBar = GetComponentInChildren<engine::Slider>(true);
}

void Monster::Update() {
    Entity::Update();
    if (healthBar) healthBar->SetValue(maxHealth != 0 ? curHealth() / static_cast<float>(maxHealth) : 0.0f);
    // A monster dies once, even when the spawner does not take it away (it is not the one fighting).
    if (curHealth() <= 0 && !isDead_) Die();

    // A monster low enough during planning flees, once: the flight ends the room's fight.
    TimeManager* clock = TimeManager::Instance;
    // The threshold is three health per buff level and the comparison is strict: at level 5 the
    // monster flees at 14 but stays at 15.
    if (!isDead_ && !isFleeing_ && clock && clock->planCard && HasBuff(BuffName::intentiontoflee) &&
        curHealth() < static_cast<float>(BuffLevel(BuffName::intentiontoflee) * 3)) {
        isFleeing_ = true;
        engine::Debug::Log("播放一个逃跑动画");
        EventCenterMgr::GetInstance().EventTrigger(EventName::MonsterFled);
        engine::Debug::Log("延时触发结算面板");
        StartCoroutine(Flee());
    }
}

void Monster::Die() {
    // Raised first because Update tests it each frame: health can stay at or below zero, and
    // without the flag the refund and the spawner call would be repeated.
    isDead_ = true;
    engine::Debug::Log("怪物死啦");
    const bool hallucinogenic = HasBuff(BuffName::hallucinogenic);
    while (!ownedCard.empty()) {
        engine::GameObject* card = ownedCard.front().get();
        ownedCard.pop_front();
        if (card) engine::Destroy(card);
        // An entry whose object is already gone still counts here: three entries in the queue add
        // three cards to the deck, provided the template loads.
        if (!hallucinogenic) continue;
        // Every card the monster did not get to play comes back to haunt the player's deck.
        if (auto tpl = engine::Resources::Load<engine::Template>(CardName::NormalTemplate(CardName::Hallucination)))
            CardManager::Instance().orginalCards.push_back(tpl);
        else
            engine::Debug::LogWarning(std::string("无法找到卡牌预制体: ") + CardName::Hallucination);
    }
    const std::string& name = gameObject()->name;
    if (name == MonsterName::CoinCollector || name == std::string(MonsterName::CoinCollector) + "(Clone)") {
        engine::Debug::Log("把钱还回去了");
        GameDataMgr::GetInstance().AddMoney(collectedMoney);
    }
    if (MonsterGenerateMgr* spawner = MonsterGenerateMgr::Instance) spawner->OnMonsterDeath(this);
    if (TimeManager* clock = TimeManager::Instance) clock->executeTimeCount = false;
}

// Waits one second before the quit animation and three more before ending the fight, so the
// spawner hears of the flight about four seconds after MonsterFled was triggered.
engine::Routine Monster::Flee() {
    engine::WaitForSeconds turn{1};
    co_await turn;
    if (animator) animator->SetBool("Quit", true);
    engine::WaitForSeconds leave{3};
    co_await leave;
    // The room's spawner ends the fight as a last death would: the player's health is kept, the room
    // is over. A monster fighting outside a room only announces that it is gone.
    MonsterGenerateMgr* spawner = MonsterGenerateMgr::Instance;
    // When the spawner's active monster is another one, neither branch runs, so a bystander's
    // flight leaves the room's fight going.
    if (spawner && spawner->currentActiveMonster == this) spawner->OnMonsterFled(this);
    else if (!spawner) EventCenterMgr::GetInstance().EventTrigger(EventName::MonstersGone);
}

// ------------------------------------------------------------------ the queue

void Monster::HandleEnemyCardConsume() {
    // One call is one tick, and a card's curHealth is the cost it still owes. A front card owing 2
    // drops to 1, then to 0 and stays in front; the third tick removes it and takes 1 from the
    // card behind it, so no tick is lost between cards.
    if (ownedCard.empty()) return;
    auto pay = [this](BaseCard* card) {
        card->curHealth -= 1;
        card->UpdatePowerShow();
        UpdateQueueDisplay();
    };
    BaseCard* front = CardOn(ownedCard.front().get());
    if (front && front->curHealth > 0) {
        pay(front);
        return;
    }
    // The front was paid out last tick (or is gone): it leaves, and the next card pays at once.
    ownedCard.pop_front();
    if (ownedCard.empty()) return;
    BaseCard* next = CardOn(ownedCard.front().get());
    if (!next) return;
    // A card that already owes nothing, such as a paid front pushed back by AddOneCardToQueueHead,
    // pays nothing here and leaves on the next tick.
    if (next->curHealth > 0) pay(next);
}

void Monster::FillOwnedCards() {
    engine::Debug::Log("填充卡组");
    while (!ownedCard.empty() && !ownedCard.front()) ownedCard.pop_front();
    // What the last round left unplayed is lost.
    for (auto& card : ownedCard)
        if (card) engine::Destroy(card.get());
    // Emptied before the group check below, so a monster without groups ends up with an empty
    // queue instead of last round's destroyed cards.
    ownedCard.clear();

    if (cardGroups.empty()) {
        engine::Debug::LogWarning(gameObject()->name + "没有卡组");
        return;
    }
    const int groups = static_cast<int>(cardGroups.size());
    int index = 0;
    if (isRandom) {
        index = engine::Random::Range(0, groups);
    } else {
        // Groups are taken in turn; with three of them the index runs 0, 1, 2, 0. The counter
        // itself keeps growing and only the lookup wraps.
        index = cardGroupIndex % groups;
        cardGroupIndex += 1;
    }
    for (const auto& tpl : cardGroups[static_cast<size_t>(index)].cards) {
        if (!tpl) continue;
        engine::GameObject* obj = engine::Instantiate(tpl);
        if (!obj) continue;
        obj->name = tpl->name;
        if (BaseCard* card = obj->GetComponent<BaseCard>()) card->isEnemy = true;
        ownedCard.emplace_back(obj);
        if (engine::GameObject* area = EnemyReadCardArea.get())
            obj->transform()->SetParent(area->transform(), false);
        else
            engine::Debug::Log("为空");
    }
}

void Monster::UpdateQueueDisplay() {
    cardQueue.clear();
    engine::GameObject* area = EnemyReadCardArea.get();
    for (auto& entry : ownedCard) {
        engine::GameObject* obj = entry.get();
        if (!obj) continue;
        if (area) obj->transform()->SetParent(area->transform(), false);
        if (auto* rect = engine::AsRect(obj->transform())) {
            rect->SetAnchorMin(engine::Vector2{0.5f, 0.5f});
            rect->SetAnchorMax(engine::Vector2{0.5f, 0.5f});
        }
        cardQueue.emplace_back(obj);
    }
    const int count = static_cast<int>(cardQueue.size());
    for (int i = 0; i < count; ++i) {
        engine::GameObject* obj = cardQueue[static_cast<size_t>(i)].get();
        if (!obj) continue;
        engine::DOTween::Kill(obj);
        auto* group = obj->GetComponent<engine::CanvasGroup>();
        if (!group) group = obj->AddComponent<engine::CanvasGroup>();
        engine::Transform* t = obj->transform();
        // The front card is drawn last, on top of the stack.
        t->SetSiblingIndex(count - 1 - i);
        group->alpha = i == 0 ? 1.0f : cardAlpha;
        // With three cards and a spacing of 40 the offsets are 0, 40 and 80, while the sibling
        // indices run 2, 1, 0.
        t->SetLocalPosition(engine::Vector3{0, cardSpacing * static_cast<float>(i), 0});
        t->SetLocalScale(engine::Vector3{0, 0, 0});
        engine::DOScale(t, i == 0 ? 1.0f : cardScale, 0.3f).SetEase(engine::Ease::OutBack);
    }
}

// The new card is the next to be paid; the former front keeps what was already paid and waits
// behind it. The stack on screen changes only at the next UpdateQueueDisplay.
void Monster::AddOneCardToQueueHead(engine::GameObject* card) { ownedCard.emplace_front(card); }

void Monster::HandleAging() {
    if (!HasBuff(BuffName::aging)) return;
    // A sixtieth of the missing health, but at least 1: at 20 of 200 the loss is 180 / 60 = 3, and
    // at full health it is still 1.
    const float loss = std::max(static_cast<float>(maxHealth - curHealth()) / 60.0f, 1.0f);
    SetCurHealth(curHealth() - loss);
    HurtUITextShow(loss, gameObject(), E_Type_NumColor::hurt);
}

void Monster::OnValidate() {
    // Twenty groups at most. Lowering the number drops groups from the end with their cards;
    // raising it adds empty ones.
    cardNum = std::clamp(cardNum, 0, 20);
    cardGroups.resize(static_cast<size_t>(cardNum));
}

// ------------------------------------------------------------------ the dispatchers

bool Monster::AimAtPlayer() {
    // Looked up anew for each card; with no player found atkTarget becomes null and both
    // dispatchers stop before aging or sounds.
    atkTarget = engine::GameObject::FindWithTag("Player");
    return atkTarget != nullptr;
}

void Monster::HandleCardEffect(BaseCard* card) {
    if (!card || card->isExecuted) return;
    if (!AimAtPlayer()) return;
    HandleAging();
    if (card->cardType == E_Type_Card::atkCard) CardDispatch::PlayAttackSounds();
    if (const CardDispatch::Entry* entry = CardDispatch::Find(card)) {
        if (entry->className != CardName::kAimOnlyClass) entry->Run(*this, card, false);
        engine::Debug::Log("怪物使用的" + card->cardName + "生效");
    } else {
        engine::Debug::LogWarning(card->cardName + "未处理");
    }
    EventCenterMgr::GetInstance().EventTrigger(EventName::UpdateBuffUI);
}

void Monster::HandleAimEffecr(BaseCard* card) {
    if (!card) return;
    if (!AimAtPlayer()) return;
    // Marked only once a player is found, so a card that stopped above can still be played by
    // HandleCardEffect; from here on it counts as spent even if no entry is found.
    card->isExecuted = true;
    HandleAging();
    if (card->cardType == E_Type_Card::atkCard) CardDispatch::PlayAttackSounds();
    if (const CardDispatch::Entry* entry = CardDispatch::Find(card)) {
        // Three cases: an aim-only card that lost the aim does nothing, a routine that takes the
        // flag gets the card's own result, and the others run in their ordinary form.
        if (entry->className == CardName::kAimOnlyClass && !card->aimedTrigger) {
            engine::Debug::Log("触发优先级操作");
        } else if (entry->takesAimed()) {
            entry->Run(*this, card, card->aimedTrigger);
            engine::Debug::Log(card->aimedTrigger ? "怪物触发精准效果生效" : "触发优先级操作");
        } else {
            entry->Run(*this, card, false);
            engine::Debug::Log("怪物使用的" + card->cardName + "生效");
        }
    } else {
        engine::Debug::LogWarning(card->cardName + "未执行");
    }
    EventCenterMgr::GetInstance().EventTrigger(EventName::UpdateBuffUI);
}
