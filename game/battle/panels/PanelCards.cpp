/*
 * Makes, places and removes the card objects that the side panels show. Create passes each new
 * object through PlaceUnder, so new and existing cards end up with the same placement, and
 * DestroyChildren gathers its objects into a list for DestroyAll. FitContentToGrid is the last
 * step, once a panel has added its cards.
 */
#include "game/battle/panels/PanelCards.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tween.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace panel_cards {

engine::GameObject* Create(const std::shared_ptr<engine::Template>& tpl, engine::GameObject* father, const std::string& objectName) {
    if (!tpl) return nullptr;
    engine::GameObject* made = engine::Instantiate(tpl, father ? father->transform() : nullptr, false);
    if (!made) return nullptr;
    made->name = objectName;
    PlaceUnder(made, father);
    return made;
}

void PlaceUnder(engine::GameObject* card, engine::GameObject* father) {
    if (!card) return;
    // Comes before the placement, or a running tween could overwrite the values set below.
    engine::DOTween::Kill(card);
    engine::Transform* t = card->transform();
    if (father) t->SetParent(father->transform(), false);
    // Local values are relative to the parent, so they are reset after the card has been moved
    // under it.
    t->SetLocalPosition(engine::Vector3{0, 0, 0});
    t->SetLocalRotation(engine::Quaternion{});
    t->SetLocalScale(engine::Vector3::one());
}

void DestroyAll(std::vector<engine::Ref<engine::GameObject>>& cards) {
    for (auto& card : cards) {
        if (!card) continue;
        card->SetActive(false);
        engine::Destroy(card.get());
    }
    cards.clear();
}

void DestroyChildren(engine::GameObject* father) {
    if (!father) return;
    // The children are gathered before any is destroyed, so the index loop runs over an unchanged
    // hierarchy.
    std::vector<engine::Ref<engine::GameObject>> children;
    engine::Transform* t = father->transform();
    for (int i = 0; i < t->childCount(); ++i) children.emplace_back(t->GetChild(i)->gameObject());
    DestroyAll(children);
}

void FitContentToGrid(engine::GameObject* father) {
    if (!father) return;
    auto* grid = father->GetComponent<engine::GridLayoutGroup>();
    auto* rect = engine::AsRect(father->transform());
    if (!grid || !rect || grid->constraint != engine::GridLayoutGroup::Constraint::FixedColumnCount) return;
    // An empty grid counts as one row, which keeps the content one cell high and the number of
    // gaps below from going negative.
    const int rows = std::max(grid->rowCount(), 1);
    // Three rows of 200 with a spacing of 10 and a vertical padding of 20 give 20 + 600 + 20 =
    // 640, as there is one gap fewer than there are rows.
    const float height = static_cast<float>(grid->padding.vertical()) + static_cast<float>(rows) * grid->cellSize.y +
                         static_cast<float>(rows - 1) * grid->spacing.y;
    // The content hangs from the viewport's top edge, so only its height changes.
    rect->SetSizeWithCurrentAnchors(false, height);
    grid->Layout();
}

}  // namespace panel_cards
