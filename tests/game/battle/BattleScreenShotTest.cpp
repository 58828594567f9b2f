// The battle screen after the first deal, drawn offscreen by the SDL front end into a PNG (kept in the
// temporary folder as "tickdeck-battle-screen.png", and "tickdeck-battle-<monster>.png" for the hard
// and boss monsters, to be looked at).
#include <filesystem>
#include <functional>
#include <string>

#include "engine/render/RenderList.h"
#include "engine/render/RenderListBuilder.h"
#include "game/battle/BattleFixture.h"
#include "game/battle/BattleHarness.h"
#include "game/combatants/Monster.h"
#include "platform/sdl/Offscreen.h"

namespace {

// Opens a battle in the harness scene, lets the deal and the monster's queue settle, draws the frame
// into the temporary folder's `file` and checks that the monster fought is `monster`.
void DrawFirstDeal(const std::function<void(BattleHarness&)>& open, const std::string& monster, const std::string& file) {
    game_test::ResetServices();
    engine::Random::InitState(11);
    {
        testing_support::HeadlessWorld w;
        w.LoadScene("BattleHarness");
        w.Step(1);
        auto* harness = engine::GameObject::Find("BattleHarness")->GetComponent<BattleHarness>();
        ASSERT_NE(harness, nullptr);
        open(*harness);
        w.Play(1.5);  // the deal, the spread and the monster's queue
        ASSERT_TRUE(TimeManager::Instance->planCard);
        engine::GameObject* enemy = engine::GameObject::FindWithTag("Enemy");
        ASSERT_NE(enemy, nullptr);
        EXPECT_EQ(enemy->name, monster);
        EXPECT_FALSE(enemy->GetComponent<Monster>()->ownedCard.empty());

        engine::RenderList list;
        engine::BuildRenderList(list);
        EXPECT_GT(list.commands.size(), 50u);
        platform::sdl::OffscreenCanvas canvas(1920, 1080);
        ASSERT_TRUE(canvas.ok());
        canvas.Draw(list);
        const auto path = std::filesystem::temp_directory_path() / file;
        ASSERT_TRUE(canvas.SavePng(path.string()));
        EXPECT_GT(std::filesystem::file_size(path), 10000u);
        for (const auto& e : w.Errors()) ADD_FAILURE() << e;
        for (const auto& warning : w.Lines(engine::LogType::Warning)) ADD_FAILURE() << "warning: " << warning;
    }
    game_test::ResetServices();
}

TEST(BattleScreenShot, TheFirstDealAgainstACommonGroupRendersWithoutErrors) {
    DrawFirstDeal([](BattleHarness& h) { h.OpenBattle(1); }, "M_N_1", "tickdeck-battle-screen.png");
}

// Their portraits, queues and card faces draw without an error or a warning.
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
        DrawFirstDeal([&](BattleHarness& h) { h.OpenEncounter(c.room, c.n); }, c.monster,
                      std::string("tickdeck-battle-") + c.monster + ".png");
    }
}

}  // namespace
