/*
 * Opens, replaces and tears down the battle screen in answer to events, and polls the clock each
 * frame for a hand to lay out. ShowMainPanel raises drawCard on the TimeManager; Update lowers it,
 * lays out the hand and starts planning. Closing, restarting and reopening all go through
 * DropBattleScreen, so the round and the side panels end together with the screen. Room records
 * gather in dontMoveBuff between battles and are paid and cleared at the next opening.
 */
#include "game/battle/Main.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/battle/CardManager.h"
#include "game/battle/GamePanel.h"
#include "game/battle/TimeManager.h"
#include "game/cards/CardNames.h"
#include "game/combatants/Entity.h"
#include "game/framework/EventCenterMgr.h"
#include "game/framework/EventNames.h"
#include "game/framework/ResourceManager.h"
#include "game/rundata/GameDataMgr.h"

REGISTER_COMPONENT(Main, FIELD(mainCamera))

void Main::Start() {
    auto& events = EventCenterMgr::GetInstance();
    events.AddEventListener(EventName::EnterBattle, this, &Main::ShowMainPanel);
    events.AddEventListener(EventName::ExitBattle, this, &Main::CloseMainPanel);
    events.AddEventListener(EventName::RestartRound, this, &Main::ReStart);
    events.AddEventListener(EventName::ChangeRoom, this, &Main::AddOneRecordToDic);
}

void Main::OnDestroy() {
    auto& events = EventCenterMgr::GetInstance();
    // Mirrors the four registrations in Start; a pair added there needs its removal here, or the
    // event center keeps a listener for a destroyed object.
    events.RemoveEventListener(EventName::EnterBattle, this, &Main::ShowMainPanel);
    events.RemoveEventListener(EventName::ExitBattle, this, &Main::CloseMainPanel);
    events.RemoveEventListener(EventName::RestartRound, this, &Main::ReStart);
    events.RemoveEventListener(EventName::ChangeRoom, this, &Main::AddOneRecordToDic);
}

void Main::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::P)) {
        EventCenterMgr::GetInstance().EventTrigger(EventName::Enter);
        ShowMainPanel();
    }
    TimeManager* clock = TimeManager::Instance;
    if (!clock || !clock->drawCard) return;
    // A one-time request, lowered before the panel is looked up: without a panel it is dropped,
    // and planCard stays as it is.
    clock->drawCard = false;
    if (GamePanel* panel = gamePanel.get()) {
        panel->MoveCardsToHandArea();
        StartCoroutine(FillMonsterNextFrame());
        clock->planCard = true;
    }
}

// The wait puts MonsterFillQueue a frame after the hand is laid out, by which time Update has
// already set planCard.
engine::Routine Main::FillMonsterNextFrame() {
    engine::NextFrame frame;
    co_await frame;
    EventCenterMgr::GetInstance().EventTrigger(EventName::MonsterFillQueue);
}

void Main::ShowMainPanel() {
    if (mainCamera) mainCamera->orthographicSize = 200;
    // A second opening (key P) replaces the screen instead of stacking a second hand on it; the old
    // screen's side panels and its round go with it.
    if (gamePanel) DropBattleScreen();
    // The deck is reset before the panel is loaded, because creating the panel fills the deck and
    // deals from it; a later reset would wipe that hand.
    CardManager::ResetInstance();
    CardManager::Instance().ResetManager();
    engine::GameObject* screen = ResourceManager::GetInstance().Load<engine::GameObject>("UI/GameScene/GamePanel");
    if (screen) {
        if (engine::GameObject* canvas = engine::GameObject::Find("Canvas"))
            screen->transform()->SetParent(canvas->transform(), false);
        gamePanel = screen->GetComponent<GamePanel>();
    }
    if (TimeManager* clock = TimeManager::Instance) {
        clock->count = 0;
        clock->isFirst = true;
        clock->curPower = 0;
        clock->isEnemyDie = false;
        // This flag hands over to Update, which lays out the hand; the other fields return the
        // clock to the start of a round.
        clock->drawCard = true;
        clock->isOver = false;
    }
    PayRoomChangeRecords();
}

void Main::PayRoomChangeRecords() {
    engine::GameObject* playerObject = engine::GameObject::FindWithTag("Player");
    player = playerObject ? playerObject->GetComponent<Entity>() : nullptr;
    // Only the presence of the record counts, not its number: a stored 2 still adds 3 once. The
    // combatant and the run data are raised together to keep both maximums in step.
    if (dontMoveBuff.count(CardName::RoomRecord) && player) {
        player->maxHealth += 3;
        GameDataMgr::GetInstance().AddMaxHp(3);
        engine::Debug::Log("加最大生命值3");
    }
    dontMoveBuff.clear();
}

void Main::DropBattleScreen() {
    // The round stops first, so no tick runs on while its screen is being taken apart.
    if (TimeManager* clock = TimeManager::Instance) clock->Halt();
    // The side panels live under "Canvas", beside the screen: each closes (or destroys) itself.
    auto& events = EventCenterMgr::GetInstance();
    events.EventTrigger(EventName::CloseDiscardPanel);
    events.EventTrigger(EventName::CloseExchangePanel);
    events.EventTrigger(EventName::CloseDeckPanel);
    if (engine::GameObject* playerObject = engine::GameObject::FindWithTag("Player"))
        if (auto* self = playerObject->GetComponent<Entity>()) self->CloseBuffPanel();
    if (GamePanel* panel = gamePanel.get()) engine::Destroy(panel->gameObject());
    // Cleared at once, so a ShowMainPanel that follows finds no screen and doesn't drop it a
    // second time.
    gamePanel = nullptr;
}

void Main::CloseMainPanel() {
    // Undoes the 200 set at opening. ReStart leaves the camera alone, since the screen returns a
    // frame later.
    if (mainCamera) mainCamera->orthographicSize = 5;
    DropBattleScreen();
}

void Main::ReStart() {
    engine::Debug::Log("重新开始");
    DropBattleScreen();
    StartCoroutine(ReStartNextFrame());
}

engine::Routine Main::ReStartNextFrame() {
    engine::NextFrame frame;
    co_await frame;
    ShowMainPanel();  // which pays what the last room recorded
}

// Amounts add up under one name, a new name starting from 0: two records of 1 leave 2.
void Main::AddOneRecordToDic(const std::pair<std::string, int>& record) {
    dontMoveBuff[record.first] += record.second;
}
