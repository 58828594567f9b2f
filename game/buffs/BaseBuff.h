#pragma once
// A round stack on a combatant: a small behaviour on the combatant's object that counts the battle
// rounds it has left ("回合加一" takes one), does its per-tick work on "结算buff", and removes itself and
// its entry from the combatant's buffDic on the first frame its time is up. Entity::AddOrIncreaseBuff
// attaches it and sets usefulTime right after.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/battle/E_Type_NumColor.h"

class Entity;

class BaseBuff : public engine::Behaviour {
public:
    int usefulTime = 0;
    std::string buffName;
    Entity* effectTarget = nullptr;
    engine::GameObject* canvas = nullptr;
    engine::GameObject* damageTextObj = nullptr;

    // The per-tick work; nothing for a buff that only marks presence.
    virtual void BuffWork() {}
    // The number a buff row shows for it: the rounds left.
    virtual int shownCount() const { return usefulTime; }
    void HandleRoundEffect() { --usefulTime; }

    // A floating number from "UI/GameScene/TextHurt" under the canvas; no particle effect.
    void HurtUITextShow(float res, engine::GameObject* target, E_Type_NumColor numColor);

protected:
    explicit BaseBuff(std::string name) : buffName(std::move(name)) {}
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    // The subclass's extra step when the behaviour goes; the combatant may already be going too.
    virtual void OnBuffDestroyed() {}
    // The combatant, or null once its object is gone or going.
    Entity* LiveTarget() const;

private:
    engine::Ref<Entity> targetRef_;
};
