/*
 * Fills and toggles a buff icon's tip, taking the buff from the name of its own game object.
 */
#include "game/buffs/display/BuffHoverTip.h"

#include "engine/core/GameObject.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Graphic.h"
#include "game/buffs/BuffCatalog.h"

REGISTER_COMPONENT(BuffHoverTip, FIELD(tip), FIELD(tipText))

void BuffHoverTip::Show(bool on) {
    if (!tip) return;
    if (on && tipText) {
        // The row names each icon after its buff.
        const std::string desc = BuffCatalog::GetDescription(gameObject()->name);
        tipText->text = desc.empty() ? gameObject()->name : desc;
    }
    // Hiding leaves the old text, since each showing rewrites it.
    tip->SetActive(on);
}
