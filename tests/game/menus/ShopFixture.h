#pragma once
// The shop's panels on the game's real assets: a fresh run store (80 of 80 health, 100 money, the
// starter deck) with a ring of offered cards, the panel manager's root and event system, and a pointer
// that presses what a player presses: objects are found by name and clicked at their middle through
// engine::Input. Pictures of the screen go to the temporary folder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/CardClickHandler.h"
#include "game/cards/BaseCard.h"
#include "game/framework/UIManager.h"
#include "game/menus/DeleteCardsPanel.h"
#include "game/menus/MerchantPanel.h"
#include "game/rundata/GameDataMgr.h"
#include "support/HeadlessWorld.h"
#include "support/Picture.h"
#include "tests/game/battle/ScreenPointer.h"
#include "tests/game/GameServices.h"

namespace shop_test {

inline const std::string kNormal = "Prefabs/Card/Normal/";

// The starter deck, in the order a new run adds it.
inline void StarterDeck() {
    auto& data = GameDataMgr::GetInstance();
    data.ClearPlayerData();
    data.AddCardToPlayer("A_001", 5);
    data.AddCardToPlayer("A_002", 4);
    data.AddCardToPlayer("B_001", 1);
    data.AddCardToPlayer("B_002", 1);
    data.AddCardToPlayer("B_003", 1);
}

inline void ResetShop() {
    game_test::ResetServices();
    MerchantPanel::ResetStore();
    DeleteCardsPanel::Cardname.clear();
    DeleteCardsPanelOther::Cardname.clear();
    CardClickHandler::shopActions = {};
}

}  // namespace shop_test

class ShopTest : public ::testing::Test {
protected:
    ShopTest() {
        shop_test::ResetShop();
        engine::Random::InitState(1601);
        auto& data = GameDataMgr::GetInstance();
        data.SetMaxHp(80);
        data.SetInitialHp(80);
        data.SetMoney(100);
        shop_test::StarterDeck();
        data.CleanCardGroup();
        for (int id = 5; id <= 21; ++id) {  // B_005 ... B_021, the normal tier's offered cards
            const std::string name = (id < 10 ? "B_00" : "B_0") + std::to_string(id);
            data.AddCardByName(name);
            stream.push_back(shop_test::kNormal + name);
        }
    }
    ~ShopTest() override { shop_test::ResetShop(); }

    GameDataMgr& data() { return GameDataMgr::GetInstance(); }
    UIManager& ui() { return UIManager::GetInstance(); }

    // Shows a panel through the panel manager and waits for it to arrive and start.
    template <class P>
    P* Open(const std::string& name) {
        ui().ShowPanel<P>(name, E_UI_Layer::Mid);
        EXPECT_TRUE(w.RunUntil([&] { return ui().GetPanel<P>(name) != nullptr; }, 2)) << name << " never arrived";
        w.Step(2);  // its Start, then the Start of what it made
        return ui().GetPanel<P>(name);
    }

    // The first active object of that name, anywhere.
    static engine::GameObject* Named(const std::string& name) { return engine::GameObject::Find(name); }

    static engine::Vector2 MiddleOf(engine::GameObject* go) { return screen_pointer::CentreOf(go); }
    void PointAt(engine::Vector2 p) { screen_pointer::MoveTo(w, p); }
    void ClickAt(engine::Vector2 p) {
        PointAt(p);
        screen_pointer::Click(w, p);
    }
    void Click(engine::GameObject* go) {
        ASSERT_NE(go, nullptr);
        ASSERT_TRUE(go->activeInHierarchy()) << go->name << " is hidden";
        ClickAt(MiddleOf(go));
    }
    void Click(const std::string& name) { Click(Named(name)); }
    bool Interactable(const std::string& name) {
        engine::GameObject* go = Named(name);
        auto* button = go ? go->GetComponent<engine::Button>() : nullptr;
        return button && button->IsInteractable();
    }

    // The cards shown under a holder, in order (a removal grid's cells included).
    static std::vector<BaseCard*> CardsUnder(engine::GameObject* holder) {
        return holder ? holder->GetComponentsInChildren<BaseCard>() : std::vector<BaseCard*>{};
    }
    static std::vector<std::string> NamesOf(const std::vector<BaseCard*>& cards) {
        std::vector<std::string> names;
        for (BaseCard* card : cards) names.push_back(card->gameObject()->name);
        return names;
    }
    int Copies(const std::string& path) {
        const int* n = data().GetCardDic().Find(path);
        return n ? *n : 0;
    }

    // Draws the current frame into "<temp>/tickdeck-<name>.png", to be looked at.
    void Picture(const std::string& name) { EXPECT_TRUE(testing_support::SavePicture(name)) << name; }

    testing_support::HeadlessWorld w;
    std::vector<std::string> stream;  // the ring's entries, in order
};
