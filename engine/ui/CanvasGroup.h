#pragma once
// An opacity group: multiplies the alpha of everything below it and can turn off pointer input.
#include "engine/core/Behaviour.h"

namespace engine {

class GameObject;

class CanvasGroup : public Behaviour {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;  // the groups above no longer count from here down

    // No enabled group on the object or above it (up to one that ignores its parents) forbids
    // interaction.
    static bool AllowsInteraction(const GameObject* go);
};

}  // namespace engine
