#pragma once
// The buff detail panel beside a combatant: a fixed set of slots (the panel's direct layout-rectangle
// children) that each refresh rewrites from the combatant's stacks — icon and description per buff,
// in the order the combatant holds them; slots beyond the buffs are hidden, buffs beyond the slots are
// not shown, and with no buff at all the first slot says so. It refreshes when enabled, on every fixed
// step and when its children change.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/resources/Assets.h"
#include "game/buffs/display/ChildrenWatch.h"

namespace engine {
class RectTransform;
}
class Entity;
class BuffTwoPerRowLayout;

class BuffPanelReuser : public engine::Behaviour {
public:
    engine::Ref<Entity> targetEntity;          // unset: the nearest Entity among the panel's parents
    engine::Ref<BuffTwoPerRowLayout> layout;   // unset: the panel's own
    std::string iconPathPattern = "Art/UI/sprites/icon_buff/icon_{0}";  // {0} = buff name
    std::vector<engine::RectTransform*> itemSlots;  // in child order
    // Above 0: the panel wraps its shown slots with this margin all round (the note slot when there is
    // no buff), so a panel of two buffs is not a screenful of empty board.
    float fitMargin = 0;

    void Refresh();
    void CollectSlots();

    // The first sprite among the catalogue's icon path, iconPathPattern and two plain guesses; null,
    // with a warning naming all four, when none loads. Each name is searched once per panel and pattern.
    std::shared_ptr<engine::Sprite> FindIcon(const std::string& buffName);

protected:
    void OnEnable() override;
    void FixedUpdate() override;
    void Update() override;

private:
    // Slots are re-collected first whenever the children changed, so no slot is read after it went.
    bool CollectIfChanged();

    ChildrenWatch children_;
    std::map<std::string, std::shared_ptr<engine::Sprite>> icons_;
    std::string iconsPattern_;  // the iconPathPattern that icons_ was searched with
};
