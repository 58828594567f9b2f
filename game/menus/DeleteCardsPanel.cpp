/*
 * Implements both card removal panels as one template, where Self supplies the price, the card
 * flag, the panel name and the Confirm step. Awake finds the controls and registers
 * ShowDestroyPanel with the card click handler; a click there stores the card's path in Cardname
 * and opens the question. Confirm then takes that card from the collection, and GenerateCards
 * rebuilds the grid from what is left. The question's controls are static, so they are those of
 * the panel of that class that woke last.
 */
#include "game/menus/DeleteCardsPanel.h"

#include <type_traits>

#include "engine/core/Debug.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/CardClickHandler.h"
#include "game/battle/panels/PanelCards.h"
#include "game/framework/UIManager.h"
#include "game/menus/ShopCards.h"
#include "game/rundata/GameDataMgr.h"

REGISTER_COMPONENT_DERIVED(DeleteCardsPanel, BasePanel)
REGISTER_COMPONENT_DERIVED(DeleteCardsPanelOther, BasePanel)

template <class Self>
void CardRemovalPanel<Self>::Awake() {
    BasePanel::Awake();
    DeletContent = GetChildObject("DeletContent");
    if (DeletContent) gridLayout = DeletContent->template GetComponent<engine::GridLayoutGroup>();
    DeletClosebtn = GetControl<engine::Button>("DeletCloseBtn");
    SureDeletBtn = GetControl<engine::Button>("SureDeletBtn");
    NotDeletBtn = GetControl<engine::Button>("NotDeletBtn");
    DeletPanel = GetChildObject("DeletPanel");
    CardPos = GetChildObject("CardPos");
    // Each class fills its own slot of the handler, so both panels can be registered at once
    // without one replacing the other.
    if constexpr (std::is_same_v<Self, DeleteCardsPanel>)
        CardClickHandler::shopActions.showDestroyPanel = &Self::ShowDestroyPanel;
    else
        CardClickHandler::shopActions.showDestroyPanelOther = &Self::ShowDestroyPanel;
}

template <class Self>
void CardRemovalPanel<Self>::Start() {
    HideConfirmation();
    GenerateCards();
}

template <class Self>
void CardRemovalPanel<Self>::HideConfirmation() {
    if (DeletPanel) DeletPanel->SetActive(false);
}

template <class Self>
bool CardRemovalPanel<Self>::CanPay() {
    // With the free panel's price of 0 this holds for any balance that is not negative.
    return GameDataMgr::GetInstance().GetMoney() >= Self::kPrice;
}

template <class Self>
void CardRemovalPanel<Self>::OnClick(const std::string& btnName) {
    if (btnName == "DeletCloseBtn") {
        engine::Debug::Log(btnName);
        UIManager::GetInstance().HidePanel(Self::kPanelName);
    } else if (btnName == "SureDeletBtn") {
        // Confirm is not virtual: the cast picks the derived class's version at compile time.
        static_cast<Self*>(this)->Confirm();
    } else if (btnName == "NotDeletBtn") {
        HideConfirmation();
        GenerateCards();
    }
}

template <class Self>
void CardRemovalPanel<Self>::ShowDestroyPanel(const std::string& name) {
    Cardname = name;
    if (SureDeletBtn) SureDeletBtn->interactable = CanPay();
    if (DeletPanel) DeletPanel->SetActive(true);
    engine::Debug::Log(name);
    if (!CardPos) {
        engine::Debug::LogWarning("Pos==null");
        return;
    }
    // The flag is a pointer to a member of BaseCard, so the same line marks IsInDestroyCard or
    // IsInDeletCard, depending on Self.
    if (BaseCard* preview = shop_cards::Create(Cardname, CardPos.get())) preview->*Self::kFlag = true;
}

template <class Self>
void CardRemovalPanel<Self>::GenerateCards() {
    engine::GameObject* content = DeletContent.get();
    if (!content) return;
    panel_cards::DestroyChildren(content);
    // Without a layout group the cell is a sixth of the grid's width, about 230.7, by one row's
    // height.
    const engine::Vector2 cell = gridLayout ? gridLayout->cellSize : engine::Vector2{kGridWidth / MaxCardsPerRow, kRowHeight};
    int shown = 0;
    for (const auto& [path, count] : GameDataMgr::GetInstance().GetCardDic()) {
        for (int i = 0; i < count; ++i) {
            if constexpr (Self::kLogsCards) engine::Debug::Log(path);
            if (BaseCard* card = shop_cards::CreateInCell(path, content, cell)) {
                card->*Self::kFlag = true;
                ++shown;
            }
        }
    }
    // Rounds up to whole rows: 12 cards give 2 rows, 13 give 3 and so a height of 1020, and none
    // give 0. Cards that could not be created are not counted.
    const int rows = (shown + MaxCardsPerRow - 1) / MaxCardsPerRow;
    if (auto* rect = engine::AsRect(content->transform())) {
        rect->SetSizeWithCurrentAnchors(true, kGridWidth);
        rect->SetSizeWithCurrentAnchors(false, kRowHeight * static_cast<float>(rows));
    }
}

void DeleteCardsPanel::Confirm() {
    // Checked again at the moment of paying, since the button's state dates from when the question
    // was opened.
    if (!CanPay()) return;
    auto& data = GameDataMgr::GetInstance();
    data.ReduceMoney(kPrice);
    data.ReduceCardToPlayerbyNum(Cardname, 1);
    HideConfirmation();
    // The grid does not follow the collection by itself; without this the removed copy would still
    // be shown.
    GenerateCards();
}

void DeleteCardsPanelOther::Confirm() {
    GameDataMgr::GetInstance().ReduceCardToPlayerbyNum(Cardname, 1);
    GenerateCards();
    UIManager::GetInstance().HidePanel(kPanelName);
}

// The template's member functions are defined in this source file, so both panels are instantiated
// here for the rest of the program to link against.
template class CardRemovalPanel<DeleteCardsPanel>;
template class CardRemovalPanel<DeleteCardsPanelOther>;
