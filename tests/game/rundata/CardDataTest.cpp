// A card described as an asset: a template carrying one CardData record.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "game/rundata/CardData.h"
#include "support/AssetRoot.h"
#include "support/HeadlessWorld.h"

// Writes two card templates into a temporary asset root, instantiates them and reads the CardData
// component back. The first gives each field a value and must load without an error. The second
// names a rarity that does not exist, which must cost that field alone and log one error.
TEST(CardDataRecord, ATemplateCarriesEveryFieldWithItsEnumerationsByName) {
    AssetRoot assets;
    testing_support::HeadlessWorld w;
    // The picture has to exist because cardFace refers to it with "@"; the loaded sprite then
    // bears the file's bare name, without folder or extension.
    assets.WritePng("Art/Cards/A_001.png", 4, 4);
    assets.Write("CardData/A_001.json", R"({ "name": "A_001", "components": [ { "type": "CardData",
        "name": "普通攻击", "cardFace": "@Art/Cards/A_001", "rarity": "Epic", "cost": 2, "cardType": "Item",
        "cardDescription": "造成6点伤害", "effectRole": "Boss", "effectType": "Weak", "valueChance": 40,
        "isConsume": true, "isTalented": true } ] })");
    assets.Write("CardData/Bad.json", R"({ "name": "Bad", "components": [ { "type": "CardData",
        "name": "坏", "rarity": "Mythic", "cost": 3 } ] })");

    engine::GameObject* go = engine::Instantiate(engine::Resources::Load<engine::Template>("CardData/A_001"));
    ASSERT_NE(go, nullptr);
    auto* card = go->GetComponent<CardData>();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->name, "普通攻击");
    ASSERT_NE(card->cardFace, nullptr);
    EXPECT_EQ(card->cardFace->name, "A_001");
    EXPECT_EQ(card->rarity, CardRarity::Epic);
    EXPECT_EQ(card->cost, 2);
    EXPECT_EQ(card->cardType, CardType::Item);
    EXPECT_EQ(card->cardDescription, "造成6点伤害");
    EXPECT_EQ(card->effectRole, CardEffectRole::Boss);
    EXPECT_EQ(card->effectType, CardEffectType::Weak);
    EXPECT_EQ(card->valueChance, 40);
    EXPECT_TRUE(card->isConsume);
    EXPECT_TRUE(card->isTalented);
    // Checked before the bad template is loaded, since that one adds an error on purpose.
    EXPECT_EQ(w.Errors().size(), 0u);

    // An unknown value is reported with its file and skipped; the rest of the record loads.
    engine::GameObject* bad = engine::Instantiate(engine::Resources::Load<engine::Template>("CardData/Bad"));
    ASSERT_NE(bad, nullptr);
    ASSERT_NE(bad->GetComponent<CardData>(), nullptr);
    // The refused rarity leaves the field at Common, while the cost written after it still
    // arrives.
    EXPECT_EQ(bad->GetComponent<CardData>()->rarity, CardRarity::Common);
    EXPECT_EQ(bad->GetComponent<CardData>()->cost, 3);
    // Exactly one error, asserted so that the next line may index the list.
    ASSERT_EQ(w.Errors().size(), 1u);
    EXPECT_NE(w.Errors()[0].find("CardData/Bad"), std::string::npos) << w.Errors()[0];
}
