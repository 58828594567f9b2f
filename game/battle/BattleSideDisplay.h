#pragma once
// One side's corner of the battle screen: binds its buff row to the combatant carrying `sideTag`
// ("Player" or "Enemy") and writes the combatant's health as "current/maximum". The monster side
// rebinds by itself when the next monster of the room steps in.
#include <array>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/battle/KeptText.h"

namespace engine {
class Text;
}
class BuffLayOut;
class Entity;

class BattleSideDisplay : public engine::Behaviour {
public:
    std::string sideTag = "Player";
    BuffLayOut* buffRow = nullptr;
    engine::Text* healthText = nullptr;
    engine::Ref<Entity> entity;  // the combatant shown now

protected:
    void Update() override;

private:
    KeptText<std::array<int, 3>> health_;  // shown at all, current, maximum
};
