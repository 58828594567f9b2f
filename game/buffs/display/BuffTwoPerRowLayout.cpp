/*
 * Places the children of a panel in a grid, filling each row before the next. It runs at start, on
 * enabling, when its own watch sees the children change, and whenever the buff panel calls it
 * after a refresh.
 */
#include "game/buffs/display/BuffTwoPerRowLayout.h"

#include "engine/core/GameObject.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"

REGISTER_COMPONENT(BuffTwoPerRowLayout, FIELD(rowMaxNum), FIELD(rowSpace), FIELD(colSpace), FIELD(startPos),
                   FIELD(includeInactive))

void BuffTwoPerRowLayout::Start() { RefreshLayout(); }

void BuffTwoPerRowLayout::OnEnable() { RefreshLayout(); }

void BuffTwoPerRowLayout::Update() {
    if (children_.Changed(*transform())) RefreshLayout();
}

void BuffTwoPerRowLayout::RefreshLayout() {
    // The lower bound also keeps the divisor below from being zero.
    const int columns = rowMaxNum < 2 ? 1 : rowMaxNum;
    int k = 0;
    for (engine::Transform* child : transform()->children()) {
        auto* rect = engine::AsRect(child);
        // A skipped child does not advance k, so those after it close the gap.
        if (!rect || (!includeInactive && !child->gameObject()->activeSelf())) continue;
        // With the defaults the fourth child has k = 3: column 1, row 1, so x = -1000 + 800 = -200
        // and y = 500 - 200 = 300.
        rect->SetAnchoredPosition({startPos.x + colSpace * static_cast<float>(k % columns),
                                  startPos.y - rowSpace * static_cast<float>(k / columns)});
        rect->SetLocalZ(0);
        rect->SetLocalScale(engine::Vector3::one());
        ++k;
    }
}
