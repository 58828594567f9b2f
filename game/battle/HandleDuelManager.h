#pragma once
// Cards that both sides pay out on the same tick clash. The player's card and the monster's card are
// collected as they resolve; the judgement sends the winner straight to its owner's priority
// dispatcher, ahead of the ordinary resolution that every card starts 0.05 s after resolving.
//   Aim rule: a skill card meeting an attack card wins and takes its aimed form.
//   Priority rule: in every other pairing the strictly higher cost wins; equal costs, nobody.
// A player's prop card takes part in neither rule.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class BaseCard;
enum class E_Type_Card;

// Which rule settled a clash, raised with "同时结算裁定" as the judgement is made (the clash line and
// the round timeline tell the player).
enum class ClashRule {
    propCard,           // the player's prop card: neither rule applies
    playerAims,         // the player's skill card meets an attack card
    monsterAims,        // the monster's skill card meets an attack card
    playerHigherCost,   // priority: the player's card costs more
    monsterHigherCost,  // priority: the monster's card costs more
    equalCost,          // priority: equal costs, neither goes first
};
struct SameTickClash {
    ClashRule rule;
    BaseCard* playerCard;
    BaseCard* monsterCard;
};

class HandleDuelManager : public engine::Behaviour {
public:
    static inline HandleDuelManager* instance = nullptr;

    // Empty between clashes; only the first entries are judged.
    std::vector<engine::Ref<BaseCard>> playerCard;
    std::vector<engine::Ref<BaseCard>> enemyCard;

    // "CheckSameTimeCard": collects the card on its owner's side; a card of neither side is left out.
    void GetSameTimeCards(BaseCard* card);
    // "HandleAimCard": judges the first card of each side and empties both lists.
    void HandleAimOrHighPriorityCard();
    // True exactly for a skill card against an attack card, either way round.
    static bool AimJudge(E_Type_Card playerCardType, E_Type_Card enemyCardType);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Empty();
};
