/*
 * Ties the battle screen together: it fills the deck and deals the first hand, shows the clock's
 * state every frame, and turns clicks into round starts or panels. Cards come from CardManager,
 * while round flags and spent power live in TimeManager, which this panel both reads and changes.
 * Panels are made on first use and kept, and events hide the combatants while one is open. Awake
 * must finish before Start, which opens and closes the discard panel once.
 */
#include "game/battle/GamePanel.h"

#include <string>
#include <string_view>

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"
#include "game/battle/CardManager.h"
#include "game/battle/TimeManager.h"
#include "game/battle/panels/ChangeCardPostionPanel.h"
#include "game/cards/BaseCard.h"
#include "game/cards/CardNames.h"
#include "game/framework/EventCenterMgr.h"
#include "game/framework/EventNames.h"
#include "game/framework/ResourceManager.h"
#include "game/map/MapEncounterData.h"

REGISTER_COMPONENT_DERIVED(GamePanel, BasePanel, FIELD(HandCardArea), FIELD(readyArea), FIELD(readyAreaParent),
                           FIELD(monsterPoint), FIELD(playerPoint))

namespace {

constexpr const char* kPowerFullText = " 已满";
constexpr engine::Color kPowerOpenColor{1, 0.85f, 0.4f, 1};
constexpr engine::Color kPowerFullColor{0.62f, 0.92f, 0.66f, 1};
constexpr const char* kConfirmRunningText = "回合进行中";

}  // namespace

bool GamePanel::QueuesItself(const std::string& cardName) {
    return CardName::IsOneOf(CardName::kSelfQueuingOmens, cardName);
}

void GamePanel::Awake() {
    BasePanel::Awake();
    engine::GameObject* abandon = engine::GameObject::Find("AbandonPanel(Clone)");
    // A discard panel already in the scene is adopted only if active; otherwise ShowAbondonPanel
    // makes one.
    abondonPanel = abandon && abandon->activeInHierarchy() ? abandon : nullptr;
    btnConfirm = GetControl<engine::Button>("btnEnsure");
    btnCardGroup = GetControl<engine::Button>("btnCardGroup");
    btnAbandon = GetControl<engine::Button>("btnAbandonArea");
    slider = GetControl<engine::Slider>("TimeSlider");
    textRound = GetControl<engine::Text>("textRound");
    textCardsNum = GetControl<engine::Text>("textCardsNum");
    textPower_ = GetControl<engine::Text>("textPower");

    auto& events = EventCenterMgr::GetInstance();
    events.AddEventListener(EventName::MonstersGone, this, &GamePanel::ShowOneRoundOverPanel);
    auto& deck = CardManager::Instance();
    // Filling must precede dealing, as the pile is empty until then. It also appends, so the
    // instance is expected to be fresh here.
    deck.FillOriginalCrads();
    deck.GenerateCards(6);
    events.AddEventListener(EventName::HideCombatants, this, &GamePanel::HideCharacter);
    events.AddEventListener(EventName::ShowCombatants, this, &GamePanel::ShowCharacter);
    // The room's monster spawner sleeps in the template until there is a room's encounter to read; a
    // battle without one (a harness's stand-in opponent) leaves it asleep.
    if (MapEncounterData::Current)
        if (engine::Transform* spawner = transform()->Find("MonsterGenerator")) spawner->gameObject()->SetActive(true);
}

void GamePanel::Start() {
    // The discard pile exists, hidden, from the first frame, so it counts every discard.
    ShowAbondonPanel();
    // Closing raises ShowCombatants, which undoes the HideCombatants raised by the opening, so the
    // combatants end up visible.
    HideAbondonPanel();
}

void GamePanel::OnDestroy() {
    // Mirrors the three registrations in Awake; a listener added there needs its removal here.
    auto& events = EventCenterMgr::GetInstance();
    events.RemoveEventListener(EventName::MonstersGone, this, &GamePanel::ShowOneRoundOverPanel);
    events.RemoveEventListener(EventName::HideCombatants, this, &GamePanel::HideCharacter);
    events.RemoveEventListener(EventName::ShowCombatants, this, &GamePanel::ShowCharacter);
}

void GamePanel::OnClick(const std::string& btnName) {
    if (btnName == "btnEnsure")
        BtnConfirmClickEvent();
    else if (btnName == "btnCardGroup")
        ShowCardGroupPanel();
    else if (btnName == "btnAbandonArea")
        ShowAbondonPanel();
}

