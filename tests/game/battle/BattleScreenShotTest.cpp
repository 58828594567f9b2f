// The battle screen after the first deal, drawn offscreen by the SDL front end into a PNG (kept in the
// temporary folder as "tickdeck-battle-screen.png", to be looked at), and against every hard and boss monster.
#include <filesystem>

#include "engine/render/RenderList.h"
#include "engine/render/RenderListBuilder.h"
#include "game/battle/BattleFixture.h"
#include "game/battle/BattleHarness.h"
#include "game/combatants/Monster.h"
#include "platform/sdl/Offscreen.h"

namespace {

TEST(BattleScreenShot, TheFirstDealAgainstACommonGroupRendersWithoutErrors) {
    game_test::ResetServices();
    engine::Random::InitState(11);
    testing_support::HeadlessWorld w;
    w.LoadScene("BattleHarness");
    w.Step(1);
    auto* harness = engine::GameObject::Find("BattleHarness")->GetComponent<BattleHarness>();
    ASSERT_NE(harness, nullptr);
    harness->OpenBattle(1);
    w.Play(1.5);  // the deal, the spread and the monster's queue
    ASSERT_TRUE(TimeManager::Instance->planCard);
    ASSERT_NE(engine::GameObject::FindWithTag("Enemy"), nullptr);
    EXPECT_EQ(engine::GameObject::FindWithTag("Enemy")->name, "M_N_1");

    engine::RenderList list;
    engine::BuildRenderList(list);
    EXPECT_GT(list.commands.size(), 50u);
    platform::sdl::OffscreenCanvas canvas(1920, 1080);
    ASSERT_TRUE(canvas.ok());
    canvas.Draw(list);
    const auto file = std::filesystem::temp_directory_path() / "tickdeck-battle-screen.png";
    ASSERT_TRUE(canvas.SavePng(file.string()));
    EXPECT_GT(std::filesystem::file_size(file), 10000u);
    for (const auto& e : w.Errors()) ADD_FAILURE() << e;
    for (const auto& warning : w.Lines(engine::LogType::Warning)) ADD_FAILURE() << "warning: " << warning;
    game_test::ResetServices();
}

// The first deal against every hard encounter and boss: their portraits, queues and card faces draw
// without an error or a warning ("tickdeck-battle-<monster>.png" in the temporary folder).
TEST(BattleScreenShot, TheFirstDealAgainstEveryHardEncounterAndBossRendersWithoutErrors) {
    using Room = BattleHarness::Room;
    struct Case {
        Room room;
        int n;
        const char* monster;
    };
    for (const Case c : {Case{Room::Hard, 0, "M_H_1"}, Case{Room::Hard, 1, "M_H_3"}, Case{Room::Hard, 2, "M_H_4"},
                         Case{Room::Hard, 3, "M_H_M1"}, Case{Room::Boss, 0, "M_B_1"}, Case{Room::Boss, 1, "M_B_2"}}) {
        SCOPED_TRACE(c.monster);
        game_test::ResetServices();
        engine::Random::InitState(11);
        {
            testing_support::HeadlessWorld w;
            w.LoadScene("BattleHarness");
            w.Step(1);
            auto* harness = engine::GameObject::Find("BattleHarness")->GetComponent<BattleHarness>();
            ASSERT_NE(harness, nullptr);
            harness->OpenEncounter(c.room, c.n);
            w.Play(1.5);
            ASSERT_TRUE(TimeManager::Instance->planCard);
            engine::GameObject* enemy = engine::GameObject::FindWithTag("Enemy");
            ASSERT_NE(enemy, nullptr);
            EXPECT_EQ(enemy->name, c.monster);
            EXPECT_FALSE(enemy->GetComponent<Monster>()->ownedCard.empty());

            engine::RenderList list;
            engine::BuildRenderList(list);
            platform::sdl::OffscreenCanvas canvas(1920, 1080);
            ASSERT_TRUE(canvas.ok());
            canvas.Draw(list);
            const auto file = std::filesystem::temp_directory_path() / (std::string("tickdeck-battle-") + c.monster + ".png");
            ASSERT_TRUE(canvas.SavePng(file.string()));
            for (const auto& e : w.Errors()) ADD_FAILURE() << e;
            for (const auto& warning : w.Lines(engine::LogType::Warning)) ADD_FAILURE() << "warning: " << warning;
        }
        game_test::ResetServices();
    }
}

}  // namespace
