/*
 * Takes a click on a map room through to the opening of that room's view. MapToRoom reads the
 * clicked room's name, lets the marker decide whether it can be reached, sets the room up and
 * starts the fade; after the delay GoToRoom swaps the map for the view. Both halves choose the
 * view from roomName, which has to stay unchanged between them.
 */
#include "game/map/ButtonRoom.h"

#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "game/framework/EventCenterMgr.h"
#include "game/framework/EventNames.h"
#include "game/map/HidePanelSlowly.h"
#include "game/map/PlayerMoveInMap.h"
#include "game/map/RoomBase.h"

REGISTER_COMPONENT(ButtonRoom)

void ButtonRoom::Awake() {
    if (auto* button = GetComponent<engine::Button>()) button->onClick.AddListener([this] { OnAllClick(); });
}

void ButtonRoom::OnAllClick() { MapToRoom(); }

void ButtonRoom::MapToRoom() {
    GetRoomAndMap();
    GetRoomName();
    SendInfoToPlayerMoveInMap();
    // A refused room stops here, before any event is sent or any set-up is done.
    if (!isReach) return;
    if (PlayerMoveInMap* marker = playerMove.get())
        EventCenterMgr::GetInstance().EventTrigger<std::pair<std::string, int>>(
            EventName::RoomEntered, {roomName, marker->maxTopConut - marker->NowFloor()});
    if (auto* kind = GetComponent<RoomBase>()) kind->GetInRoom();
    // The adventure view has a room of its own: it draws the next event before the view opens.
    if (OpensAdventure())
        if (auto* view = adventure ? adventure->GetComponent<RoomBase>() : nullptr) view->GetInRoom();
    if (HidePanelSlowly* cover = HidePanelSlowly::Instance()) cover->OpenPanel();
    StartCoroutine(OpenAfterFade());
}

bool ButtonRoom::OpensAdventure() const {
    // "Shore" wins when a name holds both words, matching the order of the tests in GoToRoom.
    return roomName.find("Shore") == std::string::npos && roomName.find("Adventure") != std::string::npos;
}

void ButtonRoom::GetRoomName() {
    engine::EventSystem* events = engine::EventSystem::current();
    // The name comes from the object the event system has selected, not from this component's own
    // object; with nothing selected it is empty.
    PauseRoom = events ? events->currentSelectedGameObject() : nullptr;
    roomName = PauseRoom ? PauseRoom->name : std::string();
}

void ButtonRoom::SendInfoToPlayerMoveInMap() {
    PlayerMoveInMap* marker = playerMove.get();
    if (!marker) {
        isReach = false;
        return;
    }
    // The marker must know the room's name before it is asked whether the room can be reached.
    marker->UpdateRoomInfo(roomName);
    isReach = marker->CheckReach();
}

engine::Routine ButtonRoom::OpenAfterFade() {
    co_await engine::WaitForSeconds{kOpenDelay};
    GoToRoom();
}

void ButtonRoom::GoToRoom() {
    SetMapShown(false);
    if (roomName.find("Shore") != std::string::npos) {
        if (engine::GameObject* view = shore.get()) view->SetActive(true);
    } else if (OpensAdventure()) {
        if (engine::GameObject* view = adventure.get()) view->SetActive(true);
    } else {
        if (engine::GameObject* view = room.get()) view->SetActive(true);
        // Sent after the view is switched on, so that listeners find it active.
        EventCenterMgr::GetInstance().EventTrigger(EventName::EnterBattle);
    }
    // The marker's current room changes only now, when the view opens, not at the click.
    if (engine::GameObject* clicked = PauseRoom.get())
        if (PlayerMoveInMap* marker = playerMove.get()) marker->nowPlayerInRoom = clicked;
}
