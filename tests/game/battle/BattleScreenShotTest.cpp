// The battle screen after the first deal, drawn offscreen by the SDL front end into a PNG (kept in the
// temporary folder as "tickdeck-battle-screen.png", to be looked at).
#include <filesystem>

#include "engine/render/RenderList.h"
#include "engine/render/RenderListBuilder.h"
#include "game/battle/BattleFixture.h"
#include "game/battle/BattleHarness.h"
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

}  // namespace
