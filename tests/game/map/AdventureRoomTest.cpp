// Adventure events in the room harness scene, entered and chosen through its buttons: the order of
// the events, the errors of a missing view or run data, an event paying once a visit, options the run
// cannot pay for, the gambles' odds, and the nine authored events themselves.
#include <set>

#include "engine/core/Random.h"
#include "engine/resources/Resources.h"
#include "support/AssetRoot.h"
#include "game/map/AdventureData.h"
#include "game/map/AdventureEventChangeValue.h"
#include "game/map/AdventureRoom.h"
#include "game/map/MapAdventureData.h"
#include "game/menus/DeleteCardsPanel.h"
#include "tests/game/menus/ShopFixture.h"

namespace {

// Drives the room through the harness scene's buttons, while the run's event order and cursor are
// set directly on the current map data. Money and health come from the shop fixture.
class Adventures : public ShopTest {
protected:
    Adventures() {
        w.LoadScene("RoomHarness");
        // The lookup includes inactive objects, so the room is found even while it is hidden.
        room = engine::GameObject::FindIncludingInactive("AdventureInBack")->GetComponent<AdventureRoom>();
    }
    // Dereferences the current pointer on every call, so it must not be used while a test has set
    // that pointer to null.
    MapAdventureData& run() { return *MapAdventureData::Current; }
    // Into the next adventure room from the stand-in map, as a player does.
    std::string Enter() {
        Click("AdventureRoomBtn");
        return room->adventureName->text;
    }
    void Leave() { Click("ExitBtn"); }
    bool OptionOpen(int option) { return Interactable("btnOption" + std::to_string(option)); }
    // Reads the title from the event's own template, so expected values follow the authored data.
    // The path is built with a fixed "00" prefix, so event has to be a single digit. The title is
    // copied out before the temporary object is destroyed.
    static std::string TitleOf(int event) {
        auto tpl = engine::Resources::Load<engine::Template>("Prefabs/Adventure/Adventure_00" + std::to_string(event));
        engine::GameObject* made = engine::Instantiate(tpl);
        const std::string title = made->GetComponent<AdventureData>()->adventureName;
        engine::Destroy(made);
        return title;
    }

    AdventureRoom* room = nullptr;
};

TEST_F(Adventures, EventsComeInTheReverseOrderOfTheRunsListAndTheTenthIsTheFirstAgain) {
    run().adventureIds = {"004", "009", "001", "002", "003", "005", "006", "007", "008"};
    // A cursor below zero wraps to the end of the list. The first visit therefore takes index 8,
    // "008", and each later one moves down: 7, 6, 5, then "003" at index 4. After index 0, "004",
    // the cursor wraps and the tenth visit is "008" again.
    run().CurrentAdventureIndex = -1;
    std::vector<std::string> seen;
    for (int visit = 0; visit < 10; ++visit) {
        seen.push_back(Enter());
        Leave();
    }
    const int expected[] = {8, 7, 6, 5, 3, 2, 1, 9, 4, 8};
    for (int visit = 0; visit < 10; ++visit) EXPECT_EQ(seen[visit], TitleOf(expected[visit])) << "visit " << visit + 1;
    EXPECT_EQ(std::set<std::string>(seen.begin(), seen.begin() + 9).size(), 9u) << "all nine before a repeat";
    EXPECT_TRUE(w.Errors().empty());
}

TEST_F(Adventures, MissingRunDataOrViewPartsAreLoggedAndChangeNothing) {
    struct Case {
        const char* what;
        std::function<void(MapAdventureData&, AdventureRoom&)> breakIt;
        const char* error;
        bool steps;  // the cursor still moves
    };
    // The flag shows how far each case gets. The room reads the id at the cursor, 4, and then
    // moves it to 3. Faults found before that, such as a missing map, an empty list or unassigned
    // view parts, leave it at 4; a bad id or missing event data is found afterwards. Ids count
    // from one, so clearing slot 2 breaks id 3.
    const Case cases[] = {
        {"no map", [](MapAdventureData&, AdventureRoom&) { MapAdventureData::Current = nullptr; }, "MapManager.Instance is null!", false},
        {"an empty order", [](MapAdventureData& m, AdventureRoom&) { m.adventureIds.clear(); }, "AdventureIds list is null or empty!", false},
        {"an entry that is no number", [](MapAdventureData& m, AdventureRoom&) { m.adventureIds[4] = "x1"; }, "Failed to parse adventure ID: x1", true},
        {"no events", [](MapAdventureData& m, AdventureRoom&) { m.adventureData.clear(); }, "MapManager.adventureData is null!", true},
        {"an event that does not exist", [](MapAdventureData& m, AdventureRoom&) { m.adventureIds[4] = "12"; }, "AdventureData at index 12 is null!", true},
        {"an empty slot", [](MapAdventureData& m, AdventureRoom&) { m.adventureData[2] = nullptr; m.adventureIds[4] = "3"; },
         "AdventureData at index 3 is null!", true},
        {"no title label", [](MapAdventureData&, AdventureRoom& r) { r.adventureName = nullptr; }, "UI Text/Image components are not assigned in Inspector!", false},
        {"no second option", [](MapAdventureData&, AdventureRoom& r) { r.btnOption2 = nullptr; }, "Option buttons are not assigned in Inspector!", false},
    };
    MapAdventureData* const map = MapAdventureData::Current;
    // A full copy, because the cases clear lists and null entries in the shared map data. Each
    // round puts back the data, the current pointer and both view fields before breaking something
    // new.
    const MapAdventureData saved = *map;
    const auto title = room->adventureName;
    const auto second = room->btnOption2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        *map = saved;
        MapAdventureData::Current = map;
        room->adventureName = title;
        room->btnOption2 = second;
        map->adventureIds = {"001", "002", "003", "004", "005", "006", "007", "008", "009"};
        map->CurrentAdventureIndex = 4;
        // Read through the saved title pointer, since one case nulls the room's own field and the
        // label must still be readable afterwards.
        const std::string before = title->text;
        c.breakIt(*map, *room);
        w.ClearLog();
        room->GetInRoom();
        EXPECT_TRUE(w.Logged(c.error));
        EXPECT_EQ(title->text, before) << "the view keeps what it showed";
        EXPECT_EQ(map->CurrentAdventureIndex, c.steps ? 3 : 4);
    }
    // The last case leaves a button unassigned, and the loop only repairs at the start of a round,
    // so the final repair is made here.
    MapAdventureData::Current = map;
    room->adventureName = title;
    room->btnOption2 = second;
}

}  // namespace

