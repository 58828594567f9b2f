#pragma once
// The map scene's views that a room click and a room's exit show and hide, found by name among all
// scene objects, active or not, the first time they are needed.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class PlayerMoveInMap;

struct MapViewRefs {
    engine::Ref<engine::GameObject> room;       // "RoomInBack", the battle
    engine::Ref<engine::GameObject> shore;      // "ShoreInBack", the shop and rest site
    engine::Ref<engine::GameObject> adventure;  // "AdventureInBack"
    engine::Ref<engine::GameObject> map;        // "Content"
    engine::Ref<engine::GameObject> player;     // "Player", the map's marker
    engine::Ref<PlayerMoveInMap> playerMove;
    engine::Ref<engine::GameObject> mapButtom;  // "MapButtom"
    engine::Ref<engine::GameObject> mapTop;     // "MapTop"

    // Looks up each reference not yet set.
    void GetRoomAndMap();
    // Hides or shows the map and its border pieces (the marker stays; a room's view covers it).
    void SetMapShown(bool shown);
};