void GamePanel::Update() {
    TimeManager* clock = TimeManager::Instance;
    if (clock) {
        // The limit is tested to avoid a division by zero, and the casts keep the fraction: 3 of 6
        // gives 0.5, where integer division would give 0.
        if (slider && clock->oneRoundLimit != 0)
            slider->SetValue(static_cast<float>(clock->count) / static_cast<float>(clock->oneRoundLimit));
        if (textRound) roundText_.Show(*textRound, clock->round, [&] { return "Round: " + std::to_string(clock->round); });
        ShowPower(*clock);
        ShowConfirm(*clock);
    }
    if (textCardsNum) {
        const std::size_t left = CardManager::Instance().secondCards.size();
        cardsNumText_.Show(*textCardsNum, left, [left] { return std::to_string(left); });
    }
}

void GamePanel::ShowPower(const TimeManager& clock) {
    if (!textPower_) return;
    // The last card may take the queue past the budget: the queue is then full, which is as it should be.
    const bool full = clock.curPower >= clock.oneRoundLimit;
    // Both numbers form the key because either can change the text. A queue of 7 on a limit of 6
    // reads "7/6" followed by the full mark.
    powerText_.Show(*textPower_, {clock.curPower, clock.oneRoundLimit}, [&] {
        std::string text = std::to_string(clock.curPower) + "/" + std::to_string(clock.oneRoundLimit);
        if (full) text += kPowerFullText;
        return text;
    });
    textPower_->color = full ? kPowerFullColor : kPowerOpenColor;
}

void GamePanel::ShowConfirm(const TimeManager& clock) {
    if (!btnConfirm) return;
    // While the ticks run a press does nothing; the button says so and greys out.
    const bool running = clock.executeTimeCount && !clock.isEnemyDie;
    btnConfirm->interactable = !running;
    // Looked up on first need and kept; while no label is found, the search is repeated on each
    // call.
    if (!confirmLabel_)
        if (engine::Transform* label = btnConfirm->transform()->Find("Label"))
            confirmLabel_ = label->gameObject()->GetComponent<engine::Text>();
    if (!confirmLabel_) return;
    // The button's own wording is saved before the first overwrite below, so it can come back when
    // the ticks stop.
    if (confirmText_.empty()) confirmText_ = confirmLabel_->text;
    const std::string_view shown = running ? std::string_view(kConfirmRunningText) : std::string_view(confirmText_);
    if (confirmLabel_->text != shown) confirmLabel_->text = shown;
}

// Sends the dealt cards to their places: omens that queue themselves go straight into the play
// queue while there is room, and the rest go to the hand. GetCards has already dropped dead and
// selected entries.
void GamePanel::MoveCardsToHandArea() {
    auto& deck = CardManager::Instance();
    // A copy, so the deck's list may change while this loop runs.
    cards = deck.GetCards();
    TimeManager* clock = TimeManager::Instance;
    auto& events = EventCenterMgr::GetInstance();
    for (size_t i = 0; i < cards.size(); ++i) {
        BaseCard* card = cards[i].get();
        if (!card) continue;
        engine::Transform* t = card->transform();
        // The fixed six, as the queue's own budget test uses the clock's limit only for clicks.
        if (clock && QueuesItself(card->gameObject()->name) && clock->curPower < 6) {
            // Marks the card so that the next GetCards leaves it out of the hand and
            // ClearUnusedCards passes over it.
            card->isSelected = true;
            card->isReady = true;
            if (readyArea) t->SetParent(readyArea->transform(), true);
            // The test looks at the power before this card: at 5 a card costing 3 still enters and
            // brings it to 8, after which no further card queues itself.
            clock->curPower += card->consume;
            t->SetLocalRotation(engine::Quaternion{});
            deck.playerSelectedCards.push_back(card);
            // Raised after the push, because CardQueueManager reads the queue when it hears this.
            events.EventTrigger(EventName::PlayerCardPaid);
            continue;
        }
        if (HandCardArea) t->SetParent(HandCardArea->transform(), true);
        // The delay follows the list index, so the fourth card starts at 0.3 s. A self-queued card
        // leaves its slot in the rhythm empty.
        engine::DOScale(t, 1.0f, 0.5f).SetEase(engine::Ease::OutQuad).SetDelay(static_cast<float>(i) * 0.1f);
    }
    events.EventTrigger(EventName::HandSpread);
}

