// The shop and adventure rooms on the map scene of seed "ABC", walked by clicks: an adventure room
// shows the next event of the run's order and pays once, a shop room opens the rest site and the
// merchant, and both are left by their exit buttons.
#include "game/map/AdventureData.h"
#include "game/map/AdventureRoom.h"
#include "game/menus/MerchantPanel.h"
#include "game/menus/RestPanel.h"
#include "tests/game/map/MapSceneFixture.h"

namespace {

// Walks the real map scene by clicks: a test opens the seed, clicks a room, waits for its view,
// fights or uses what the view offers, and leaves by the exit button before the next room. Results
// are read from the run's data in GameDataMgr and from the objects on screen. Rooms must be taken
// in an order the map allows, since each click starts from the room reached before. Both tests end
// by turning logged errors into failures.
class MapRooms : public MapSceneTest {
protected:
    // The click goes to a point on the screen, not to the object itself. A missing object ends
    // only this helper; the calling test carries on.
    void ClickNamed(const char* name) {
        engine::GameObject* go = engine::GameObject::Find(name);
        ASSERT_NE(go, nullptr) << name;
        ClickAt(CentreOf(go));
    }
    // Builds the event's template for a moment to read its title, and copies the string before the
    // object is destroyed.
    static std::string TitleOfEvent(const std::string& id) {
        auto tpl = engine::Resources::Load<engine::Template>("Prefabs/Adventure/Adventure_" + id);
        engine::GameObject* made = engine::Instantiate(tpl);
        std::string title = made->GetComponent<AdventureData>()->adventureName;
        engine::Destroy(made);
        return title;
    }
};

TEST_F(MapRooms, TheHiddenRoomShowsTheLastEventOfTheOrderAndItPaysOnce) {
    Open("ABC", 400);
    w.Play(3.6);
    // From outside only the top floor can be entered. (11, 1) is a common room, so a fight has to
    // be won before the marker can go on, and the hidden room (10, 2) lies diagonally below it.
    ClickRoom(11, 1);
    w.Play(1.3);
    ASSERT_TRUE(WinBattle());
    w.Play(0.5);
    const std::string expected = TitleOfEvent(map()->adventureIds.back());
    ClickRoom(10, 2);  // ABC's hidden room, an adventure
    w.Play(1.3);
    ASSERT_TRUE(Shown("AdventureInBack"));
    w.Step();
    EXPECT_EQ(StatusBar(), nullptr) << "the view shows the run's values itself";
    auto* room = Find("AdventureInBack")->GetComponent<AdventureRoom>();
    EXPECT_EQ(room->adventureName->text, expected);
    EXPECT_EQ(map()->CurrentAdventureIndex, 7) << "the cursor stepped back from the last entry";
    EXPECT_NE(room->image->sprite, nullptr);

    // The third option of every event is the safe one; it pays once.
    auto& data = GameDataMgr::GetInstance();
    const int money = data.GetMoney(), health = data.GetInitialHp(), maxHp = data.GetMaxHp();
    ClickNamed("btnOption3");
    // Which of the three values the option changes depends on the event, so a change in one is
    // enough.
    const bool changed = data.GetMoney() != money || data.GetInitialHp() != health || data.GetMaxHp() != maxHp;
    EXPECT_TRUE(changed);
    const int after = data.GetMoney() + data.GetInitialHp() + data.GetMaxHp();
    // Neither the same option again nor another one may pay after the first choice; the sum of the
    // three values stays as it was.
    ClickNamed("btnOption3");
    ClickNamed("btnOption1");
    EXPECT_EQ(data.GetMoney() + data.GetInitialHp() + data.GetMaxHp(), after);
    LeaveView();
    EXPECT_FALSE(Shown("AdventureInBack"));
    EXPECT_TRUE(Shown("Content"));
    EXPECT_TRUE(w.RunUntil([&] { return StatusBar() != nullptr; }, 1)) << "the map's status bar is back";
    for (const auto& e : w.Errors()) ADD_FAILURE() << e;
}

TEST_F(MapRooms, AShopRoomOnTheWayOpensTheRestSiteAndTheMerchant) {
    Open("ABC", 400);
    auto& data = GameDataMgr::GetInstance();
    data.ClearPlayerData();
    // After the clearing these 14 strikes are the whole deck, which the card count after the
    // purchase relies on.
    data.AddCardToPlayer("A_001", 14);  // plain strikes end the fights on the way quickly
    w.Play(3.6);
    bool shopped = false;
    // The view that opens tells the kind of room: a battle is won, the first shop is tried out and
    // ends the walk, and another view is simply left.
    for (const auto& [f, r] : Route()) {
        SCOPED_TRACE(testing::Message() << "room " << f << " " << r);
        ClickRoom(f, r);
        w.Play(1.3);
        if (Shown("RoomInBack")) {
            ASSERT_TRUE(WinBattle());
        } else if (Shown("ShoreInBack")) {
            w.Step();
            EXPECT_EQ(StatusBar(), nullptr) << "the view shows the run's values itself";
            // Leaves 40 points to heal and a known sum to spend, whatever the fights on the way
            // brought. The rest option costs 30, so 300 becomes 270.
            data.SetInitialHp(data.GetMaxHp() - 40);
            data.SetMoney(300);
            ClickNamed("RestBtn");
            // The panel is not there in the frame of the click, so the test waits for it, up to
            // two seconds.
            ASSERT_TRUE(w.RunUntil([] { return UIManager::GetInstance().GetPanel<RestPanel>("RestPanel") != nullptr; }, 2));
            w.Step(2);
            ClickNamed("SomeHpBtn");
            EXPECT_EQ(data.GetMoney(), 270);
            ClickNamed("ReturnBtn");
            w.Step();
            ClickNamed("StoreBtn");
            ASSERT_TRUE(w.RunUntil([] { return UIManager::GetInstance().GetPanel<MerchantPanel>("MerchantPanel") != nullptr; }, 2));
            w.Step(2);
            auto* merchant = UIManager::GetInstance().GetPanel<MerchantPanel>("MerchantPanel");
            const auto offers = merchant->CardContent->GetComponentsInChildren<BaseCard>();
            // The ring also names the cards of the tiers still to come; their offers are left off the shelf.
            size_t loadable = 0;
            for (const StoreCardInfo& offer : MerchantPanel::storeCards)
                loadable += !engine::Resources::Locate(offer.cardName, engine::AssetKind::Template).empty();
            ASSERT_EQ(MerchantPanel::storeCards.size(), 10u);
            ASSERT_EQ(offers.size(), loadable);
            ASSERT_GT(offers.size(), 0u);
            // Name and price are kept before buying, so the checks do not depend on the offer
            // still being on the shelf.
            const std::string path = offers[0]->gameObject()->name;
            const int price = offers[0]->price;
            ClickAt(CentreOf(offers[0]->gameObject()));
            ClickNamed("BuyBtn");
            EXPECT_EQ(data.GetMoney(), 270 - price);
            // Buying another strike makes 14 + 1 = 15; a different card was not in the deck and
            // counts 1.
            EXPECT_EQ(*data.GetCardDic().Find(path), path == data.prefix + "A_001" ? 15 : 1);
            ClickNamed("CloseBtn");
            w.Step();
            LeaveView();
            shopped = true;
            break;
        } else {
            LeaveView();
        }
        w.Play(0.3);
    }
    // Without this check a route with no shop would pass with nothing tested.
    EXPECT_TRUE(shopped) << "the route passed no shop room";
    EXPECT_TRUE(Shown("Content"));
    for (const auto& e : w.Errors())
        if (e.rfind("无法加载卡牌: ", 0) != 0) ADD_FAILURE() << e;
}

}  // namespace
