#include "app/autoplay/RunPlayer.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <map>
#include <vector>

#include <fmt/compile.h>
#include <fmt/format.h>

#include "app/autoplay/Policy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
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
#include "game/buffs/BuffNames.h"
#include "game/cards/BaseCard.h"
#include "game/combatants/Entity.h"
#include "game/combatants/Monster.h"
#include "game/framework/EventCenterMgr.h"
#include "game/framework/EventNames.h"
#include "game/framework/UIManager.h"
#include "game/map/AdventureRoom.h"
#include "game/map/LoopEffect.h"
#include "game/map/MapManager.h"
#include "game/map/MapToRoom.h"
#include "game/map/ReadText.h"
#include "game/menus/DeleteCardsPanel.h"
#include "game/menus/MerchantPanel.h"
#include "game/menus/RestPanel.h"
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
    auto* rect = engine::AsRect(go->transform());
    if (!rect) return {-1, -1};
    engine::Vector3 c[4];
    rect->GetWorldCorners(c);
    return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
}

// Where a person taps a card of the fanned hand: near its left edge, the part its right-hand
// neighbour (drawn over it) leaves showing.
engine::Vector2 VisiblePartOfHandCard(engine::GameObject* go) {
    auto* rect = engine::AsRect(go->transform());
    if (!rect) return {-1, -1};
    engine::Vector3 c[4];
    rect->GetWorldCorners(c);  // bottom-left, top-left, top-right, bottom-right
    const engine::Vector2 leftMid{(c[0].x + c[1].x) / 2, (c[0].y + c[1].y) / 2};
    const engine::Vector2 centre{(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
    return leftMid + (centre - leftMid) * 0.2f;
}

// The object of a tag the game has one of at a time: the battle room's view holds one player figure,
// and a fight one monster (the next comes once the one before is destroyed, and its end destroys the
// last). So while the one found last is active and keeps its tag, it is the one a find by tag gives.
engine::GameObject* KeptOrFound(engine::Ref<engine::GameObject>& kept, const char* tag) {
    if (!Active(kept.get()) || kept->tag() != tag) kept = engine::GameObject::FindWithTag(tag);
    return kept.get();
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

// The number written before `unit` on a card's face ("造成20点伤害" gives 20 for "点伤害"; a range
// "1-3" gives its middle), or -1.
float NumberBefore(const std::string& text, const std::string& unit) {
    const size_t at = text.find(unit);
    if (at == std::string::npos || at == 0) return -1;
    size_t begin = at;
    while (begin > 0 && (std::isdigit(static_cast<unsigned char>(text[begin - 1])) || text[begin - 1] == '-')) --begin;
    const std::string number = text.substr(begin, at - begin);
    if (number.empty() || !std::isdigit(static_cast<unsigned char>(number[0]))) return -1;
    const size_t dash = number.find('-');
    if (dash == std::string::npos) return std::stof(number);
    return (std::stof(number.substr(0, dash)) + std::stof(number.substr(dash + 1))) / 2;
}

// A card of the monster's queue as its face tells it: a strike's damage with the monster's strength
// (on each hit of a multi-strike), its shield.
QueuedMonsterCard ReadMonsterCard(const BaseCard& card, float strength) {
    QueuedMonsterCard m;
    m.attack = card.cardType == E_Type_Card::atkCard;
    m.left = card.curHealth;
    const std::string face = card.Description() ? card.Description() : "";
    if (m.attack) {
        if (const auto* multi = dynamic_cast<const IMultiHitAttack*>(&card)) {
            m.damage = static_cast<float>(multi->HitCount()) * (static_cast<float>(multi->DamagePerHit()) + strength);
        } else {
            const float written = NumberBefore(face, "点伤害");
            m.damage = (written >= 0 ? written : 3.5f * static_cast<float>(card.consume)) + strength;
        }
    }
    m.shield = std::max(0.0f, NumberBefore(face, "点护盾"));
    return m;
}

Side SideOf(const Entity& e, float maxHealth) { return Side{e.curHealth(), maxHealth, e.def, e.baseAtk}; }

// A card's short id, also where the panel names it by its template's path.
std::string ShortId(const std::string& name) {
    const auto slash = name.find_last_of('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

// The run's collection by short id.
std::map<std::string, int> Collection() {
    std::map<std::string, int> deck;
    for (const auto& [key, count] : GameDataMgr::GetInstance().GetCardDic())
        if (count > 0) deck[ShortId(key)] += count;
    return deck;
}

float HealthShare() {
    auto& data = GameDataMgr::GetInstance();
    return data.GetMaxHp() > 0 ? static_cast<float>(data.GetInitialHp()) / static_cast<float>(data.GetMaxHp()) : 1;
}

}  // namespace

engine::GameObject* PressableButton(engine::GameObject* root, std::initializer_list<const char*> names);

bool RunPlayer::TapObject(engine::GameObject* target, const std::string& what) {
    if (!Active(target)) return false;
    const engine::Vector2 at = CentreOf(target);
    if (!OnScreen(at)) return false;
    tap_ = Tap{at, 0};
    lastAction_ = "tap " + what;
    Note(lastAction_);
    return true;
}

engine::GameObject* RunPlayer::Figure() { return KeptOrFound(figure_, "Player"); }
engine::GameObject* RunPlayer::Foe() { return KeptOrFound(foe_, "Enemy"); }

void RunPlayer::Note(const std::string& what) {
    auto& data = GameDataMgr::GetInstance();
    // The formats are parsed when the game is built: a look that notes something pays for the numbers only.
    std::string line = fmt::format(FMT_COMPILE("{:9.2f} hp {}/{} money {}"), engine::Time::time, data.GetInitialHp(), data.GetMaxHp(),
                                   data.GetMoney());
    TimeManager* clock = TimeManager::Instance;
    if (engine::GameObject* foe = clock ? Foe() : nullptr) {
        Entity* enemy = foe->GetComponent<Entity>();
        engine::GameObject* figure = Figure();
        Entity* player = figure ? figure->GetComponent<Entity>() : nullptr;
        if (player && enemy)
            line += fmt::format(FMT_COMPILE(" | round {} tick {} power {}/{} | player {}+{} | {} {}+{}"), clock->round, clock->count,
                                clock->curPower, clock->oneRoundLimit, playerHealth_.Of(player->curHealth()),
                                playerShield_.Of(player->def), enemy->gameObject()->name, foeHealth_.Of(enemy->curHealth()),
                                foeShield_.Of(enemy->def));
    }
    line += " : ";
    line += what;
    transcript_.push_back(std::move(line));
}

const std::string& RunPlayer::KeptNumber::Of(float value) {
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    if (!text_ || bits != bits_) bits_ = bits, text_ = fmt::format(FMT_COMPILE("{:g}"), value);
    return *text_;
}

void RunPlayer::Continue() {
    if (tap_) {
        switch (tap_->phase++) {
            case 0: engine::Input::QueuePointer(tap_->at); break;
            case 1: engine::Input::QueueKey(engine::KeyCode::Mouse0, true); break;
            case 2: engine::Input::QueueKey(engine::KeyCode::Mouse0, false); break;
            default:
                // The finger lifts: nothing stays hovered (an enlarged card would cover its neighbours).
                engine::Input::QueuePointerGone();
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
    const std::string& scene = engine::World::Current().activeSceneName();
    if (scene == "TestStartPanel" && OnStartScene()) return;
    if (scene == "GameOver" && OnClosingText()) return;
    if (scene != "Map") return;
    // The player's death leaves it to the dissolve, which returns to the start menu by itself.
    if (engine::GameObject* figure = Figure())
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

void RunPlayer::PlanThisRound(Monster* monster) {
    TimeManager* clock = TimeManager::Instance;
    Entity* self = nullptr;
    if (engine::GameObject* p = Figure()) self = p->GetComponent<Entity>();
    RoundView view;
    view.budget = clock->oneRoundLimit;
    view.queuedPower = clock->curPower;
    view.round = clock->round;
    if (self) {
        view.player = SideOf(*self, static_cast<float>(GameDataMgr::GetInstance().GetMaxHp()));
        view.sunStance = self->HasBuff(BuffName::sun);
        view.moonStance = self->HasBuff(BuffName::moon);
        view.playerWeak = self->HasBuff(BuffName::weak);
    }
    if (monster) {
        view.monster = SideOf(*monster, static_cast<float>(monster->maxHealth));
        view.monsterFragile = monster->HasBuff(BuffName::fragile);
        for (const auto& ref : monster->ownedCard)
            if (BaseCard* card = ref ? ref->GetComponent<BaseCard>() : nullptr)
                view.monsterQueue.push_back(ReadMonsterCard(*card, monster->baseAtk));
    }
    std::vector<BaseCard*> cards;
    for (auto& ref : CardManager::Instance().GetCards()) {
        BaseCard* card = ref.get();
        if (!card || card->isSelected || card->isFrozen) continue;
        cards.push_back(card);
        view.hand.push_back(HandCard{.name = card->cardName,
                                     .attack = card->cardType == E_Type_Card::atkCard,
                                     .skill = card->cardType == E_Type_Card::effectCard,
                                     .omen = card->cardType == E_Type_Card::Omen,
                                     .cost = card->consume});
    }
    plan_.clear();
    std::string line = "plan";
    for (size_t i : policy::PlanRound(view)) {
        plan_.emplace_back(cards[i]);
        line += " " + cards[i]->cardName;
    }
    Note(line);
}

bool RunPlayer::InBattle() {
    if (!Active(main_)) main_ = engine::World::Current().FindObjectOfType<Main>();
    Main* main = main_.get();
    GamePanel* screen = main ? main->gamePanel.get() : nullptr;
    if (!screen || !Active(screen->gameObject())) return false;

    engine::GameObject* overObject = screen->oneRoundOverPanel.get();  // the fight's end, once shown
    if (auto* over = overObject ? overObject->GetComponent<OneRoundOverPanel>() : nullptr; over && Active(over->gameObject())) {
        if (auto* reward = over->chooseCardPanel.get(); reward && Active(reward->gameObject())) {
            // The card that fits the deck, or none when none is worth a place.
            std::vector<std::string> offered;
            std::vector<engine::GameObject*> faces;
            for (auto& card : reward->cards)
                if (card && Active(card.get())) {
                    offered.push_back(card->name);
                    faces.push_back(card.get());
                }
            rewardSeen_ = true;
            const int pick = policy::ChooseReward(offered, Collection());
            if (pick >= 0 && TapObject(faces[size_t(pick)], "the reward " + offered[size_t(pick)])) return true;
            if (TapObject(reward->btnContinue ? reward->btnContinue->gameObject() : nullptr, "skip the reward")) return true;
        }
        if (Active(over->btnEventMoney) && TapObject(over->btnEventMoney->gameObject(), "the money")) return true;
        if (!rewardSeen_ && Active(over->btnEventChooseCard) && TapObject(over->btnEventChooseCard->gameObject(), "choose a card"))
            return true;
        if (Active(over->btnContinue) && TapObject(over->btnContinue->gameObject(), "continue")) return true;
        return true;
    }

    TimeManager* clock = TimeManager::Instance;
    if (!clock || !(clock->planCard || clock->isEnemyDie)) return true;  // the round plays
    // A planning phase is planned once, when the monster's queue is on show, and its cards tapped in
    // that order; a card a tap did not queue (covered, or refused) is left.
    if (clock->round != tappedRound_ || screen != tappedScreen_.get()) {
        plan_.clear();
        planned_ = false;
        looksAtPlanning_ = 0;
        tappedRound_ = clock->round;
        tappedScreen_ = screen;
    }
    if (clock->planCard && !planned_) {
        Monster* monster = nullptr;
        if (engine::GameObject* e = Foe()) monster = e->GetComponent<Monster>();
        // The monster fills its queue a frame after the hand is laid out: the plan waits a look for it.
        if (++looksAtPlanning_ < 2 || (monster && monster->ownedCard.empty() && looksAtPlanning_ < 4)) return true;
        PlanThisRound(monster);
        planned_ = true;
    }
    while (clock->planCard && !plan_.empty()) {
        BaseCard* card = plan_.front().get();
        if (!card || card->isSelected || card->isFrozen || (card->consume > 0 && clock->curPower >= clock->oneRoundLimit)) {
            plan_.erase(plan_.begin());
            continue;
        }
        // A card still flying into the hand is waited for a while.
        const engine::Vector2 at = VisiblePartOfHandCard(card->gameObject());
        if (!OnScreen(at) && ++looksAtPlanning_ < 20) return true;
        plan_.erase(plan_.begin());
        if (!OnScreen(at)) continue;
        tap_ = Tap{at, 0};
        lastAction_ = "tap the card " + card->cardName;
        Note(lastAction_);
        return true;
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
    const auto buttons = root->GetComponentsInChildren<engine::Button>();  // one walk for all the names
    for (const char* name : names)
        for (auto* button : buttons)
            if (button->gameObject()->name == name && Active(button->gameObject()) && button->IsInteractable())
                return button->gameObject();
    return nullptr;
}

// The card of that short id among the faces under `root` that are on show, or null.
engine::GameObject* FaceOf(engine::GameObject* root, const std::string& name) {
    if (!Active(root)) return nullptr;
    for (BaseCard* card : root->GetComponentsInChildren<BaseCard>())
        if (ShortId(card->cardName) == name && Active(card->gameObject()) && OnScreen(CentreOf(card->gameObject())))
            return card->gameObject();
    return nullptr;
}

bool RunPlayer::InRoomView() {
    auto* exits = engine::World::Current().FindObjectOfType<MapToRoom>();
    if (!exits) return false;
    auto& data = GameDataMgr::GetInstance();
    const float share = HealthShare();
    // The free removal an event gives: the card the merchant's removal would take, else a starter strike.
    if (BasePanel* removal = ShownPanel("DeleteCardsPanelOther")) {
        if (TapObject(PressableButton(removal->gameObject(), {"SureDeletBtn"}), "remove the card")) return true;
        std::string name = policy::CardToRemove(Collection(), 1000, 0);
        engine::GameObject* pick = FaceOf(removal->gameObject(), name.empty() ? "A_001" : name);
        if (!pick) pick = FaceOf(removal->gameObject(), "A_002");
        if (TapObject(pick, "choose the card to remove")) return true;
        TapObject(PressableButton(removal->gameObject(), {"DeletCloseBtn"}), "close the removal");
        return true;
    }
    // The merchant's removal: the card the policy names, asked about and confirmed, once a visit.
    if (BasePanel* removal = ShownPanel("DeleteCardsPanel")) {
        const std::string name = removedThisVisit_ ? "" : policy::CardToRemove(Collection(), data.GetMoney(), DeleteCardsPanel::kPrice);
        if (Active(DeleteCardsPanel::DeletPanel.get()) && askedRemoval_) {
            const bool right = !name.empty() && ShortId(DeleteCardsPanel::Cardname) == name;
            if (right && TapObject(PressableButton(removal->gameObject(), {"SureDeletBtn"}), "pay to remove " + name)) {
                removedThisVisit_ = true;
                return true;
            }
            TapObject(PressableButton(removal->gameObject(), {"NotDeletBtn"}), "keep the card");
            removedThisVisit_ = true;
            return true;
        }
        if (Active(DeleteCardsPanel::DeletPanel.get()) && ++looksAtRemoval_ < 4) return true;  // the panel is opening
        if (!name.empty() && TapObject(FaceOf(removal->gameObject(), name), "ask to remove " + name)) {
            askedRemoval_ = true;
            return true;
        }
        removedThisVisit_ = true;
        TapObject(PressableButton(removal->gameObject(), {"DeletCloseBtn"}), "close the removal");
        return true;
    }
    // The merchant: the offer worth most that the money allows, asked about and bought; then the removal.
    if (BasePanel* merchant = ShownPanel("MerchantPanel")) {
        if (Active(MerchantPanel::BuyPanel.get())) {
            const bool right = ShortId(MerchantPanel::BuycardName) == wantedOffer_;
            if (right && TapObject(PressableButton(merchant->gameObject(), {"BuyBtn"}), "buy " + wantedOffer_)) {
                ++boughtThisVisit_;
                return true;
            }
            boughtThisVisit_ = 99;
            TapObject(PressableButton(merchant->gameObject(), {"QuitBtn"}), "do not buy");
            return true;
        }
        engine::GameObject* best = nullptr;
        float bestWorth = 0;
        int offers = 0;
        const auto deck = Collection();
        if (boughtThisVisit_ < 2)
            for (BaseCard* card : merchant->gameObject()->GetComponentsInChildren<BaseCard>()) {
                if (!card->IsInMerchant || !Active(card->gameObject()) || !OnScreen(CentreOf(card->gameObject()))) continue;
                ++offers;
                if (!policy::Buy(ShortId(card->cardName), card->price, data.GetMoney(), deck)) continue;
                if (const float w = policy::Worth(ShortId(card->cardName), deck); !best || w > bestWorth) best = card->gameObject(), bestWorth = w;
            }
        if (boughtThisVisit_ < 2 && offers == 0 && ++looksAtMerchant_ < 4) return true;  // the offers are being laid out
        if (best) {
            wantedOffer_ = ShortId(best->GetComponent<BaseCard>()->cardName);
            if (TapObject(best, "ask for " + wantedOffer_)) return true;
        }
        boughtThisVisit_ = 99;
        if (!removedThisVisit_ && !policy::CardToRemove(Collection(), data.GetMoney(), DeleteCardsPanel::kPrice).empty() &&
            TapObject(PressableButton(merchant->gameObject(), {"DeleteBtn"}), "the removal"))
            return true;
        removedThisVisit_ = true;
        TapObject(PressableButton(merchant->gameObject(), {"CloseBtn"}), "leave the merchant");
        return true;
    }
    // The rest site: as much rest as the health wants and the money allows, once a visit, then back.
    if (BasePanel* rest = ShownPanel("RestPanel")) {
        if (!restedThisVisit_) {
            restedThisVisit_ = true;
            auto* panel = dynamic_cast<RestPanel*>(rest);
            const std::string choice = policy::RestChoice(static_cast<float>(data.GetInitialHp()), static_cast<float>(data.GetMaxHp()),
                                                          data.GetMoney(), panel ? panel->SomeHpPrice : 30, panel ? panel->MaxHpPrice : 100);
            if (!choice.empty() && TapObject(PressableButton(rest->gameObject(), {choice.c_str()}), "rest"))
                return true;
        }
        if (TapObject(PressableButton(rest->gameObject(), {"ReturnBtn"}), "leave the rest site")) return true;
        return true;
    }
    // The shop and the event are looked for only while something is left to do there.
    if (engine::GameObject* shop = restedThisVisit_ && shoppedThisVisit_ ? nullptr : engine::GameObject::Find("ShoreInBack");
        Active(shop)) {
        // Rest first (what is left buys and removes), then the merchant.
        if (!restedThisVisit_ && !policy::RestChoice(static_cast<float>(data.GetInitialHp()), static_cast<float>(data.GetMaxHp()),
                                                     data.GetMoney(), 30, 100).empty())
            if (TapObject(PressableButton(shop, {"RestBtn"}), "go to the rest site")) return true;
        restedThisVisit_ = true;
        if (!shoppedThisVisit_) {
            shoppedThisVisit_ = true;
            if (TapObject(PressableButton(shop, {"StoreBtn"}), "go to the merchant")) return true;
        }
    }
    // An event: the option that suits the run's state (or the first it allows), once; then the exit.
    if (engine::GameObject* event = choseThisVisit_ ? nullptr : engine::GameObject::Find("AdventureInBack"); Active(event)) {
        choseThisVisit_ = true;
        std::string eventName;
        if (auto* room = event->GetComponentInChildren<AdventureRoom>(); room && room->adventureName) eventName = room->adventureName->text;
        const std::string wanted = "btnOption" + std::to_string(policy::EventOption(eventName, share, data.GetMoney()));
        if (TapObject(PressableButton(event, {wanted.c_str(), "btnOption1", "btnOption2", "btnOption3"}), "the option " + wanted + " of " + eventName))
            return true;
    }
    for (auto& button : exits->exitButtons)
        if (Active(button) && TapObject(button->gameObject(), "leave the room")) return true;
    return false;
}

bool RunPlayer::OnMap() {
    restedThisVisit_ = choseThisVisit_ = shoppedThisVisit_ = removedThisVisit_ = rewardSeen_ = false;
    boughtThisVisit_ = looksAtRemoval_ = looksAtMerchant_ = 0;
    askedRemoval_ = false;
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
    // The pulses are those of the last find while the world keeps its shape: objects made or freed and
    // components added or removed all move its stamp, and nothing else changes what the find gives or
    // its order (the world's objects in the order they were made).
    const engine::World& world = engine::World::Current();
    if (pulsesStamp_ != world.stamp()) {
        pulses_ = world.FindObjectsOfTypeAll<LoopEffect>();
        pulsesStamp_ = world.stamp();
    }
    for (LoopEffect* pulse : pulses_)
        if (pulse->isPulsing() && Active(pulse->gameObject()) && onTop(pulse->gameObject())) pulsing.push_back(pulse->gameObject());
    if (pulsing.empty()) {
        lastAction_ = "waiting for a reachable room";
        return false;
    }
    std::vector<std::string> kinds;
    for (engine::GameObject* room : pulsing) kinds.push_back(KindOf(*room));
    const std::string kind = policy::ChooseRoomKind(kinds, HealthShare(), GameDataMgr::GetInstance().GetMoney());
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
