#pragma once
// The card shop of the shop room. It offers up to ten cards from the run's ring of offered cards, each
// at a price of 10 to 100 drawn when the stock is drawn; a click on an offer asks "确定要花{price}元
// 购买这张卡吗？" and a confirmed purchase adds the card to the collection. The stock is one per process:
// closing and reopening the panel shows the same offers until the store button forgets it
// (ResetStore), and the next merchant panel to start draws a new one.
//
// A card on show is flagged IsInMerchant; the card click handler hands it to BuyCard (and takes the
// clicked card off the shelf until the offers are shown again).
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/resources/Assets.h"
#include "game/framework/BasePanel.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

struct StoreCardInfo {
    std::string cardName;  // the card template's path, "Prefabs/Card/Normal/" + short name
    int price = 0;
    bool isSold = false;
};

class MerchantPanel : public BasePanel {
public:
    // --- the stock and the confirmation, shared by every merchant panel ---
    static inline std::vector<StoreCardInfo> storeCards;
    static inline bool isStoreInitialized = false;
    static inline int initialCardCount = 10;
    static inline int currentCardCount = 10;  // offers not sold
    static inline engine::Ref<engine::GameObject> BuyPanel;
    static inline std::string BuycardName;
    static inline int CardPrice = 0;
    static inline engine::Ref<engine::Text> BuyCardTxt;
    static inline engine::Ref<engine::GameObject> BuyCardPos;  // parent of the confirmation's card preview
    static inline engine::Ref<engine::Button> BuyBtn;  // greyed while the price is more than the money

    static constexpr int kMinPrice = 10;
    static constexpr int kMaxPrice = 100;

    // --- this panel ---
    engine::Ref<engine::GameObject> CardContent;
    std::array<engine::Ref<engine::GameObject>, 25> Cards;
    std::shared_ptr<engine::Font> font;   // of the price tags
    engine::Ref<engine::Image> PriceImg;  // its sprite is the price tags' background

    // Opens the confirmation for an offer: the question, a preview of the card (earlier previews stay
    // beneath it) and the buy and cancel buttons. A purchase the money does not cover is refused.
    static void BuyCard(const std::string& name, int value);
    // Forgets the stock, so the next merchant panel to start draws a new one.
    static void ResetStore();
    static int GetAvailableCardCount();
    // The first unsold offer of that card at that price becomes sold; none such, nothing changes.
    static void MarkCardAsSold(const std::string& name, int price);

    // Shows the unsold offers in stock order, each with its price tag.
    void GenerateCards();
    void ShowMe() override;

protected:
    void Awake() override;
    void Start() override;

private:
    static void DrawStock();
    void CreateCardUIElements(engine::GameObject* card, int price);
    void ConfirmPurchase();
    void CancelPurchase();

    bool started_ = false;
};
