/*
 * Runs the shop in two steps over stock that is static and so outlives the panel. Start draws the
 * stock if none is held and GenerateCards lays out the unsold offers; a clicked offer reaches
 * BuyCard, which stores its name and price and opens the question. ConfirmPurchase then reads that
 * stored pair, moves the money and the card, marks the offer sold and lays the shelf out again.
 * Awake must have run before BuyCard can show anything, as it fills the static references to the
 * confirmation's parts.
 */
#include "game/menus/MerchantPanel.h"

#include <algorithm>
#include <memory>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/CardClickHandler.h"
#include "game/battle/panels/PanelCards.h"
#include "game/cards/BaseCard.h"
#include "game/framework/UIManager.h"
#include "game/menus/DeleteCardsPanel.h"
#include "game/menus/ShopCards.h"
#include "game/rundata/GameDataMgr.h"

REGISTER_COMPONENT_DERIVED(MerchantPanel, BasePanel, FIELD(font), FIELD(PriceImg))

namespace {

constexpr const char* kPanelName = "MerchantPanel";
// Where a price tag hangs from its card's middle, in world units: on the card's bottom edge, below the
// card's text box, which fills the lower part of the face down to 160 below the middle.
constexpr float kTagOffsetX = 40;
constexpr float kTagOffsetY = -175;

}  // namespace

void MerchantPanel::Awake() {
    BasePanel::Awake();
    CardContent = GetChildObject("CardContent");
    BuyPanel = GetChildObject("BuyPanel");
    BuyCardPos = GetChildObject("BuyCardPos");
    BuyCardTxt = GetControl<engine::Text>("BuyCardTxt");
    BuyBtn = GetControl<engine::Button>("BuyBtn");
    auto wire = [this](const char* name, std::function<void()> action) {
        if (auto* button = GetControl<engine::Button>(name)) button->onClick.AddListener(std::move(action));
    };
    wire("CloseBtn", [] { UIManager::GetInstance().HidePanel(kPanelName); });
    wire("DeleteBtn", [] { UIManager::GetInstance().ShowPanel<DeleteCardsPanel>("DeleteCardsPanel", E_UI_Layer::Mid); });
    if (BuyBtn) BuyBtn->onClick.AddListener([this] { ConfirmPurchase(); });
    wire("QuitBtn", [this] { CancelPurchase(); });
    if (BuyPanel) BuyPanel->SetActive(false);
    // A static function needs no panel object behind it; BuyCard tests the shared references
    // before using them.
    CardClickHandler::shopActions.buyCard = &MerchantPanel::BuyCard;
}

void MerchantPanel::Start() {
    if (!isStoreInitialized) DrawStock();
    started_ = true;
    GenerateCards();
}

void MerchantPanel::ShowMe() {
    // The panel manager also calls this as the panel first arrives; the first showing is Start's.
    if (started_) GenerateCards();
}

void MerchantPanel::DrawStock() {
    storeCards.clear();
    auto& data = GameDataMgr::GetInstance();
    // The + 1 lets kMaxPrice itself come up, since the upper bound is left out of the draw.
    for (int i = 0; i < initialCardCount; ++i)
        storeCards.push_back({data.GetCard(), engine::Random::Range(kMinPrice, kMaxPrice + 1), false});
    isStoreInitialized = true;
    currentCardCount = initialCardCount;
}

void MerchantPanel::ResetStore() {
    isStoreInitialized = false;
    storeCards.clear();
    currentCardCount = initialCardCount;
}

int MerchantPanel::GetAvailableCardCount() {
    return static_cast<int>(std::count_if(storeCards.begin(), storeCards.end(), [](const auto& c) { return !c.isSold; }));
}

void MerchantPanel::MarkCardAsSold(const std::string& name, int price) {
    // Name and price are all that identify an offer here, so of two equal ones, say the same card
    // twice at 45, a purchase takes the earlier and leaves the other for sale.
    auto it = std::find_if(storeCards.begin(), storeCards.end(),
                           [&](const auto& c) { return c.cardName == name && c.price == price && !c.isSold; });
    if (it == storeCards.end()) return;
    it->isSold = true;
    --currentCardCount;
}

