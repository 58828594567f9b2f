#pragma once
// Card removal: every copy of the collection in a grid of six a row; a click on one asks to remove it,
// with a preview, and a confirmed removal takes one copy out of the collection.
//   DeleteCardsPanel       from the merchant: 100 money a removal, as often as the money lasts; the
//                          panel stays open. Its cards are flagged IsInDestroyCard.
//   DeleteCardsPanelOther  from an adventure event: one removal for free, then the panel closes.
//                          Its cards are flagged IsInDeletCard.
// Cancel closes the question and leaves the panel as it was, in both. Each class keeps its own
// confirmation (the question object, the card asked about and the preview's parent), shared by its
// panels, for the card click handler to open.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/cards/BaseCard.h"
#include "game/framework/BasePanel.h"

namespace engine {
class Button;
class GridLayoutGroup;
}  // namespace engine

template <class Self>
class CardRemovalPanel : public BasePanel {
public:
    static constexpr int MaxCardsPerRow = 6;
    static constexpr float kGridWidth = 1384;
    static constexpr float kRowHeight = 340;

    engine::Ref<engine::GameObject> DeletContent;
    engine::Ref<engine::GridLayoutGroup> gridLayout;
    engine::Ref<engine::Button> DeletClosebtn;
    engine::Ref<engine::Button> NotDeletBtn;

    // --- the confirmation, one per class ---
    static inline engine::Ref<engine::GameObject> DeletPanel;
    static inline std::string Cardname;  // the card asked about: its template path
    static inline engine::Ref<engine::GameObject> CardPos;  // parent of the preview
    static inline engine::Ref<engine::Button> SureDeletBtn;  // greyed while the money does not cover it

    // Asks about the card at that path: shows the question with a preview of it (earlier previews
    // stay beneath it). Without the preview's parent it warns "Pos==null" and shows none.
    static void ShowDestroyPanel(const std::string& name);

    // Shows every copy of the collection in collection order, and sizes the grid to its rows.
    void GenerateCards();

protected:
    void Awake() override;
    void Start() override;
    void OnClick(const std::string& btnName) override;
    void HideConfirmation();
    static bool CanPay();
};

class DeleteCardsPanel : public CardRemovalPanel<DeleteCardsPanel> {
public:
    static constexpr const char* kPanelName = "DeleteCardsPanel";
    static constexpr bool BaseCard::*kFlag = &BaseCard::IsInDestroyCard;
    static constexpr int kPrice = 100;
    static constexpr bool kLogsCards = true;

private:
    friend class CardRemovalPanel<DeleteCardsPanel>;
    // Pays and removes; the panel stays open for the next one.
    void Confirm();
};

class DeleteCardsPanelOther : public CardRemovalPanel<DeleteCardsPanelOther> {
public:
    static constexpr const char* kPanelName = "DeleteCardsPanelOther";
    static constexpr bool BaseCard::*kFlag = &BaseCard::IsInDeletCard;
    static constexpr int kPrice = 0;
    static constexpr bool kLogsCards = false;

private:
    friend class CardRemovalPanel<DeleteCardsPanelOther>;
    // Removes, then closes: one free removal.
    void Confirm();
};
