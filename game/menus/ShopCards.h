#pragma once
// Card objects of the shop and removal panels: made from the template at a card's full path
// ("Prefabs/Card/Normal/B_012") and named by that path, so a click hands the path back.
#include <string>

#include "engine/core/GameObject.h"

class BaseCard;

namespace shop_cards {

// The card under father, at its origin and full size; null (and an error naming the path) when the
// path holds no card template.
BaseCard* Create(const std::string& path, engine::GameObject* father);

// The card in a cell of its own under father, scaled to fit the cell that a grid gives the cell:
// the card keeps its own size and scale (a hover still grows it), and the grid still lays out
// equal cells.
BaseCard* CreateInCell(const std::string& path, engine::GameObject* father, engine::Vector2 cellSize);

}  // namespace shop_cards
