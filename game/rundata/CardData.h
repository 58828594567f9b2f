#pragma once
// An authoring record that describes a card as an asset: a template whose object carries one CardData,
// for example
//   { "name": "A_001", "components": [ { "type": "CardData", "name": "普通攻击",
//     "cardFace": "@Art/Cards/A_001", "rarity": "Common", "cost": 1, "cardType": "Attack", ... } ] }
// The game itself reads cards from their card templates; nothing at run time looks at this record.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/resources/Assets.h"

enum class CardRarity { Common = 0, Uncommon = 1, Rare = 2, Epic = 3, Legendary = 4 };
enum class CardType { Attack = 0, Skill = 1, Item = 2 };
enum class CardEffectRole { Player = 0, Common = 1, Hard = 2, Boss = 3 };
enum class CardEffectType { Hp = 0, Shield = 1, Power = 2, Weak = 3 };

class CardData : public engine::Component {
public:
    std::string name;
    std::shared_ptr<engine::Sprite> cardFace;
    CardRarity rarity = CardRarity::Common;
    int cost = 0;
    CardType cardType = CardType::Attack;
    std::string cardDescription;
    CardEffectRole effectRole = CardEffectRole::Player;
    CardEffectType effectType = CardEffectType::Hp;
    int valueChance = 0;
    bool isConsume = false;
    bool isTalented = false;
};
