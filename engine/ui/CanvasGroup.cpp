/*
 * Decides whether an object accepts interaction by climbing its parent chain until a group refuses
 * or cuts off those above.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/resources/ComponentRegistry.h"

namespace engine {

bool CanvasGroup::AllowsInteraction(const GameObject* go) {
    // A null object skips the loop and counts as allowed.
    for (const Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
        bool stop = false;
        for (auto& c : t->gameObject()->components()) {
            const auto* g = detail::ComponentAs<CanvasGroup>(c.get());
            if (!g || !g->enabled()) continue;
            if (!g->interactable) return false;
            // Only noted here, so a later group on this same object can still refuse.
            stop = stop || g->ignoreParentGroups;
        }
        if (stop) break;
    }
    return true;
}

}  // namespace engine

using engine::CanvasGroup;
REGISTER_COMPONENT(CanvasGroup, FIELD(alpha), FIELD(interactable), FIELD(blocksRaycasts), FIELD(ignoreParentGroups))
