#pragma once
// The player's combatant in a battle (tag "Player"): takes its maximum and starting health from the
// run store, resolves the player's finished cards through its two dispatchers, announces its death
// every frame it stays at 0 health, and turns every 3 levels of spore infection into a parasite card.
#include "game/combatants/Entity.h"

#include "engine/core/Ref.h"

namespace engine {
class Animator;
}
class FrozenController;

class Player : public Entity {
public:
    int debuffLevel = 0;
    engine::Animator* animator = nullptr;

    bool IsPlayer() const override { return true; }

    // The ordinary dispatch ("PlayerUseCard"): skipped for a card the priority dispatch applied.
    void HandleCardEffect(BaseCard* card);
    // The priority dispatch ("PlayerAimTrigger"): marks the card executed before its effect.
    void HandleAimEffecr(BaseCard* card);
    // The attack clip calls this when it ends.
    void CloseAnim();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    void StartAttackAnimation();
    engine::Ref<FrozenController> frost_;  // the figure's frost, found once
};