void MerchantPanel::GenerateCards() {
    // The shelf is rebuilt from nothing each time, so old card objects and their references go
    // first, or the offers would appear twice.
    panel_cards::DestroyChildren(CardContent.get());
    Cards.fill({});
    int shown = 0;
    for (const StoreCardInfo& offer : storeCards) {
        // currentCardCount drops with each sale: after 3 of 10 are sold, the loop stops once 7
        // cards are up. Cards has 25 places, and this test also keeps the write below inside it.
        if (shown >= currentCardCount || shown >= static_cast<int>(Cards.size())) break;
        if (offer.isSold) continue;
        engine::Debug::Log(offer.cardName);
        BaseCard* card = shop_cards::Create(offer.cardName, CardContent.get());
        if (!card) continue;
        card->price = offer.price;
        card->IsInMerchant = true;
        CreateCardUIElements(card->gameObject(), offer.price);
        Cards[shown++] = card->gameObject();
    }
}

void MerchantPanel::CreateCardUIElements(engine::GameObject* card, int price) {
    auto* tag = engine::GameObject::Create("PriceBackground", card->transform());
    tag->ReplaceTransform(std::make_unique<engine::RectTransform>());
    auto* tagRect = static_cast<engine::RectTransform*>(tag->transform());
    auto* background = tag->AddComponent<engine::Image>();
    if (PriceImg) background->sprite = PriceImg->sprite;
    background->SetNativeSize();
    tagRect->SetAnchoredPosition({0, 0});
    tagRect->SetSizeDelta({100, 30});
    // The offset is added to the world position the tag has after anchoring, so a tag at (500,
    // 300) moves to (540, 125).
    const engine::Vector3 at = tagRect->position();
    tagRect->SetPosition({at.x + kTagOffsetX, at.y + kTagOffsetY, 0});

    auto* label = engine::GameObject::Create("PriceText", tag->transform());
    label->ReplaceTransform(std::make_unique<engine::RectTransform>());
    auto* labelRect = static_cast<engine::RectTransform*>(label->transform());
    // Anchors at opposite corners with a zero size delta stretch the label over the whole tag, so
    // the number is centred on it.
    labelRect->SetAnchorMin({0, 0});
    labelRect->SetAnchorMax({1, 1});
    labelRect->SetSizeDelta({0, 0});
    auto* text = label->AddComponent<engine::Text>();
    text->text = std::to_string(price);
    text->font = font;
    text->fontSize = 23;
    text->color = {0, 0, 0, 1};
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->wrap = false;
    text->raycastTarget = false;
}

void MerchantPanel::BuyCard(const std::string& name, int value) {
    BuycardName = name;
    CardPrice = value;
    if (BuyCardTxt) BuyCardTxt->text = "确定要花" + std::to_string(value) + "元购买这张卡吗？";
    engine::Debug::Log(name);
    if (BaseCard* preview = BuyCardPos ? shop_cards::Create(name, BuyCardPos.get()) : nullptr) {
        preview->IsInMerchant = true;
        preview->IsBuy = true;
    }
    // Money equal to the price is enough, the same test ConfirmPurchase makes again before it
    // takes the money.
    if (BuyBtn) BuyBtn->interactable = GameDataMgr::GetInstance().GetMoney() >= value;
    if (BuyPanel) BuyPanel->SetActive(true);
}

void MerchantPanel::ConfirmPurchase() {
    auto& data = GameDataMgr::GetInstance();
    if (data.GetMoney() < CardPrice) return;  // refused; the question stays
    data.ReduceMoney(CardPrice);
    data.AddCardToPlayerOnlyNum(BuycardName, 1);
    // Marked before the shelf is rebuilt, or the card just bought would be laid out again.
    MarkCardAsSold(BuycardName, CardPrice);
    if (BuyPanel) BuyPanel->SetActive(false);
    GenerateCards();
}

void MerchantPanel::CancelPurchase() {
    if (BuyPanel) BuyPanel->SetActive(false);
    // Rebuilding puts the clicked card back among the offers.
    GenerateCards();
}
