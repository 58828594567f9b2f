#pragma once
// The player's cards for one battle: the battle deck (templates), the draw pile (templates), the hand
// and the play queue (card objects), and the cards used since the draw pile was last rebuilt. A plain
// object, made fresh at every battle opening.
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/resources/Template.h"

class BaseCard;

class CardManager {
public:
    std::vector<std::shared_ptr<engine::Template>> orginalCards;
    std::vector<std::shared_ptr<engine::Template>> secondCards;
    // Card objects die on their own (resolved, destroyed by effects), so the lists hold Refs: an entry
    // reads null once its card is gone.
    std::vector<engine::Ref<BaseCard>> playerOwnedCards;  // entries may be null after clearing
    std::deque<engine::Ref<BaseCard>> playerSelectedCards;
    std::map<std::string, int> playerUsedCards;
    int zeroCardNum = 0;
    bool isRandomValue = false;
    std::map<std::string, int> everyOneRoundPlayerCanUseCards;

    static CardManager& Instance();
    static void ResetInstance();
    // While one lives, the battle's deck is set aside untouched and Instance serves a fresh one (a dry
    // run of the round); the fresh one goes when the scope ends.
    class SetAside {
    public:
        SetAside();
        ~SetAside();
        SetAside(const SetAside&) = delete;
        SetAside& operator=(const SetAside&) = delete;

    private:
        std::unique_ptr<CardManager> saved_;
    };

    void ResetManager();
    void FillOriginalCrads();
    // The first template among Prefabs/Card/{Normal,Advanced,Middle,}/<name>, or null.
    std::shared_ptr<engine::Template> LoadCardTemplate(const std::string& cardName);
    void GenerateCards(int n);
    void ClearUnusedCards();
    void UpdateCards();
    std::vector<engine::Ref<BaseCard>>& GetCards();
    void AddOneCardToSelectedCards(BaseCard* card);
    void ModifyOneCardConsumeToZero(int n);
    bool ContainsCard(const std::string& cardName) const;
    bool ContainsU006() const { return ContainsCard("U_006"); }

    // The card behaviour a template would make, with the template's own values (consume, isInherent,
    // isConsumables...) and cardName = the template's name; null when it makes no card. Cached.
    const BaseCard* CardOf(const std::shared_ptr<engine::Template>& tpl) const;

    CardManager(const CardManager&) = delete;
    CardManager& operator=(const CardManager&) = delete;
    ~CardManager();

private:
    CardManager();
    // A card object of the template, named after it, marked as the player's.
    static BaseCard* CreateCard(const std::shared_ptr<engine::Template>& tpl);
    static void RaiseCost(BaseCard* card);

    // A card template and the path it was found at.
    struct FoundCard {
        std::shared_ptr<engine::Template> tpl;
        std::string path;
    };
    static FoundCard FindCardTemplate(const std::string& cardName);
    // The log line of one look-up: where the template was found, or that it was not.
    static void ReportCardTemplate(const FoundCard& found, const std::string& cardName);
};
