#pragma once
// A room's opponent (tag "Enemy"): a combatant with a random maximum health, a few starting buffs
// chosen by its template name, and a play queue of its own filled each round from one of its card
// groups. Each tick it pays one point on the front card; a paid card resolves by itself and comes
// back through the monster's two dispatchers. It dies, gives collected coins back, may flee, and
// shows its queue as a stack of cards under "EnemyReadyContainer".
#include <deque>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/resources/FieldCodec.h"
#include "engine/resources/Template.h"
#include "game/combatants/Entity.h"

namespace engine {
class Animator;
}

// One way a monster can play a round: its card templates, played in list order.
struct CardGroup {
    std::vector<std::shared_ptr<engine::Template>> cards;
};

class Monster : public Entity {
public:
    int minValue = 0;  // maximum health is drawn from minValue (inclusive) ...
    int maxValue = 0;  // ... to maxValue (exclusive)
    float cardSpacing = 70;
    float cardScale = 1;
    float cardAlpha = 1;
    bool isRandom = true;  // pick a group at random; otherwise take them in turn
    int cardGroupIndex = 0;
    int cardNum = 3;
    engine::Ref<engine::GameObject> EnemyReadCardArea;
    std::vector<CardGroup> cardGroups;
    // The play queue, front first. Entries read null once their card object is gone.
    std::deque<engine::Ref<engine::GameObject>> ownedCard;
    // The queue as the display last laid it out.
    std::vector<engine::Ref<engine::GameObject>> cardQueue;
    engine::Animator* animator = nullptr;

    // "HandleEnemyCardConsume": one point off the front card (a paid-out front leaves the queue first).
    void HandleEnemyCardConsume();
    // "怪物填充卡组": the cards left from the last round go; the next group is queued.
    void FillOwnedCards();
    void UpdateQueueDisplay();
    // The given card goes to the head of the queue, the others follow in their order.
    void AddOneCardToQueueHead(engine::GameObject* card);
    // With "buff_aging": every card the monster plays costs it a sixtieth of its missing health, at least 1.
    void HandleAging();

    // The ordinary dispatch ("MonsterUseCard"): skipped for a card the priority dispatch applied.
    void HandleCardEffect(BaseCard* card);
    // The priority dispatch ("EnemyAimTrigger"): marks the card executed before its effect.
    void HandleAimEffecr(BaseCard* card);

    // The editor's check of the authored groups: cardNum within 0..20, exactly cardNum groups.
    void OnValidate();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void Die();
    engine::Routine Flee();
    bool isDead_ = false;
    bool isFleeing_ = false;
    // Finds the player and points atkTarget at it; false without one.
    bool AimAtPlayer();
};

namespace engine {
// A card group in a template: { "cards": ["@Prefabs/Card/...", ...] }.
template <>
struct FieldCodec<CardGroup> {
    using Cards = FieldCodec<std::vector<std::shared_ptr<Template>>>;
    using Stored = Cards::Stored;
    static bool Read(const Json& value, Stored& out, FieldReader& reader);
    static CardGroup Make(const Stored& stored, const BuildContext& context) {
        return CardGroup{Cards::Make(stored, context)};
    }
};
}  // namespace engine
