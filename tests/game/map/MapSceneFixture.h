#pragma once
// The map scene on the game's own assets with a seed name, driven through the pointer: rooms found
// by cell, scrolled into view, clicked; battles played by the scripted player and left through the
// end-of-battle panel's continue button.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/battle/Main.h"
#include "game/battle/TimeManager.h"
#include "game/framework/EventCenterMgr.h"
#include "game/framework/UIManager.h"
#include "game/menus/PlayerStatusBar.h"
#include "game/map/MapManager.h"
#include "game/map/PlayerMoveInMap.h"
#include "game/rundata/GameDataMgr.h"
#include "game/rundata/NewRun.h"
#include "support/HeadlessWorld.h"
#include "tests/game/GameServices.h"
#include "tests/game/battle/ScriptedPlayer.h"

class MapSceneTest : public ::testing::Test {
protected:
    testing_support::HeadlessWorld w;

    // The run begins before the scene, with health enough for the scripted player to walk a map.
    void Open(const std::string& seedName, int health = 80) {
        engine::Resources::SetRoot(TICKDECK_ASSET_DIR);
        engine::Random::InitState(15);
        BeginNewRun();
        GameDataMgr::GetInstance().SetMaxHp(health);
        GameDataMgr::GetInstance().SetInitialHp(health);
        MapManager::runSeedName = seedName;
        w.LoadScene("Map");
        w.Step(1);
        auto& events = EventCenterMgr::GetInstance();
        events.AddEventListener("进入战斗", &owner_, "count-battles", [this] { ++battles; });
        events.AddEventListener("退出战斗", &owner_, "count-exits", [this] { ++exits; });
        events.AddEventListener("怪物消失完毕", &owner_, "fight-over", [this] { fightOver = true; });
    }
    MapSceneTest() { game_test::ResetServices(); }
    ~MapSceneTest() override {
        MapManager::runSeedName.clear();
        EventCenterMgr::GetInstance().RemoveEventListeners(&owner_);
        game_test::ResetServices();
    }

    MapManager* map() { return MapManager::Instance(); }
    PlayerMoveInMap* marker() { return PlayerMoveInMap::Instance(); }
    engine::GameObject* Room(int floor, int room) { return (*map()->RoomInGame[size_t(floor)])[size_t(room)].object.get(); }
    PlayerStatusBar* StatusBar() { return UIManager::GetInstance().GetPanel<PlayerStatusBar>("PlayerStatusBar"); }
    engine::GameObject* Find(const char* name) { return engine::GameObject::FindIncludingInactive(name); }
    bool Shown(const char* name) {
        engine::GameObject* go = Find(name);
        return go && go->activeInHierarchy();
    }

    static engine::Vector2 CentreOf(engine::GameObject* go) {
        engine::Vector3 c[4];
        static_cast<engine::RectTransform*>(go->transform())->GetWorldCorners(c);
        return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
    }
    void ClickAt(engine::Vector2 p) {
        engine::Input::QueuePointer(p);
        w.Step();
        engine::Input::QueueKey(engine::KeyCode::Mouse0, true);
        w.Step();
        engine::Input::QueueKey(engine::KeyCode::Mouse0, false);
        w.Step();
    }
    // Scrolls the map so the room stands in the middle of the screen, then clicks its picture.
    void ClickRoom(int floor, int room) {
        engine::GameObject* target = Room(floor, room);
        ASSERT_NE(target, nullptr) << floor << " " << room;
        const float y = target->transform()->localPosition().y;
        map()->scrollRect->SetVerticalNormalizedPosition(std::clamp((y - 540.0f) / (2340.0f - 1080.0f), 0.0f, 1.0f));
        w.Step();
        ClickAt(CentreOf(target->transform()->Find("Image")->gameObject()));
    }
    // Plays the battle now open to its end and leaves through the continue button; false if it did not end.
    bool WinBattle() {
        fightOver = false;
        Main* main = w.world().FindObjectOfType<Main>();
        const bool ended = w.RunUntil(
            [&] {
                battle_script::PlanAndConfirm(main);
                return fightOver;
            },
            1500);
        if (!ended) {
            const auto& log = w.log();
            for (size_t i = log.size() > 40 ? log.size() - 40 : 0; i < log.size(); ++i) ADD_FAILURE() << log[i].text;
            return false;
        }
        return ClickContinue();
    }
    bool ClickContinue() {
        if (!w.RunUntil([&] { return engine::GameObject::Find("btnContinue") != nullptr; }, 5)) return false;
        w.Play(0.6);  // the panel's entrance settles
        ClickAt(CentreOf(engine::GameObject::Find("btnContinue")));
        w.Step(2);
        return true;
    }
    // A route of ordinary moves from a room of the top floor to the final room, as cells.
    std::vector<std::pair<int, int>> Route() {
        const MapLayout& m = *map()->layout();
        std::vector<std::pair<int, int>> path;
        std::function<bool(int, int)> walk = [&](int f, int r) {
            path.emplace_back(f, r);
            if (f == 0) return true;
            for (int q = f; q >= 0; --q)
                for (int w2 = 0; w2 < MapLayout::kRooms; ++w2)
                    if (m.Move(f, r, q, w2) && walk(q, w2)) return true;
            path.pop_back();
            return false;
        };
        for (int r = 0; r < MapLayout::kRooms; ++r)
            if (m.cell(m.top() - 1, r).placed && walk(m.top() - 1, r)) break;
        return path;
    }

    int battles = 0;
    int exits = 0;
    bool fightOver = false;

private:
    int owner_ = 0;
};