// Starts the ticks, either from planning or after an enemy's death. A finished battle and an open
// card exchange both block it before any flag is changed.
void GamePanel::BtnConfirmClickEvent() {
    TimeManager* clock = TimeManager::Instance;
    if (!clock) return;
    if (clock->isOver) {
        engine::Debug::Log("结束,不处理点击事件");
        return;
    }
    if (clock->isChangeCard) {
        engine::Debug::Log("选卡不处理确认");
        return;
    }
    if (clock->planCard) {
        // Set before StartCount, so the counting starts with the flag already up.
        clock->executeTimeCount = true;
        clock->StartCount();
        clock->planCard = false;
    }
    if (clock->isEnemyDie) {
        // Clearing this also lets ShowConfirm grey the button out again on the next frame.
        clock->isEnemyDie = false;
        clock->executeTimeCount = true;
        clock->StartCount();
    }
}

// The caller's Ref is the cache: it reads null once the panel is destroyed, so the next call makes
// a new one. If loading fails it stays null and the next call tries again.
void GamePanel::ShowOrCreate(engine::Ref<engine::GameObject>& panel, const char* templatePath) {
    if (panel) {
        panel->SetActive(true);
        return;
    }
    engine::GameObject* made = ResourceManager::GetInstance().Load<engine::GameObject>(templatePath);
    if (!made) return;
    // Passing false keeps the panel's local layout instead of its world position. Without a Canvas
    // the panel stays unparented.
    if (engine::GameObject* canvas = engine::GameObject::Find("Canvas")) made->transform()->SetParent(canvas->transform(), false);
    panel = made;
}

void GamePanel::ShowCardGroupPanel() {
    auto& events = EventCenterMgr::GetInstance();
    events.EventTrigger(EventName::HideCombatants);
    ShowOrCreate(cardGroupPanel, "UI/GameScene/CardGroupPanel");
    // Comes last, when a panel made by this very call already exists.
    events.EventTrigger(EventName::ShowDeckPanel);
}

void GamePanel::ShowAbondonPanel() {
    auto& events = EventCenterMgr::GetInstance();
    events.EventTrigger(EventName::HideCombatants);
    ShowOrCreate(abondonPanel, "UI/GameScene/AbandonPanel");
    events.EventTrigger(EventName::ShowDiscardPanel);
}

void GamePanel::HideAbondonPanel() {
    EventCenterMgr::GetInstance().EventTrigger(EventName::ShowCombatants);
    // Deactivated, not destroyed, so the same object and its contents serve the next opening.
    if (abondonPanel) abondonPanel->SetActive(false);
}

void GamePanel::ShowChangePositionPanel() {
    EventCenterMgr::GetInstance().EventTrigger(EventName::HideCombatants);
    engine::Debug::Log("点击了一下打开面板");
    // Must be read before ShowOrCreate fills the Ref; afterwards a new panel could not be told
    // from an old one.
    const bool made = !changeCardPositionPanel;
    ShowOrCreate(changeCardPositionPanel, "UI/GameScene/ChangeCardPostionPanel");
    if (!changeCardPositionPanel) return;
    // Cards look the panel up by this name.
    if (made) changeCardPositionPanel->name = "ChangeCardPostionPanel";
    // Blocks the confirm button during the exchange. It is set only once a panel exists, so a
    // failed load does not lock the round.
    if (TimeManager* clock = TimeManager::Instance) clock->isChangeCard = true;
    engine::Debug::Log("执行了更新函数");
    if (auto* panel = changeCardPositionPanel->GetComponent<ChangeCardPostionPanel>()) panel->OpenPanel();
}

void GamePanel::OnPointerClick(engine::PointerEventData& eventData) {
    // The queue cannot be rearranged while the ticks run.
    if (const TimeManager* clock = TimeManager::Instance; clock && clock->executeTimeCount) return;
    engine::GameObject* hit = eventData.pointerCurrentRaycast.gameObject.get();
    if (!hit) {
        engine::Debug::Log("没有点击到任何对象");
        return;
    }
    engine::Debug::Log("点击了：" + hit->name);
    // Only a direct hit on this object counts; a click that lands on a card or another child does
    // not open the panel.
    if (hit == readyAreaParent) {
        engine::Debug::Log("准备区域被点击，打开交换面板");
        ShowChangePositionPanel();
    }
}

void GamePanel::ShowOneRoundOverPanel() {
    EventCenterMgr::GetInstance().EventTrigger(EventName::HideCombatants);
    ShowOrCreate(oneRoundOverPanel, "UI/GameScene/OneRoundOverPanel");
}

void GamePanel::ShowCharacter() {
    if (monsterPoint) monsterPoint->SetActive(true);
    if (playerPoint) playerPoint->SetActive(true);
}

// Deactivates the two stand points and with them everything parented there; either may be unset.
void GamePanel::HideCharacter() {
    if (monsterPoint) monsterPoint->SetActive(false);
    if (playerPoint) playerPoint->SetActive(false);
}
