#pragma once
// A headless battle corner: a "Canvas" for the floating numbers, an opponent tagged "Enemy" and, on
// demand, the player, with the run store, the event center and the deck made fresh for each test and
// the shared random source seeded.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/Graphic.h"
#include "game/battle/CardManager.h"
#include "game/battle/DamageText.h"
#include "game/combatants/Entity.h"
#include "game/combatants/Player.h"
#include "game/framework/EventCenterMgr.h"
#include "game/framework/MonoManager.h"
#include "game/framework/MusicManager.h"
#include "game/framework/PoolMgr.h"
#include "game/framework/ResourceManager.h"
#include "game/rundata/GameDataMgr.h"
#include "support/HeadlessWorld.h"
#include "tests/game/GameServices.h"

class CombatTest : public ::testing::Test {
protected:
    CombatTest() {
        ResetServices();
        engine::Random::InitState(20261223);
        auto& data = GameDataMgr::GetInstance();
        data.SetMaxHp(80);
        data.SetInitialHp(80);
        data.SetMoney(100);
        canvas = engine::GameObject::Create("Canvas");
    }
    ~CombatTest() override { ResetServices(); }

    static void ResetServices() { game_test::ResetServices(); }

    // A plain combatant standing in for a monster.
    Entity* MakeMonster(float health = 50, int maxHealth = 50, const char* tag = "Enemy") {
        auto* obj = engine::GameObject::Create("Monster");
        obj->SetTag(tag);
        auto* e = obj->AddComponent<Entity>();
        e->maxHealth = maxHealth;
        e->SetCurHealth(health);
        return e;
    }

    // The player after its first frame (its health comes from the run store when it starts).
    Player* MakePlayer() {
        auto* obj = engine::GameObject::Create("Player");
        obj->SetTag("Player");
        auto* p = obj->AddComponent<Player>();
        w.Step(1);
        return p;
    }

    // The texts of the floating numbers under the canvas, oldest first.
    std::vector<std::string> Numbers() const {
        std::vector<std::string> out;
        for (DamageText* d : canvas->GetComponentsInChildren<DamageText>(true))
            if (d->damageText && !d->IsPendingDestroy()) out.push_back(d->damageText->text);
        return out;
    }

    // Ends the floating numbers shown so far (at the end of the frame).
    void ClearNumbers() {
        for (DamageText* d : canvas->GetComponentsInChildren<DamageText>(true)) engine::Destroy(d->gameObject());
    }

    std::vector<std::string> LogLines() const { return w.Lines(engine::LogType::Log); }

    // How often a name without payload is raised from now on.
    int* Count(const char* eventName) {
        counters_.push_back(std::make_unique<int>(0));
        int* n = counters_.back().get();
        const std::string key = "count" + std::to_string(counters_.size());
        EventCenterMgr::GetInstance().AddEventListener(eventName, canvas, key, [n] { ++*n; });
        return n;
    }

    testing_support::HeadlessWorld w;
    engine::GameObject* canvas = nullptr;

private:
    std::vector<std::unique_ptr<int>> counters_;
};
