#pragma once
// The player's cards taking effect: on top of the combat corner, a round clock and the hand's
// container, a card object made from the card's own template, and the player's two dispatchers.
#include <string>
#include <vector>

#include "engine/resources/Resources.h"
#include "game/battle/TimeManager.h"
#include "game/cards/BaseCard.h"
#include "game/combatants/CombatFixture.h"

class PlayerCardTest : public CombatTest {
protected:
    PlayerCardTest() {
        clock = engine::GameObject::Create("Clock")->AddComponent<TimeManager>();
        hand = engine::GameObject::Create("CardContainer");
    }
    ~PlayerCardTest() override {
        if (TimeManager::Instance == clock) TimeManager::Instance = nullptr;
    }

    // A player's card object from the card's own template, started.
    BaseCard* Card(const std::string& id) {
        auto tpl = engine::Resources::Load<engine::Template>(id == "B_029_1" ? "Prefabs/Card/B_029_1" : "Prefabs/Card/Normal/" + id);
        if (!tpl) return nullptr;
        engine::GameObject* obj = engine::Instantiate(tpl);
        obj->name = id;
        auto* card = obj->GetComponent<BaseCard>();
        card->isPlayer = true;
        w.Step(1);
        return card;
    }

    // Through the ordinary dispatch, or the priority dispatch as the winner of the aim rule.
    static void Dispatch(BaseCard* card, bool aimed) {
        card->aimedTrigger = aimed;
        EventCenterMgr::GetInstance().EventTrigger<BaseCard*>(aimed ? "PlayerAimTrigger" : "PlayerUseCard", card);
    }

    // The floating numbers shown so far, in one line.
    std::string ShownNumbers() const {
        std::string out;
        for (const auto& n : Numbers()) out += (out.empty() ? "" : " ") + n;
        return out;
    }

    TimeManager* clock = nullptr;
    engine::GameObject* hand = nullptr;
};
