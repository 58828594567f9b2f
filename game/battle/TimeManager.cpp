/*
 * Drives a round from its first tick to the next deal. Count raises the tick's events in a fixed
 * order, pays the player's front card itself and leaves the monster's payment to the listeners of
 * HandleEnemyCardConsume; after the sixth wait RoundEnd deals cards and resets the round's state.
 * executeTimeCount gates every tick and count holds the place in the round, so a halted round can
 * go on from where it stood.
 */
#include "game/battle/TimeManager.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/battle/CardManager.h"
#include "game/buffs/BuffBehaviours.h"
#include "game/buffs/BuffNames.h"
#include "game/cards/BaseCard.h"
#include "game/combatants/Entity.h"
#include "game/combatants/MonsterNames.h"
#include "game/framework/EventCenterMgr.h"
#include "game/framework/EventNames.h"

REGISTER_COMPONENT(TimeManager, FIELD(oneRoundLimit))

namespace {

// Null when no object carries the tag, so callers test the result.
Entity* EntityTagged(const char* tag) {
    engine::GameObject* obj = engine::GameObject::FindWithTag(tag);
    return obj ? obj->GetComponent<Entity>() : nullptr;
}

}  // namespace

void TimeManager::Awake() {
    Instance = this;
    EventCenterMgr::GetInstance().AddEventListener(EventName::PlayerDied, this, &TimeManager::Halt);
}

void TimeManager::OnDestroy() {
    EventCenterMgr::GetInstance().RemoveEventListeners(this);
    // Another clock may have taken Instance since; only the one still registered clears it.
    if (Instance == this) Instance = nullptr;
}

void TimeManager::StartCount() {
    // A living routine (just started, or halted mid-wait by a death) plays on by itself once
    // executeTimeCount is set again; a second one would pay two points a second.
    if (countRoutine_ && engine::World::Current().IsRoutineRunning(countRoutine_)) return;
    // Count ends at once if executeTimeCount is clear when it first looks, so the flag has to be
    // set by then.
    countRoutine_ = StartCoroutine(Count());
}

void TimeManager::StopCount() {
    if (countRoutine_) StopCoroutine(countRoutine_);
    countRoutine_ = {};
}

// Unlike clearing executeTimeCount alone, this drops the routine too, so setting the flag again is
// not enough: StartCount must be called. count and curPower keep their values.
void TimeManager::Halt() {
    executeTimeCount = false;
    planCard = false;
    StopCount();
}

// The caller makes sure curHealth, the points still owed, is above 0; both numbers drop here
// without a check.
void TimeManager::PayFront(BaseCard* card) {
    card->curHealth -= 1;
    curPower -= 1;
    card->UpdatePowerShow();
    EventCenterMgr::GetInstance().EventTrigger(EventName::PlayerCardPaid);
}

void TimeManager::HandlePlayerCardConsume() {
    auto& queue = CardManager::Instance().playerSelectedCards;
    if (queue.empty()) return;
    BaseCard* front = queue.front().get();
    if (front && front->curHealth > 0) {
        PayFront(front);
        return;
    }
    // A paid-up front card is removed on the following tick, and the next card pays in that same
    // tick. With costs 2 and 1, ticks 1 and 2 pay the first card and tick 3 pops it and pays the
    // second.
    HandleNextCard();
}

void TimeManager::HandleNextCard() {
    auto& queue = CardManager::Instance().playerSelectedCards;
    if (queue.empty()) return;
    queue.pop_front();
    if (queue.empty()) return;
    BaseCard* front = queue.front().get();
    if (!front) return;
    // Just one card is popped per tick, so a new front that owes nothing waits for the next one.
    if (front->curHealth > 0) PayFront(front);
}

engine::Routine TimeManager::Count() {
    auto& events = EventCenterMgr::GetInstance();
    for (;;) {
        if (!executeTimeCount) co_return;
        // SettleBuffs is raised before either side pays and HandleAimCard after both, with the
        // display events last.
        events.EventTrigger(EventName::SettleBuffs);
        HandlePlayerCardConsume();
        events.EventTrigger(EventName::HandleEnemyCardConsume);
        events.EventTrigger(EventName::HandleAimCard);
        events.EventTrigger(EventName::UpdateBuffUI);
        events.EventTrigger(EventName::PlayerCardPaid);
        events.EventTrigger(EventName::MonsterCardPaid);
        ++count;
        // Granted once a round: isFirst is set again only in RoundEnd, so a resumed round does not
        // repeat it. With petrochemical at 4, def rises by 4.
        if (isFirst) {
            isFirst = false;
            if (Entity* enemy = EntityTagged("Enemy")) {
                if (const int* petro = enemy->buffDic.Find(BuffName::petrochemical)) {
                    const int n = *petro;
                    enemy->def += static_cast<float>(n);
                    enemy->HurtUITextShow(static_cast<float>(n), enemy->gameObject(), E_Type_NumColor::def);
                }
            }
        }
        engine::WaitForSeconds tick{1};
        co_await tick;
        // The fixed six, not oneRoundLimit: the budget may change, the round's length does not.
        if (count % 6 == 0 && count != 0) break;
    }
    RoundEnd();
}

void TimeManager::RoundEnd() {
    auto& events = EventCenterMgr::GetInstance();
    auto& cards = CardManager::Instance();
    executeTimeCount = false;
    isFirst = true;
    cards.ClearUnusedCards();
    Entity* player = EntityTagged("Player");
    // With moreCards at 2 the deal is 8 cards and prepare drops by 2. Zeroing comes last because
    // both calls need the number.
    if (moreCards != 0) {
        cards.GenerateCards(moreCards + 6);
        if (player) player->DecreaseBuff(BuffName::prepare, moreCards);
        moreCards = 0;
    } else {
        cards.GenerateCards(6);
    }
    events.EventTrigger(EventName::HandSpread);
    events.EventTrigger(EventName::UpdateArchLayout);
    drawCard = true;
    ++round;
    events.EventTrigger(EventName::RoundAdvanced);
    // Cleared after the events above, so a listener reading count during them still finds the
    // finished round's value.
    count = 0;
    if (!player) return;

    if (player->HasBuff(BuffName::consolidate)) {
        auto* force = dynamic_cast<Buff_Temporaryforce*>(player->FindBuffBehaviour(BuffName::temporary_force));
        if (force && force->temporaryPower > 0) {
            // Kept in a local because the field is zeroed before the log line needs the amount.
            const int t = force->temporaryPower;
            player->AddOrIncreaseBuff(BuffName::power, t);
            force->temporaryPower = 0;
            player->DecreaseBuff(BuffName::temporary_force, 1);
            engine::Debug::Log("巩固：将临时力量转为永久力量 -> " + std::to_string(t));
        }
    }
    // Compares with the health noted when the previous round ended: at 30 noted, 30 now lets the
    // Grower gain 3, 29 does not.
    if (player->curHealth() >= static_cast<float>(player->recordCurHealth)) {
        engine::GameObject* enemyObject = engine::GameObject::FindWithTag("Enemy");
        Entity* enemy = enemyObject ? enemyObject->GetComponent<Entity>() : nullptr;
        if (enemy && enemyObject->name.find(MonsterName::Grower) != std::string::npos) {
            // The maximum goes up first, so the added health has room under it.
            enemy->maxHealth += 3;
            enemy->SetCurHealth(enemy->curHealth() + 3);
            enemy->HurtUITextShow(3, enemyObject, E_Type_NumColor::resume);
        }
    }
    // Noted after the comparison, with any fraction dropped: 29.5 is kept as 29.
    player->recordCurHealth = static_cast<int>(player->curHealth());
}
