/*
 * Registers the card record and its four enums with the engine's component registry, which gets
 * their fields and values under the very names listed here.
 */
#include "game/rundata/CardData.h"

#include "engine/resources/ComponentRegistry.h"

REGISTER_ENUM(CardRarity, Common, Uncommon, Rare, Epic, Legendary)
REGISTER_ENUM(CardType, Attack, Skill, Item)
REGISTER_ENUM(CardEffectRole, Player, Common, Hard, Boss)
REGISTER_ENUM(CardEffectType, Hp, Shield, Power, Weak)

REGISTER_COMPONENT(CardData, FIELD(name), FIELD(cardFace), FIELD(rarity), FIELD(cost), FIELD(cardType),
                   FIELD(cardDescription), FIELD(effectRole), FIELD(effectType), FIELD(valueChance),
                   FIELD(isConsume), FIELD(isTalented))
