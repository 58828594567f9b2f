/*
 * Settles a clash between one player card and one monster card in two steps, each driven by an
 * event. CheckSameTimeCard feeds the two lists card by card; HandleAimCard then judges the front
 * of each list and raises the aim event of the winning side, with ClashJudged going out just
 * before it. The lists are the only state carried from one step to the other, so collecting has to
 * come first.
 */
#include "game/battle/HandleDuelManager.h"

#include "engine/core/Debug.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/cards/BaseCard.h"
#include "game/framework/EventCenterMgr.h"
#include "game/framework/EventNames.h"

REGISTER_COMPONENT(HandleDuelManager)

void HandleDuelManager::Awake() {
    // The first instance keeps the slot. The look ahead in RoundTimeline.cpp nulls the pointer
    // beforehand, so its own copy can take it.
    if (!instance) instance = this;
    auto& events = EventCenterMgr::GetInstance();
    events.AddEventListener(EventName::CheckSameTimeCard, this, &HandleDuelManager::GetSameTimeCards);
    events.AddEventListener(EventName::HandleAimCard, this, &HandleDuelManager::HandleAimOrHighPriorityCard);
}

void HandleDuelManager::OnDestroy() {
    auto& events = EventCenterMgr::GetInstance();
    events.RemoveEventListener(EventName::CheckSameTimeCard, this, &HandleDuelManager::GetSameTimeCards);
    events.RemoveEventListener(EventName::HandleAimCard, this, &HandleDuelManager::HandleAimOrHighPriorityCard);
    if (instance == this) instance = nullptr;
}

void HandleDuelManager::GetSameTimeCards(BaseCard* card) {
    if (!card) return;
    if (card->isPlayer) playerCard.emplace_back(card);
    if (card->isEnemy) enemyCard.emplace_back(card);
}

bool HandleDuelManager::AimJudge(E_Type_Card playerCardType, E_Type_Card enemyCardType) {
    return (playerCardType == E_Type_Card::effectCard && enemyCardType == E_Type_Card::atkCard) ||
           (playerCardType == E_Type_Card::atkCard && enemyCardType == E_Type_Card::effectCard);
}

void HandleDuelManager::Empty() {
    playerCard.clear();
    enemyCard.clear();
}

void HandleDuelManager::HandleAimOrHighPriorityCard() {
    // A collected card destroyed since (a monster's queue dies with it) counts as missing.
    BaseCard* p = playerCard.empty() ? nullptr : playerCard.front().get();
    BaseCard* e = enemyCard.empty() ? nullptr : enemyCard.front().get();
    // A lone card is no clash: nothing is announced, and the lists are still cleared so it can't
    // be paired with a card from a later tick.
    if (!p || !e) {
        Empty();
        return;
    }
    auto& events = EventCenterMgr::GetInstance();
    auto announce = [&](ClashRule rule) { events.EventTrigger<SameTickClash>(EventName::ClashJudged, {rule, p, e}); };
    // Only the player's side is tested here; a monster's propCard goes on to the cost comparison
    // below.
    if (p->cardType == E_Type_Card::propCard) {
        engine::Debug::Log("道具卡不触发优先级操作");
        announce(ClashRule::propCard);
        Empty();
        return;
    }
    if (e->cardType == E_Type_Card::effectCard && p->cardType == E_Type_Card::atkCard) {
        engine::Debug::Log("怪物触发精准效果");
        announce(ClashRule::monsterAims);
        // Set before the event goes out, so listeners handling the card already find the flag
        // raised.
        e->aimedTrigger = true;
        events.EventTrigger<BaseCard*>(EventName::EnemyAimTrigger, e);
    }
    if (p->cardType == E_Type_Card::effectCard && e->cardType == E_Type_Card::atkCard) {
        engine::Debug::Log("玩家触发精准效果");
        announce(ClashRule::playerAims);
        p->aimedTrigger = true;
        events.EventTrigger<BaseCard*>(EventName::PlayerAimTrigger, p);
    }
    // Reached only when neither branch above ran, as AimJudge is true for just those two pairings.
    // With costs 2 for the player and 3 for the monster, EnemyAimTrigger gets the monster's card;
    // with 3 and 3 only equalCost is announced. aimedTrigger stays as it was.
    if (!AimJudge(p->cardType, e->cardType)) {
        if (p->consume < e->consume) {
            engine::Debug::Log("除道具卡的其他组合情况：此时玩家消耗小于怪物 所以此时敌人优先级较高，");
            announce(ClashRule::monsterHigherCost);
            events.EventTrigger<BaseCard*>(EventName::EnemyAimTrigger, e);
        } else if (e->consume < p->consume) {
            engine::Debug::Log("除道具卡的其他组合情况：此时玩家消耗大于怪物 所以此时玩家优先级较高，");
            announce(ClashRule::playerHigherCost);
            events.EventTrigger<BaseCard*>(EventName::PlayerAimTrigger, p);
        } else {
            announce(ClashRule::equalCost);
        }
    }
    Empty();
}