namespace {

// The event of that number comes up at the next adventure room.
void Next(MapAdventureData& run, int event) {
    // With a single id in the list the cursor always wraps back to it, so every following visit
    // brings up the same event until this is called again.
    run.adventureIds = {"00" + std::to_string(event)};
    run.CurrentAdventureIndex = -1;
}

TEST_F(Adventures, AnEventPaysOnceAVisitAndTheNextVisitOffersItAgain) {
    // Half of the maximum of 80, so the spring's healing later in the test lands exactly on full
    // health.
    data().SetInitialHp(40);
    Next(run(), 1);  // the hot spring
    Enter();
    ASSERT_EQ(room->adventureName->text, "山间温泉");
    for (int option = 1; option <= 3; ++option) EXPECT_TRUE(OptionOpen(option));
    Click("btnOption3");  // 35 money
    // The run starts with 100 money, and the option adds 35.
    EXPECT_EQ(data().GetMoney(), 135);
    for (int option = 1; option <= 3; ++option) EXPECT_FALSE(OptionOpen(option)) << "spent: " << option;
    // The other two options are clicked as well: one choice spends the whole event, not just its
    // own button.
    for (const char* again : {"btnOption3", "btnOption1", "btnOption2"}) Click(again);
    EXPECT_EQ(data().GetMoney(), 135);
    EXPECT_EQ(data().GetInitialHp(), 40);
    EXPECT_TRUE(Interactable("ExitBtn")) << "the way out stays";
    Leave();

    Enter();  // the same event again, a new visit
    EXPECT_TRUE(OptionOpen(1));
    Click("btnOption1");  // half of 80 and 10 money
    EXPECT_EQ(data().GetInitialHp(), 80);
    // The earlier 135 plus 10. The first visit's gain stays, and only the spent state is cleared
    // by entering again.
    EXPECT_EQ(data().GetMoney(), 145);
}

TEST_F(Adventures, AnOptionTheRunCannotPayForIsGreyed) {
    struct Case {
        const char* what;
        int event, option, money, health;
        bool open;
    };
    // Money may be used up completely, so 60 covers a stake of 60. Health may not: three pulls
    // cost 12, which is refused at 12 and allowed at 13, where 1 is left. Lowering the maximum by
    // 10 also takes 10 health, so it is refused at 10 health.
    const Case cases[] = {
        {"the big stake with 59", 2, 1, 59, 80, false},
        {"the big stake with 60", 2, 1, 60, 80, true},
        {"the small stake with 20", 2, 2, 20, 80, true},
        {"three pulls on the pipe at 12 health", 3, 2, 100, 12, false},
        {"three pulls at 13", 3, 2, 100, 13, true},
        {"selling 10 of the maximum at 10 health", 5, 1, 100, 10, false},
        {"a free option at 1 health", 3, 3, 0, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        data().SetMoney(c.money);
        data().SetInitialHp(c.health);
        Next(run(), c.event);
        Enter();
        EXPECT_EQ(OptionOpen(c.option), c.open);
        // Clicked even when greyed, to show that a closed option changes nothing. For open options
        // only the button state is checked, as some of them are gambles with no fixed result.
        Click("btnOption" + std::to_string(c.option));
        if (!c.open) {
            EXPECT_EQ(data().GetMoney(), c.money);
            EXPECT_EQ(data().GetInitialHp(), c.health);
        }
        Leave();
    }
}

TEST_F(Adventures, TheShrineOpensOneFreeRemovalAndCannotBeVisitedTwice) {
    Next(run(), 4);
    Enter();
    Click("btnOption1");
    // The panel does not appear within the click itself, so the test waits for it with a limit
    // instead of looking once.
    ASSERT_TRUE(w.RunUntil([&] { return ui().GetPanel<DeleteCardsPanelOther>("DeleteCardsPanelOther") != nullptr; }, 2));
    w.Step(2);
    BaseCard* strike = CardsUnder(Named("DeletContent")).front();
    // The name is copied before the card is chosen, because removal may end the object it belongs
    // to.
    const std::string path = strike->gameObject()->name;
    Click(strike->gameObject());
    Click("SureDeletBtn");
    w.Step();
    EXPECT_EQ(Copies(path), 4);
    EXPECT_EQ(ui().GetPanel<DeleteCardsPanelOther>("DeleteCardsPanelOther"), nullptr);
    Click("btnOption1");
    // Gives a wrongly opened panel time to appear. Checked straight after the click, the null
    // would prove nothing.
    w.Play(0.5);
    EXPECT_EQ(ui().GetPanel<DeleteCardsPanelOther>("DeleteCardsPanelOther"), nullptr) << "spent for this visit";
}

// ------------------------------------------------------------------------ the operations themselves

using AdventureOperations = ShopTest;

TEST_F(AdventureOperations, AHotSpringOfTwentyAt81And10Gives20MoneyAndHealth50) {
    // An odd maximum shows the rounding: half of 81 is taken as 40, so health goes from 10 to 50.
    // Money goes from 100 to 120.
    data().SetMaxHp(81);
    data().SetInitialHp(10);
    AdventureEventChangeValue::TakeHotSpring(20);
    EXPECT_EQ(data().GetMoney(), 120);
    EXPECT_EQ(data().GetInitialHp(), 50);
    EXPECT_TRUE(w.Logged("Add Money: 20"));
}

TEST_F(AdventureOperations, EachActionNameReachesItsOwnChangeOfTheRun) {
    struct Case {
        const char* action;
        int maxHp, health, money, level;  // from 80 / 60 / 100 / level 1
    };
    // Several rows sit on a limit. Adding 100 health stops at the maximum of 80, and reducing by
    // 500 stops at 0 for both health and money. Changing the maximum by an amount moves health by
    // the same amount, while setting it leaves health at 60. The spring heals 40 from 60 and is
    // cut to 80. At 100 the gambles are certain: win or lose never pays, smoke always does.
    const Case cases[] = {
        {R"({ "SetMaxHp": 90 })", 90, 60, 100, 1},
        {R"({ "SetInitialHp": 5 })", 80, 5, 100, 1},
        {R"({ "AddMaxHp": 5 })", 85, 65, 100, 1},
        {R"({ "AddInitialHp": 100 })", 80, 80, 100, 1},
        {R"({ "ReduceMaxHp": 10 })", 70, 50, 100, 1},
        {R"({ "ReduceInitialHp": 500 })", 80, 0, 100, 1},
        {R"({ "SetMoney": 7 })", 80, 60, 7, 1},
        {R"({ "AddMoney": 5 })", 80, 60, 105, 1},
        {R"({ "ReduceMoney": 500 })", 80, 60, 0, 1},
        {R"("AddLevel")", 80, 60, 100, 2},
        {R"({ "TakeHotSpring": 3 })", 80, 80, 103, 1},
        {R"({ "ProduceWinOrLose": 100 })", 80, 60, 100, 1},
        {R"({ "TakeSmoke": 100 })", 80, 60, 200, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        // Every action writes to the same player data, so all four values are put back before each
        // row.
        data().SetMaxHp(80);
        data().SetInitialHp(60);
        data().SetMoney(100);
        data().playerdata.Level = 1;
        AdventureAction action;
        engine::FieldReader reader;
        ASSERT_TRUE(engine::FieldCodec<AdventureAction>::Read(engine::Json::parse(c.action), action, reader)) << reader.reason;
        // The 0 is the option's own argument. It has no effect on these rows because an action
        // with a written number uses that number, as "AddMoney" with 5 still adds 5.
        action.Invoke(0);
        EXPECT_EQ(data().GetMaxHp(), c.maxHp);
        EXPECT_EQ(data().GetInitialHp(), c.health);
        EXPECT_EQ(data().GetMoney(), c.money);
        EXPECT_EQ(data().GetLevel(), c.level);
    }
    EXPECT_TRUE(w.Logged("Add Money: 5"));
}

TEST_F(AdventureOperations, TheGamblesPayAtTheirStatedOdds) {
    struct Case {
        const char* what;
        void (*gamble)(float);
        // A percentage with opposite meanings: for win or lose it is the chance of getting
        // nothing, for smoke the chance of being paid. That is why 30 gives a share of 0.70 in one
        // and 0.30 in the other.
        float probability;
        int pays;
        double share;  // of draws that pay
    };
    const Case cases[] = {
        {"win or lose at 30", AdventureEventChangeValue::ProduceWinOrLose, 30, 200, 0.70},
        {"win or lose at 50", AdventureEventChangeValue::ProduceWinOrLose, 50, 200, 0.50},
        {"win or lose at 100", AdventureEventChangeValue::ProduceWinOrLose, 100, 200, 0.0},
        {"smoke at 30", AdventureEventChangeValue::TakeSmoke, 30, 100, 0.30},
        {"smoke at 80", AdventureEventChangeValue::TakeSmoke, 80, 100, 0.80},
        {"smoke at 0", AdventureEventChangeValue::TakeSmoke, 0, 100, 0.0},
    };
    constexpr int kDraws = 4000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Reseeding for every case makes each series of draws repeatable and independent of the
        // cases before it.
        engine::Random::InitState(77);
        int wins = 0;
        for (int i = 0; i < kDraws; ++i) {
            const int before = data().GetMoney();
            c.gamble(c.probability);
            const int won = data().GetMoney() - before;
            // A draw pays the full prize or nothing, and any other difference in money stops the
            // test.
            ASSERT_TRUE(won == 0 || won == c.pays) << won;
            wins += won > 0;
        }
        const double share = static_cast<double>(wins) / kDraws;
        RecordProperty(c.what, std::to_string(share));
        // At even odds the standard deviation of the share over 4000 draws is about 0.008, so 0.03
        // leaves room for chance but still catches odds that are off by a tenth.
        EXPECT_NEAR(share, c.share, 0.03);
    }
}

// ------------------------------------------------------------------------------- the nine events

// What an option's text must name for each action: its amount, its odds in tenths ("五成") and prize.
std::vector<std::string> WordsFor(const AdventureAction& action) {
    // Indexed by tenths from 0 to 10, so a gamble's argument has to lie between 0 and 100.
    static const char* const tenths[] = {"零", "一", "两", "三", "四", "五", "六", "七", "八", "九", "十"};
    const std::string op = action.OperationName();
    const int n = static_cast<int>(action.argument);
    // The text states the chance of winning while the argument is the chance of losing, so it is
    // turned round: 30 gives (100 - 30) / 10 = 7, "七成". Smoke below needs no such turn.
    if (op == "ProduceWinOrLose") return {std::string(tenths[(100 - n) / 10]) + "成", "200"};
    if (op == "TakeSmoke") return {std::string(tenths[n / 10]) + "成", "100"};
    if (op == "TakeHotSpring") return {"一半", std::to_string(n)};
    if (op == "AddLevel") return {"境界+1"};
    if (op == "ShowDeletePanel") return {"移去一张牌"};
    // The remaining operations only have to show their amount as plain digits somewhere in the
    // text.
    return {std::to_string(n)};
}

TEST_F(AdventureOperations, TheNineEventsAreWholeAndEachOptionSaysWhatItTakesAndGives) {
    std::set<std::string> titles;
    for (int event = 1; event <= 9; ++event) {
        SCOPED_TRACE(event);
        auto tpl = engine::Resources::Load<engine::Template>("Prefabs/Adventure/Adventure_00" + std::to_string(event));
        ASSERT_NE(tpl, nullptr);
        engine::GameObject* made = engine::Instantiate(tpl);
        const AdventureData* e = made->GetComponent<AdventureData>();
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->adventureIndex, event);
        // The insert fails on a title already seen, so this also checks that no two events share a
        // name.
        EXPECT_TRUE(titles.insert(e->adventureName).second) << e->adventureName;
        EXPECT_NE(e->adventureImage, nullptr);
        EXPECT_GE(e->adventureDescription.size(), 60u);
        for (int option = 1; option <= 3; ++option) {
            const std::string& text = *e->Description(option);
            SCOPED_TRACE(text);
            // An option with no actions would pass the word check below without testing anything,
            // so it is rejected first.
            ASSERT_FALSE(e->Event(option)->empty());
            for (const AdventureAction& action : *e->Event(option))
                for (const std::string& word : WordsFor(action)) EXPECT_NE(text.find(word), std::string::npos) << word;
        }
        engine::Destroy(made);
    }
    EXPECT_TRUE(w.Errors().empty());
}

TEST_F(AdventureOperations, AnActionIsReadAsOneOperationWithAnArgumentOfItsKind) {
    AssetRoot root;
    struct Case {
        const char* action;
        const char* error;  // "" when it reads
    };
    // Whether a fraction is allowed depends on the operation: odds may be 37.5, but money must be
    // whole. A bare name is valid only for an operation without an argument, and an object must
    // hold exactly one operation.
    const Case cases[] = {
        {R"({ "AddMoney": 35 })", ""},
        {R"("AddLevel")", ""},
        {R"({ "ProduceWinOrLose": 37.5 })", ""},
        {R"({ "ReduceMoney": "param" })", ""},
        {R"({ "AddMony": 35 })", "unknown operation \"AddMony\""},
        {R"({ "AddMoney": 3.5 })", "takes a whole number"},
        {R"("AddMoney")", "needs an argument"},
        {R"({ "AddLevel": 1 })", "takes no argument"},
        {R"({ "AddMoney": 1, "AddLevel": 1 })", "expected an action"},
        {R"({ "AddMoney": "lots" })", "expected a number or \"param\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        w.ClearLog();
        // Each case rewrites the same "Event" file, and a cached template would hide the new
        // content from the load.
        engine::Resources::ClearCache();
        // The action is placed as the first element of the first option in the first component,
        // which is the path the error is expected to report.
        root.Write("Event.json", std::string(R"({ "name": "Event", "components": [ { "type": "AdventureData", "adventureEvent1": [ )") +
                                     c.action + " ] } ] }");
        engine::Resources::Load<engine::Template>("Event");
        if (*c.error == 0) {
            EXPECT_TRUE(w.Errors().empty());
        } else {
            // One bad action gives one error, holding both the reason and the place in the file.
            ASSERT_EQ(w.Errors().size(), 1u);
            EXPECT_NE(w.Errors()[0].find(c.error), std::string::npos) << w.Errors()[0];
            EXPECT_NE(w.Errors()[0].find("/components/0/adventureEvent1/0"), std::string::npos) << w.Errors()[0];
        }
    }
    // "param" hands the option's own argument on.
    GameDataMgr::GetInstance().SetMoney(50);
    AdventureAction spend;
    engine::FieldReader reader;
    ASSERT_TRUE(engine::FieldCodec<AdventureAction>::Read(engine::Json::parse(R"({ "ReduceMoney": "param" })"), spend, reader));
    // The action has no number of its own, so the 30 passed in is what gets spent: 50 - 30 = 20.
    spend.Invoke(30);
    EXPECT_EQ(data().GetMoney(), 20);
    // The cost query fills in "param" the same way as Invoke, so the reported price matches what
    // was taken.
    EXPECT_EQ(spend.MoneyTaken(30), 30);
}

}  // namespace
