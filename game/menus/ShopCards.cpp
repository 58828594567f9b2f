/*
 * Makes card objects from template paths, either directly under a parent or inside a scaled cell.
 * CreateInCell builds on Create, and both return null on failure after destroying any object
 * already made.
 */
#include "game/menus/ShopCards.h"

#include <algorithm>
#include <memory>

#include "engine/core/Debug.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/panels/PanelCards.h"
#include "game/cards/BaseCard.h"

namespace shop_cards {

BaseCard* Create(const std::string& path, engine::GameObject* father) {
    auto tpl = engine::Resources::Load<engine::Template>(path);
    if (!tpl) {
        engine::Debug::LogError("无法加载卡牌: " + path);
        return nullptr;
    }
    engine::GameObject* made = panel_cards::Create(tpl, father, path);
    BaseCard* card = made ? made->GetComponent<BaseCard>() : nullptr;
    if (made && !card) {
        engine::Debug::LogError("不是卡牌: " + path);
        engine::Destroy(made);
    }
    return card;
}

BaseCard* CreateInCell(const std::string& path, engine::GameObject* father, engine::Vector2 cellSize) {
    auto* cell = engine::GameObject::Create("CardCell", father ? father->transform() : nullptr);
    // The cell gets its RectTransform before the card is put under it.
    cell->ReplaceTransform(std::make_unique<engine::RectTransform>());
    BaseCard* card = Create(path, cell);
    if (!card) {
        engine::Destroy(cell);
        return nullptr;
    }
    if (auto* rect = engine::AsRect(card->transform())) {
        const engine::Rect own = rect->rect();
        // A card without a size would make the division below meaningless, so its cell keeps its
        // scale.
        if (own.width > 0 && own.height > 0) {
            // The smaller ratio fits both sides: a 200 by 300 card in a 100 by 120 cell gets
            // min(0.5, 0.4) = 0.4 and shows as 80 by 120.
            const float s = std::min(cellSize.x / own.width, cellSize.y / own.height);
            cell->transform()->SetLocalScale({s, s, 1});
        }
    }
    return card;
}

}  // namespace shop_cards
