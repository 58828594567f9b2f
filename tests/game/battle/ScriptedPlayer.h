#pragma once
// A player for whole fights without a person: in every planning phase it clicks hand cards from the
// left while the clock still takes them, then confirms.
#include "engine/ui/EventSystem.h"
#include "game/battle/CardClickHandler.h"
#include "game/battle/CardManager.h"
#include "game/battle/GamePanel.h"
#include "game/battle/Main.h"
#include "game/battle/TimeManager.h"
#include "game/cards/BaseCard.h"

namespace battle_script {

// Plays one planning phase if the clock waits for one; true when it did.
inline bool PlanAndConfirm(Main* main) {
    TimeManager* clock = TimeManager::Instance;
    if (!clock || !(clock->planCard || clock->isEnemyDie)) return false;
    for (auto& ref : CardManager::Instance().GetCards()) {
        BaseCard* card = ref.get();
        if (!card || clock->curPower >= clock->oneRoundLimit) continue;
        if (auto* click = card->GetComponent<CardClickHandler>()) {
            engine::PointerEventData data;
            click->OnPointerClick(data);
        }
    }
    if (main->gamePanel) main->gamePanel->BtnConfirmClickEvent();
    return true;
}

}  // namespace battle_script
