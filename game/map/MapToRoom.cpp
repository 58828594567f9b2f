/*
 * Closes the room, shop and adventure views and brings back the map, its marker and the status
 * bar, then raises ExitBattle once the views have been switched. Exit buttons and the ExitRoom
 * event both end up in ExitRoom, which looks up the view references before it uses them. If the
 * encounter data says the room was the boss's, EndRun is started alongside and leads to the
 * closing scene.
 */
#include "game/map/MapToRoom.h"

#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/framework/EventCenterMgr.h"
#include "game/framework/EventNames.h"
#include "game/framework/UIManager.h"
#include "game/map/HidePanelSlowly.h"
#include "game/map/MapManager.h"
#include "game/menus/PlayerStatusBar.h"

REGISTER_COMPONENT(MapToRoom, FIELD(exitButtons))

namespace {
constexpr const char* kStatusBar = "PlayerStatusBar";
constexpr int kBossRoom = 2;
}  // namespace

void MapToRoom::Awake() {
    for (auto& button : exitButtons)
        if (engine::Button* b = button.get()) b->onClick.AddListener([this] { OnExitRoomClick(); });
    EventCenterMgr::GetInstance().AddEventListener(EventName::ExitRoom, this, &MapToRoom::ExitRoom);
}

void MapToRoom::OnDestroy() { EventCenterMgr::GetInstance().RemoveEventListener(EventName::ExitRoom, this, &MapToRoom::ExitRoom); }

void MapToRoom::OnExitRoomClick() {
    engine::Debug::Log("Exit Room");
    ExitRoom();
}

void MapToRoom::ExitRoom() {
    GetRoomAndMap();
    const MapManager* manager = MapManager::Instance();
    // This only starts the routine: the lines below still run after a boss, so ExitBattle is
    // raised then too.
    if (manager && manager->isCommonOrHard == kBossRoom) StartCoroutine(EndRun());
    for (auto* view : {&room, &shore, &adventure})
        if (engine::GameObject* go = view->get()) go->SetActive(false);
    SetMapShown(true);
    if (engine::GameObject* marker = player.get()) marker->SetActive(true);
    UIManager::GetInstance().ShowPanel<PlayerStatusBar>(kStatusBar, E_UI_Layer::Mid);
    EventCenterMgr::GetInstance().EventTrigger(EventName::ExitBattle);
}

engine::Routine MapToRoom::EndRun() {
    UIManager::GetInstance().HidePanel(kStatusBar);
    if (HidePanelSlowly* cover = HidePanelSlowly::Instance()) co_await cover->GameOver();
    // ExitRoom shows the bar again after starting this routine, so it is hidden a second time
    // before the scene changes.
    UIManager::GetInstance().HidePanel(kStatusBar);
    engine::SceneManager::LoadScene("GameOver");
}
