#include "app/autoplay/RunPlayer.h"

#include <algorithm>
#include <cstdlib>

#include <fmt/format.h>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/CardManager.h"
#include "game/battle/GamePanel.h"
#include "game/battle/Main.h"
#include "game/battle/TimeManager.h"
#include "game/battle/panels/ChooseCardRewardPanel.h"
#include "game/battle/panels/OneRoundOverPanel.h"
#include "game/cards/BaseCard.h"
#include "game/cards/CardNames.h"
#include "game/combatants/Entity.h"
#include "game/framework/EventCenterMgr.h"
#include "game/framework/EventNames.h"
#include "game/framework/UIManager.h"
#include "game/map/LoopEffect.h"
#include "game/map/MapManager.h"
#include "game/map/MapToRoom.h"
#include "game/map/ReadText.h"
#include "game/menus/RunStoryPanel.h"
#include "game/rundata/GameDataMgr.h"

namespace autoplay {

namespace {

constexpr float kScreenWidth = 1920;
constexpr float kScreenHeight = 1080;
// The map's rooms are tapped only between its top and bottom pieces.
constexpr float kMapTop = 170;
constexpr float kMapBottom = 910;
// A drag of the map starts right of the room columns, where it catches no room.
constexpr float kDragX = 1830;
constexpr int kDragSteps = 8;
// Frames to leave after a tap before the next look, and after a room's tap (its view opens 1.25 s later).
constexpr int kAfterTap = 2;
constexpr int kAfterRoom = 100;
// Frames between looks while nothing is to be done (the ticks run, a view opens): a person glances,
// and a look walks the scene.
constexpr int kIdleLook = 5;

bool Active(const engine::GameObject* go) { return go && go->activeInHierarchy() && !go->IsPendingDestroy(); }
template <class T>
bool Active(const engine::Ref<T>& ref) {
    return ref && Active(ref->gameObject());
}

bool OnScreen(engine::Vector2 p) { return p.x > 0 && p.x < kScreenWidth && p.y > 0 && p.y < kScreenHeight; }

engine::Vector2 CentreOf(engine::GameObject* go) {
    auto* rect = dynamic_cast<engine::RectTransform*>(go->transform());
    if (!rect) return {-1, -1};
    engine::Vector3 c[4];
    rect->GetWorldCorners(c);
    return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
}

// Where a person taps a card of the fanned hand: near its left edge, the part its right-hand
// neighbour (drawn over it) leaves showing.
engine::Vector2 VisiblePartOfHandCard(engine::GameObject* go) {
    auto* rect = dynamic_cast<engine::RectTransform*>(go->transform());
    if (!rect) return {-1, -1};
    engine::Vector3 c[4];
    rect->GetWorldCorners(c);  // bottom-left, top-left, top-right, bottom-right
    const engine::Vector2 leftMid{(c[0].x + c[1].x) / 2, (c[0].y + c[1].y) / 2};
    const engine::Vector2 centre{(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
    return leftMid + (centre - leftMid) * 0.2f;
}

BasePanel* ShownPanel(const std::string& name) {
    auto* panel = UIManager::GetInstance().GetPanel<BasePanel>(name);
    return panel && Active(panel->gameObject()) ? panel : nullptr;
}

// The kind of a room object named "<floor> <room> [yincang] <template>".
std::string KindOf(const engine::GameObject& room) {
    const auto space = room.name.find_last_of(' ');
    return space == std::string::npos ? room.name : room.name.substr(space + 1);
}

std::string DefaultRoomKind(const std::vector<std::string>& kinds, float healthShare) {
    auto has = [&](const char* kind) { return std::find(kinds.begin(), kinds.end(), kind) != kinds.end(); };
    if (healthShare < 0.5f && has("Shore")) return "Shore";
    if (healthShare < 0.7f)
        for (const char* kind : {"Shore", "Adventure", "SecretAdventure", "Common"})
            if (has(kind)) return kind;
    for (const char* kind : {"Common", "Adventure", "SecretAdventure", "Shore", "Hard"})
        if (has(kind)) return kind;
    return kinds.empty() ? std::string() : kinds.front();
}

}  // namespace

engine::GameObject* PressableButton(engine::GameObject* root, std::initializer_list<const char*> names);

RunPlayer::RunPlayer() : RunPlayer(Policy{}) {}

RunPlayer::RunPlayer(Policy policy) : policy_(std::move(policy)) {
    if (!policy_.chooseRoomKind) policy_.chooseRoomKind = DefaultRoomKind;
}

bool RunPlayer::TapObject(engine::GameObject* target, const std::string& what) {
    if (!Active(target)) return false;
    const engine::Vector2 at = CentreOf(target);
    if (!OnScreen(at)) return false;
    tap_ = Tap{at, 0};
    lastAction_ = "tap " + what;
    Note(lastAction_);
    return true;
}

void RunPlayer::Note(const std::string& what) {
    auto& data = GameDataMgr::GetInstance();
    std::string line = fmt::format("{:9.2f} hp {}/{} money {}", engine::Time::time, data.GetInitialHp(), data.GetMaxHp(),
                                   data.GetMoney());
    if (TimeManager* clock = TimeManager::Instance; clock && engine::GameObject::FindWithTag("Enemy")) {
        Entity* player = nullptr;
        Entity* enemy = nullptr;
        if (auto* p = engine::GameObject::FindWithTag("Player")) player = p->GetComponent<Entity>();
        if (auto* e = engine::GameObject::FindWithTag("Enemy")) enemy = e->GetComponent<Entity>();
        if (player && enemy)
            line += fmt::format(" | round {} tick {} power {}/{} | player {:g}+{:g} | {} {:g}+{:g}", clock->round, clock->count,
                                clock->curPower, clock->oneRoundLimit, player->curHealth(), player->def,
                                enemy->gameObject()->name, enemy->curHealth(), enemy->def);
    }
    transcript_.push_back(line + " : " + what);
}

void RunPlayer::Continue() {
    if (tap_) {
        switch (tap_->phase++) {
            case 0: engine::Input::QueuePointer(tap_->at); break;
            case 1: engine::Input::QueueKey(engine::KeyCode::Mouse0, true); break;
            default:
                engine::Input::QueueKey(engine::KeyCode::Mouse0, false);
                tap_.reset();
                wait_ = std::max(wait_, kAfterTap);
        }
        return;
    }
    Drag& d = *drag_;
    const int step = d.phase++;
    if (step == 0) {
        engine::Input::QueuePointer(d.from);
    } else if (step == 1) {
        engine::Input::QueueKey(engine::KeyCode::Mouse0, true);
    } else if (step < 2 + kDragSteps) {
        const float k = static_cast<float>(step - 1) / kDragSteps;
        engine::Input::QueuePointer(d.from + (d.to - d.from) * k);
    } else {
        engine::Input::QueueKey(engine::KeyCode::Mouse0, false);
        drag_.reset();
        wait_ = std::max(wait_, kAfterTap);
    }
}

void RunPlayer::Step() {
    if (!backAtStart_) seconds_ += engine::Time::unscaledDeltaTime;
    if (tap_ || drag_) {
        Continue();
        return;
    }
    if (wait_ > 0) {
        --wait_;
        return;
    }
    if (backAtStart_) return;
    Look();
    if (!tap_ && !drag_) wait_ = std::max(wait_, kIdleLook);
}

void RunPlayer::Look() {
    const std::string scene = engine::SceneManager::GetActiveScene().name;
    if (scene == "TestStartPanel" && OnStartScene()) return;
    if (scene == "GameOver" && OnClosingText()) return;
    if (scene != "Map") return;
    // The player's death leaves it to the dissolve, which returns to the start menu by itself.
    if (engine::GameObject* figure = engine::GameObject::FindWithTag("Player"))
        if (auto* self = figure->GetComponent<Entity>(); self && self->curHealth() <= 0) {
            result_ = RunResult::Died;
            lastAction_ = "dead: waiting for the start menu";
            return;
        }
    if (InBattle() || InRoomView()) return;
    OnMap();
}

bool RunPlayer::OnStartScene() {
    // Back at the start menu once the map was reached: the run is over. Without the closing text it
    // ended in a death, whether or not the player saw the figure fall (it may go while a tap is under way).
    if (result_ == RunResult::Running && !seedName_.empty()) result_ = RunResult::Died;
    if (result_ != RunResult::Running) {
        backAtStart_ = true;
        lastAction_ = "back at the start menu";
        return true;
    }
    if (BasePanel* chose = ShownPanel("ChosePanel")) {
        if (started_) return true;  // the map is loading
        if (engine::Transform* character = chose->transform()->Find("Characters/Character1"))
            if (TapObject(character->gameObject(), "Character1")) started_ = true;
        return true;
    }
    if (BasePanel* start = ShownPanel("StartPanel"))
        if (engine::Transform* button = start->transform()->Find("Buttons/StartBtn")) TapObject(button->gameObject(), "StartBtn");
    return true;
}

bool RunPlayer::OnClosingText() {
    result_ = RunResult::Won;
    if (!tappedClosingText_) {
        if (auto* story = engine::World::Current().FindObjectOfType<ReadText>(); story && story->skipButton) {
            tappedClosingText_ = TapObject(story->skipButton->gameObject(), "the closing text");
            return true;
        }
        tappedClosingText_ = true;
    }
    // The run's story lies over the text: its button starts the wait for the start menu.
    if (!tappedStory_)
        if (BasePanel* story = ShownPanel(RunStoryPanel::kName)) {
            tappedStory_ = TapObject(PressableButton(story->gameObject(), {"CloseBtn"}), "the run's story");
            return true;
        }
    lastAction_ = "reading the closing text";
    return true;
}

bool RunPlayer::InBattle() {
    Main* main = engine::World::Current().FindObjectOfType<Main>();
    GamePanel* screen = main ? main->gamePanel.get() : nullptr;
    if (!screen || !Active(screen->gameObject())) return false;

    if (auto* over = engine::World::Current().FindObjectOfType<OneRoundOverPanel>(); over && Active(over->gameObject())) {
        if (auto* reward = over->chooseCardPanel.get(); reward && Active(reward->gameObject())) {
            for (auto& card : reward->cards)
                if (card && TapObject(card.get(), "the reward " + card->name)) return true;
            if (TapObject(reward->btnContinue ? reward->btnContinue->gameObject() : nullptr, "skip the reward")) return true;
        }
        if (Active(over->btnEventMoney) && TapObject(over->btnEventMoney->gameObject(), "the money")) return true;
        if (Active(over->btnEventChooseCard) && TapObject(over->btnEventChooseCard->gameObject(), "choose a card")) return true;
        if (Active(over->btnContinue) && TapObject(over->btnContinue->gameObject(), "continue")) return true;
        return true;
    }

    TimeManager* clock = TimeManager::Instance;
    if (!clock || !(clock->planCard || clock->isEnemyDie)) return true;  // the round plays
    // Each card is tapped once a planning phase: one a tap did not queue (covered, or refused) is left.
    if (clock->round != tappedRound_ || screen != tappedScreen_.get()) {
        tappedThisRound_.clear();
        tappedRound_ = clock->round;
        tappedScreen_ = screen;
    }
    if (clock->planCard && clock->curPower < clock->oneRoundLimit) {
        // The next card by the plain player's sense of the fight: a monster hiding behind a thick
        // shield is cracked first; one nearly dead is struck first; otherwise the hand goes left to
        // right.
        Entity* enemy = nullptr;
        if (engine::GameObject* e = engine::GameObject::FindWithTag("Enemy")) enemy = e->GetComponent<Entity>();
        auto rank = [enemy](const BaseCard& card) {
            if (!enemy) return 1;
            if (card.cardName == CardName::ShieldBreaker && enemy->def >= 15) return 0;
            if (card.cardType == E_Type_Card::atkCard && enemy->curHealth() + enemy->def <= 12) return 0;
            return 1;
        };
        BaseCard* next = nullptr;
        for (auto& ref : CardManager::Instance().GetCards()) {
            BaseCard* card = ref.get();
            if (!card || card->isSelected || card->isFrozen || card->consume == 0) continue;
            if (std::find(tappedThisRound_.begin(), tappedThisRound_.end(), card) != tappedThisRound_.end()) continue;
            if (!next || rank(*card) < rank(*next)) next = card;
        }
        if (BaseCard* card = next) {
            tappedThisRound_.push_back(card);
            const engine::Vector2 at = VisiblePartOfHandCard(card->gameObject());
            if (!OnScreen(at)) return true;  // looked at again next time, without this card
            tap_ = Tap{at, 0};
            lastAction_ = "tap the card " + card->cardName;
            Note(lastAction_);
            return true;
        }
    }
    if (screen->btnConfirm && TapObject(screen->btnConfirm->gameObject(), "confirm")) {
        ++rounds_;
        return true;
    }
    return true;
}

// The first of the named buttons below `root` that can be pressed, or null.
engine::GameObject* PressableButton(engine::GameObject* root, std::initializer_list<const char*> names) {
    if (!Active(root)) return nullptr;
    for (const char* name : names)
        for (auto* button : root->GetComponentsInChildren<engine::Button>())
            if (button->gameObject()->name == name && Active(button->gameObject()) && button->IsInteractable())
                return button->gameObject();
    return nullptr;
}

bool RunPlayer::InRoomView() {
    auto* exits = engine::World::Current().FindObjectOfType<MapToRoom>();
    if (!exits) return false;
    auto& data = GameDataMgr::GetInstance();
    const float share = data.GetMaxHp() > 0 ? static_cast<float>(data.GetInitialHp()) / static_cast<float>(data.GetMaxHp()) : 1;
    // The free removal an event gives: a starter strike goes (or the first card), confirmed.
    if (BasePanel* removal = ShownPanel("DeleteCardsPanelOther")) {
        if (TapObject(PressableButton(removal->gameObject(), {"SureDeletBtn"}), "remove the card")) return true;
        engine::GameObject* pick = nullptr;
        for (BaseCard* card : removal->gameObject()->GetComponentsInChildren<BaseCard>())
            if (Active(card->gameObject()) && (!pick || card->cardName == "A_001")) pick = card->gameObject();
        if (TapObject(pick, "choose the card to remove")) return true;
        TapObject(PressableButton(removal->gameObject(), {"DeletCloseBtn"}), "close the removal");
        return true;
    }
    // What the player does not use yet is closed again.
    for (const char* panel : {"DeleteCardsPanel", "MerchantPanel"})
        if (BasePanel* shown = ShownPanel(panel)) {
            TapObject(PressableButton(shown->gameObject(), {"NotDeletBtn", "DeletCloseBtn", "QuitBtn", "CloseBtn"}),
                      std::string("close the ") + panel);
            return true;
        }
    // The rest site: a partial heal when hurt, once a visit, then back.
    if (BasePanel* rest = ShownPanel("RestPanel")) {
        if (!restedThisVisit_) {
            restedThisVisit_ = true;
            if (share < 1)
                if (engine::GameObject* heal = PressableButton(rest->gameObject(), {"SomeHpBtn"}); TapObject(heal, "rest"))
                    return true;
        }
        if (TapObject(PressableButton(rest->gameObject(), {"ReturnBtn"}), "leave the rest site")) return true;
        return true;
    }
    if (engine::GameObject* shop = engine::GameObject::Find("ShoreInBack"); Active(shop) && !restedThisVisit_ && share < 0.7f &&
                                                                            data.GetMoney() > 30)
        if (TapObject(PressableButton(shop, {"RestBtn"}), "go to the rest site")) return true;
    // An event: the first option it allows, once; then the exit.
    if (engine::GameObject* event = engine::GameObject::Find("AdventureInBack"); Active(event) && !choseThisVisit_) {
        choseThisVisit_ = true;
        if (TapObject(PressableButton(event, {"btnOption1", "btnOption2", "btnOption3"}), "an event's option")) return true;
    }
    for (auto& button : exits->exitButtons)
        if (Active(button) && TapObject(button->gameObject(), "leave the room")) return true;
    return false;
}

bool RunPlayer::OnMap() {
    restedThisVisit_ = choseThisVisit_ = false;
    if (seedName_.empty())
        if (MapManager* map = MapManager::Instance()) seedName_ = map->seedName;
    // A room the map built over another one stands on top of it: the one under it is not what a person
    // sees there, so only the room now holding its cell counts.
    MapManager* map = MapManager::Instance();
    auto onTop = [map](engine::GameObject* room) {
        const int floor = std::atoi(room->name.c_str());
        const auto space = room->name.find(' ');
        const int cell = space == std::string::npos ? -1 : std::atoi(room->name.c_str() + space + 1);
        if (!map || floor < 0 || floor >= static_cast<int>(map->RoomInGame.size()) || cell < 0) return true;
        const auto& row = map->RoomInGame[size_t(floor)];
        return !row || cell >= static_cast<int>(row->size()) || (*row)[size_t(cell)].object.get() == room;
    };
    std::vector<engine::GameObject*> pulsing;
    for (LoopEffect* pulse : engine::World::Current().FindObjectsOfTypeAll<LoopEffect>())
        if (pulse->isPulsing() && Active(pulse->gameObject()) && onTop(pulse->gameObject())) pulsing.push_back(pulse->gameObject());
    if (pulsing.empty()) {
        lastAction_ = "waiting for a reachable room";
        return false;
    }
    std::vector<std::string> kinds;
    for (engine::GameObject* room : pulsing) kinds.push_back(KindOf(*room));
    auto& data = GameDataMgr::GetInstance();
    const float share = data.GetMaxHp() > 0 ? static_cast<float>(data.GetInitialHp()) / static_cast<float>(data.GetMaxHp()) : 1;
    const std::string kind = policy_.chooseRoomKind(kinds, share);
    engine::GameObject* room = pulsing.front();
    for (engine::GameObject* candidate : pulsing)
        if (KindOf(*candidate) == kind) {
            room = candidate;
            break;
        }
    engine::Transform* picture = room->transform()->Find("Image");
    engine::GameObject* target = picture ? picture->gameObject() : room;
    const engine::Vector2 at = CentreOf(target);
    if (at.y < kMapTop || at.y > kMapBottom) {
        // Out of view: drag the map to bring the room towards the middle of the screen.
        const float dy = std::clamp(kScreenHeight / 2 - at.y, -360.0f, 360.0f);
        drag_ = Drag{{kDragX, kScreenHeight / 2 - dy / 2}, {kDragX, kScreenHeight / 2 + dy / 2}, 0};
        lastAction_ = "drag the map";
        Note(lastAction_);
        return true;
    }
    if (!TapObject(target, "the room " + room->name)) return false;
    ++rooms_;
    // Room objects are named "<floor> <room> ...", floors counted from the final room (0) up.
    if (MapManager* map = MapManager::Instance()) floorsWalked_ = std::max(floorsWalked_, map->maxTopCount - std::atoi(room->name.c_str()));
    wait_ = kAfterRoom;
    return true;
}

}  // namespace autoplay
