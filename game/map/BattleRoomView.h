#pragma once
// The battle room's view ("RoomInBack"): each time it opens it makes a fresh player combatant from its
// template, and when it closes the combatant goes with it. So every battle starts from the run store
// (health as the last room or a rest left it, no shield and no buffs of an earlier fight).
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/resources/Template.h"

class BattleRoomView : public engine::Behaviour {
public:
    std::shared_ptr<engine::Template> playerPrefab;
    engine::Ref<engine::GameObject> playerPlace;  // the combatant's parent
    engine::Ref<engine::GameObject> combatant;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
