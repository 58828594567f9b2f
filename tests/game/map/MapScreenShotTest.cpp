// Pictures of the map scene drawn offscreen by the SDL front end into PNGs in the temporary folder
// ("tickdeck-map-*.png"), to be looked at: ABC's map at its entrance, the battle a top room opens,
// the map again with the marker on that room, the foot of the map, a shop, the episode panel (key N)
// and the closing text.
#include <filesystem>

#include "engine/core/SceneManager.h"
#include "engine/render/RenderList.h"
#include "engine/render/RenderListBuilder.h"
#include "game/map/MapSceneFixture.h"
#include "game/map/PanelShowController.h"
#include "platform/sdl/Offscreen.h"

namespace {

class MapScreenShot : public MapSceneTest {
protected:
    void Shoot(const char* name) {
        engine::RenderList list;
        engine::BuildRenderList(list);
        platform::sdl::OffscreenCanvas canvas(1920, 1080);
        ASSERT_TRUE(canvas.ok());
        canvas.Draw(list);
        const auto file = std::filesystem::temp_directory_path() / (std::string("tickdeck-map-") + name + ".png");
        ASSERT_TRUE(canvas.SavePng(file.string()));
        EXPECT_GT(std::filesystem::file_size(file), 10000u) << name;
    }
};

TEST_F(MapScreenShot, ABCFromTheEntranceToTheClosingTextRendersWithoutErrors) {
    Open("ABC", 400);
    w.Play(3.6);
    Shoot("abc");
    ClickRoom(11, 1);
    w.Play(2.0);
    Shoot("battle");
    ASSERT_TRUE(WinBattle());
    w.Play(0.5);
    Shoot("after-battle");
    map()->scrollRect->SetVerticalNormalizedPosition(0);
    w.Step(2);
    Shoot("foot");
    Find("ShoreInBack")->SetActive(true);
    w.Step(1);
    Shoot("shop");
    Find("ShoreInBack")->SetActive(false);
    engine::Input::QueueKey(engine::KeyCode::N, true);
    w.Step();
    engine::Input::QueueKey(engine::KeyCode::N, false);
    w.Step(3);
    Shoot("episodes");
    map()->isCommonOrHard = 2;
    EventCenterMgr::GetInstance().EventTrigger("退出房间");
    ASSERT_TRUE(w.RunUntil([] { return engine::SceneManager::GetActiveScene().name == "GameOver"; }, 2));
    w.Play(4);
    Shoot("closing");
    EXPECT_EQ(UIManager::GetInstance().GetPanel<EpisodesInGamePanel>("Episodes In Game"), nullptr) << "it went with the map";
    for (const auto& e : w.Errors()) ADD_FAILURE() << e;
    for (const auto& warning : w.Lines(engine::LogType::Warning)) ADD_FAILURE() << "warning: " << warning;
}

}  // namespace
