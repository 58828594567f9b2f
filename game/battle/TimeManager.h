#pragma once
// The round clock: the battle's phase flags, and the routine Count that plays a round as six
// one-second ticks, each paying one power point on the front card of the player's play queue and of
// the monster's queue.
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

class BaseCard;

class TimeManager : public engine::Behaviour {
public:
    static inline TimeManager* Instance = nullptr;

    int moreCards = 0;
    bool isChangeCard = false;
    bool isFirst = true;
    bool drawCard = false;
    bool planCard = false;
    bool executeTimeCount = false;
    bool changeCard = false;
    bool isOver = false;
    bool isEnemyDie = false;
    int count = 0;
    int round = 0;
    int oneRoundLimit = 6;
    int curPower = 0;

    void StartCount();
    void StopCount();
    // No tick, no round end and no new hand until a battle opens again: the battle closed or the
    // player died ("人物死了").
    void Halt();
    void HandlePlayerCardConsume();
    void HandleNextCard();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine Count();
    // Clears the hand, deals the next one and advances the round; runs after the sixth tick's wait.
    void RoundEnd();
    // One point off the front card, its picture and the queue display.
    void PayFront(BaseCard* card);
    engine::RoutineHandle countRoutine_;
};
