#pragma once
// The room's monsters, fought one after another: made when the battle screen is created, it reads the
// room's encounter from the map's data, spawns the first monster, spawns the next one when a monster
// dies, and ends the room's fight when none is left ("怪物消失完毕").
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/resources/Template.h"

class Entity;
class Monster;

class MonsterGenerateMgr : public engine::Behaviour {
public:
    static inline MonsterGenerateMgr* Instance = nullptr;  // the most recently created one

    engine::GameObject* monsterGeneratePoint = nullptr;
    std::vector<std::shared_ptr<engine::Template>> monsterPrefabs;  // the encounter, in fighting order
    int currentMonsterIndex = 0;
    engine::Ref<Monster> currentActiveMonster;
    bool isRoundActive = false;
    engine::Ref<Entity> player;
    std::vector<engine::Ref<Monster>> activeMonsters;

    // Spawns the next monster of the encounter, or ends the room's fight when there is none.
    void ActivateNextMonster();
    // Called by a dying monster; only the monster now fighting counts.
    void OnMonsterDeath(Monster* deadMonster);
    // Called when a monster's flight is over; the monster now fighting takes the room's fight with it.
    void OnMonsterFled(Monster* fledMonster);

protected:
    void Awake() override;
    void Update() override;  // development key A ends the fight
    void OnDestroy() override;

private:
    void FillMonsters();
    void FiilHardMonster();
    void FiilBossMonster();
    void EndRound();
    engine::Routine FillCardsNextFrame();
    engine::Routine ActivateNextFrame();
};
