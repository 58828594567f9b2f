#pragma once
// Card objects shown inside a side panel. They come from the same template lookup as the deck, hang
// under the panel's content object at its origin and full size, and are named by the panel (the
// discard pile numbers its copies "A_001_0", "A_001_1").
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/resources/Template.h"


namespace panel_cards {

// A card object of the template under father, named objectName; null when the template makes no object.
engine::GameObject* Create(const std::shared_ptr<engine::Template>& tpl, engine::GameObject* father, const std::string& objectName);

// Puts a card that already exists under father, at its origin, upright and full size, with its
// running tweens stopped so that nothing moves it out of the panel's layout afterwards.
void PlaceUnder(engine::GameObject* card, engine::GameObject* father);

// Destroys the shown cards and empties the list. The copies leave the layout at once, not at the
// frame's end, so a panel refilled in the same frame lays out only its new cards.
void DestroyAll(std::vector<engine::Ref<engine::GameObject>>& cards);

// The same for every child of father (whatever they are).
void DestroyChildren(engine::GameObject* father);

// A scrolling content whose grid has a fixed column count grows to the rows its cards need, so the
// scroll view can reach the last row.
void FitContentToGrid(engine::GameObject* father);

}  // namespace panel_cards
