/*
 * Keeps one battle's cards in a single lazily built instance that other code reaches through
 * Instance(). FillOriginalCrads turns the collection's counts into a deck of templates and must
 * run before GenerateCards, which moves templates from the draw pile into card objects in the
 * hand. Decks hold shared templates, so their values are read through CardOf's cached prototypes
 * and no scene object is needed until a card is dealt. Records in playerUsedCards are settled at
 * the next deal, when consumables leave the deck and the pile may be rebuilt.
 */
#include "game/battle/CardManager.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Graphic.h"
#include "game/buffs/BuffNames.h"
#include "game/cards/BaseCard.h"
#include "game/cards/CardNames.h"
#include "game/combatants/Entity.h"
#include "game/framework/EventCenterMgr.h"
#include "game/framework/EventNames.h"
#include "game/rundata/GameDataMgr.h"

namespace {

// The one owner of the instance. Keeping the pointer itself reachable lets SetAside move a whole
// deck out and back without copying it.
std::unique_ptr<CardManager>& Slot() {
    static std::unique_ptr<CardManager> instance;
    return instance;
}

// The prop pair that swaps itself in the hand: never in a rebuilt pile, never dealt as inherent,
// never cleared at round end.
bool IsSwapPair(const std::string& name) { return name == CardName::SunFang || name == CardName::MoonFang; }

// A card whose layout lacks the child, or whose child has no Image, simply stays untinted.
void Tint(engine::GameObject* card, std::string_view child, engine::Color color) {
    engine::Transform* found = card->transform()->Find(child);
    if (!found) return;
    if (auto* image = found->gameObject()->GetComponent<engine::Image>()) image->color = color;
}

// "Normal/Strike" gives "Strike"; a key without a slash comes back whole.
std::string AfterLastSlash(const std::string& key) {
    const size_t slash = key.rfind('/');
    return slash == std::string::npos ? key : key.substr(slash + 1);
}

}  // namespace

CardManager::CardManager() = default;
CardManager::~CardManager() = default;

// After a reset the next caller gets an empty deck, not an error. A reference taken earlier
// dangles once ResetInstance or a SetAside scope's end deletes its object, so fetch it anew.
CardManager& CardManager::Instance() {
    auto& slot = Slot();
    if (!slot) slot.reset(new CardManager());
    return *slot;
}

// Moving from the slot leaves it null, which is what makes the next Instance() call build a fresh
// deck.
CardManager::SetAside::SetAside() : saved_(std::move(Slot())) {}
// The assignment deletes any deck built during the scope before the saved one returns. If nothing
// was saved, the slot goes back to null.
CardManager::SetAside::~SetAside() { Slot() = std::move(saved_); }

void CardManager::ResetInstance() {
    Slot().reset();
    engine::Debug::Log("CardManager单例已重置");
}

// Empties the lists in place, so references to the instance stay valid, unlike after
// ResetInstance. everyOneRoundPlayerCanUseCards is left alone because FillOriginalCrads clears it
// before refilling.
void CardManager::ResetManager() {
    orginalCards.clear();
    secondCards.clear();
    playerOwnedCards.clear();
    playerSelectedCards.clear();
    playerUsedCards.clear();
    zeroCardNum = 0;
    engine::Debug::Log("CardManager已重置");
}

const BaseCard* CardManager::CardOf(const std::shared_ptr<engine::Template>& tpl) const {
    if (!tpl) return nullptr;
    // A template's values never change, so its card is read once for every battle and every deck. An
    // entry keeps its template's place from being taken by another, not the template itself.
    static std::map<std::weak_ptr<engine::Template>, std::unique_ptr<BaseCard>, std::owner_less<>> prototypes;
    // owner_less<> lets the shared_ptr be looked up without making a weak_ptr, comparing control
    // blocks. A cached null is a hit too, so a template that makes no card is scanned once.
    auto cached = prototypes.find(tpl);
    if (cached != prototypes.end()) return cached->second.get();

    std::unique_ptr<BaseCard> prototype;
    const auto* baseType = engine::ComponentRegistry::Find(std::type_index(typeid(BaseCard)));
    if (!tpl->nodes().empty() && baseType) {
        // Only the root node is searched, and the first component that is a BaseCard decides.
        for (const engine::ComponentEntry& entry : tpl->nodes().front().components) {
            // The Is<BaseCard>() test is what makes the static_cast below valid.
            if (!entry.type || !entry.type->create || !entry.type->Is<BaseCard>()) continue;
            std::unique_ptr<engine::Component> made = entry.type->create();
            prototype.reset(static_cast<BaseCard*>(made.release()));
            // Only the base's own values are plain numbers and flags; the class's constructor
            // supplies the rest, and no object links are needed to read them.
            const engine::BuildContext none{};
            // Bindings are compared by address, so a setting applies only if it belongs to
            // BaseCard's own registered list; settings of a derived class's fields are skipped.
            for (const engine::FieldSetting& setting : entry.fields)
                if (setting.binding && setting.value &&
                    std::any_of(baseType->fields.begin(), baseType->fields.end(),
                                [&](const engine::FieldBinding& b) { return &b == setting.binding; }))
                    setting.value->Apply(*prototype, none);
            prototype->cardName = tpl->name;
            break;
        }
    }
    // Taken before the move. The object itself stays where it is, so the pointer remains good
    // while the map grows.
    const BaseCard* raw = prototype.get();
    prototypes.emplace(tpl, std::move(prototype));
    return raw;
}

// Returns null when nothing could be instantiated or the object has no BaseCard. The name matters:
// RaiseCost logs it, and ClearUnusedCards and GamePanel recognise special cards by it.
BaseCard* CardManager::CreateCard(const std::shared_ptr<engine::Template>& tpl) {
    engine::GameObject* obj = engine::Instantiate(tpl);
    if (!obj) return nullptr;
    obj->name = tpl->name;
    auto* card = obj->GetComponent<BaseCard>();
    if (card) card->isPlayer = true;
    return card;
}

// Appends to orginalCards without clearing it, so it expects an empty deck; a second call would
// double every card. Counts of 2 for A and 1 for B give A, A, B, and the draw pile starts as a
// copy of that.
void CardManager::FillOriginalCrads() {
    OrderedDic<int>& collection = GameDataMgr::GetInstance().GetCardDic();
    everyOneRoundPlayerCanUseCards.clear();
    for (const auto& [key, count] : collection) everyOneRoundPlayerCanUseCards[key] = count;
    for (const auto& [key, count] : collection) {
        const std::string cardName = AfterLastSlash(key);
        FoundCard found;
        for (int i = 0; i < count; ++i) {
            engine::Debug::Log("卡名：" + key + " " + std::to_string(count));
            // The store answers every copy as it answered the first, so the copies share one look-up
            // and each still says what it found.
            if (i == 0) found = FindCardTemplate(cardName);
            ReportCardTemplate(found, cardName);
            if (found.tpl)
                orginalCards.push_back(found.tpl);
            else
                engine::Debug::LogWarning("无法加载卡牌预制体: " + key);
        }
    }
    secondCards = orginalCards;
}

// Folder order decides when a name exists in several: Normal wins over Advanced, then Middle, then
// the bare Card folder. An empty result has a null tpl.
CardManager::FoundCard CardManager::FindCardTemplate(const std::string& cardName) {
    static const char* const kFolders[] = {"Prefabs/Card/Normal/", "Prefabs/Card/Advanced/", "Prefabs/Card/Middle/",
                                           "Prefabs/Card/"};
    for (const char* folder : kFolders) {
        std::string path = folder + cardName;
        if (auto tpl = engine::Resources::Load<engine::Template>(path)) return {std::move(tpl), std::move(path)};
    }
    return {};
}

void CardManager::ReportCardTemplate(const FoundCard& found, const std::string& cardName) {
    if (found.tpl)
        engine::Debug::Log("成功加载卡牌预制体: " + found.path);
    else
        engine::Debug::LogWarning("无法找到卡牌预制体: " + cardName);
}

std::shared_ptr<engine::Template> CardManager::LoadCardTemplate(const std::string& cardName) {
    FoundCard found = FindCardTemplate(cardName);
    ReportCardTemplate(found, cardName);
    return std::move(found.tpl);
}

// Changes the dealt object, not the shared prototype, so the rise lasts for this card only. Two
// calls add 2.
void CardManager::RaiseCost(BaseCard* card) {
    ++card->consume;
    Tint(card->gameObject(), "image/PowerValue", engine::Color{1, 0, 0, 1});
    engine::Debug::Log(card->gameObject()->name + "消耗++");
}

// Deals a hand of n. Consumables must be settled first, since the rebuild wipes playerUsedCards.
// The rebuild test uses the full n, before inherent cards are taken off it.
void CardManager::GenerateCards(int n) {
    // 1. Each recorded use of a consumable takes one copy out of the battle deck, the last copies first.
    for (size_t i = orginalCards.size(); i-- > 0;) {
        const BaseCard* proto = CardOf(orginalCards[i]);
        if (!proto || !proto->isConsumables || IsSwapPair(proto->cardName)) continue;
        auto used = playerUsedCards.find(proto->cardName);
        if (used == playerUsedCards.end()) continue;
        // Walking from the back keeps the indexes still to visit valid after an erase. With A, B,
        // A and one recorded use of consumable A, the last A goes and its record is dropped, so
        // the first A stays.
        orginalCards.erase(orginalCards.begin() + static_cast<std::ptrdiff_t>(i));
        if (--used->second <= 0) playerUsedCards.erase(used);
    }

    // 2. Too few to draw from: the pile becomes the whole battle deck again.
    if (static_cast<int>(secondCards.size()) < n) {
        // What was left in the pile is not dealt first: with n = 6 and 4 templates left, those 4
        // are dropped and the draw runs over the rebuilt pile.
        secondCards.clear();
        for (const auto& tpl : orginalCards) {
            const BaseCard* proto = CardOf(tpl);
            if (proto && !IsSwapPair(proto->cardName)) secondCards.push_back(tpl);
        }
        for (const auto& [name, k] : playerUsedCards) {
            engine::Debug::Log("这张卡的名字是：" + name + "有" + std::to_string(k) + "张");
            if (name == CardName::Counter)
                if (auto counter = engine::Resources::Load<engine::Template>(CardName::CounterTemplate))
                    for (int c = 0; c < k; ++c) secondCards.push_back(counter);
        }
        // Cleared only after the loop above has turned its Counter uses into pile entries.
        playerUsedCards.clear();
        EventCenterMgr::GetInstance().EventTrigger(EventName::ClearDiscardCounts);
    }

    // 3. Inherent cards are always dealt, and count against n.
    for (const auto& tpl : std::vector(orginalCards)) {
        const BaseCard* proto = CardOf(tpl);
        if (!proto || IsSwapPair(proto->cardName) || !proto->isInherent) continue;
        if (BaseCard* card = CreateCard(tpl)) playerOwnedCards.push_back(card);
        // One copy leaves the pile so that the same card is not also drawn below. If no copy is
        // there, the inherent card is dealt all the same.
        auto inPile = std::find(secondCards.begin(), secondCards.end(), tpl);
        if (inPile != secondCards.end()) secondCards.erase(inPile);
        // With n = 6 and two inherent cards, four random draws remain. More inherent cards than n
        // make it negative, and the draw loop then never runs.
        --n;
    }

    // 4.-5. The round modifiers come from the player's buffs.
    engine::GameObject* playerObject = engine::GameObject::FindWithTag("Player");
    Entity* player = playerObject ? playerObject->GetComponent<Entity>() : nullptr;
    // Without a player the hand keeps just its inherent cards.
    if (!player) return;
    const int frozen = player->BuffLevel(BuffName::confreezing);
    int slowed = player->BuffLevel(BuffName::slowly);
    // Dealing changes neither deck nor omens, so the omens' say is read once for the whole hand.
    const bool raisedByU006 = ContainsU006();
    const bool rerolledByU005 = ContainsCard("U_005");

    // 6. Draw at random from the pile.
    for (int i = 0; i < n && !secondCards.empty(); ++i) {
        // The index must stay below size(), so this relies on Range leaving out its upper bound.
        const int idx = engine::Random::Range(0, static_cast<int>(secondCards.size()));
        auto tpl = secondCards[static_cast<size_t>(idx)];
        BaseCard* card = CreateCard(tpl);
        if (card) {
            if (i < frozen) {
                card->isFrozen = true;
                Tint(card->gameObject(), "image/CardFrame", engine::Color{0, 0, 1, 1});
            }
            // Counts down on every card drawn, even past zero, so only the sign matters. Starting
            // at 2, the first two cards cost 0 and each takes one level of charging; the third
            // leaves it at -1.
            const int z = zeroCardNum;
            zeroCardNum = z - 1;
            if (z > 0) {
                card->consume = 0;
                player->DecreaseBuff(BuffName::charging, 1);
                engine::Debug::Log(card->gameObject()->name + "消耗变为0");
            }
            // Raises come after the zeroing, so a freed card that is both slowed and raised by
            // U_006 ends at 2. A slowly level of 1 touches only the first card made.
            if (slowed > 0) RaiseCost(card);
            --slowed;
            if (raisedByU006) RaiseCost(card);
            if (rerolledByU005) {
                // Runs last and so overrides both the zeroing and the raises, and its random tint
                // replaces the red.
                card->consume = engine::Random::Range(1, 6);
                const float r = engine::Random::value();
                const float g = engine::Random::value();
                const float b = engine::Random::value();
                Tint(card->gameObject(), "image/PowerValue", engine::Color{r, g, b, 1});
            }
            playerOwnedCards.push_back(card);
        }
        // Erased even when no card could be made, so a bad template cannot be drawn again from the
        // same entry.
        secondCards.erase(secondCards.begin() + idx);
    }
}

// Selected cards are left alone because they belong to the play queue by now.
void CardManager::ClearUnusedCards() {
    for (engine::Ref<BaseCard>& entry : playerOwnedCards) {
        BaseCard* card = entry.get();
        // Skips objects already on their way out, which would otherwise get Used() and Destroy a
        // second time.
        if (!card || card->gameObject()->IsPendingDestroy()) continue;
        const std::string name = card->gameObject()->name;
        if (IsSwapPair(name) || card->isSelected) continue;
        // A consumable left in the hand goes without Used(); other cards get the call while their
        // object still exists.
        if (!card->isConsumables) {
            card->Used();
            engine::Debug::Log("清理手牌区域未被使用的卡的名字是：" + name);
        }
        engine::Destroy(card->gameObject());
        // Nulled instead of erased so the loop's iterators stay valid; UpdateCards drops the empty
        // entries later.
        entry = nullptr;
    }
}

// Keeps the hand's order while dropping dead and selected entries. No card object is destroyed
// here.
void CardManager::UpdateCards() {
    std::vector<engine::Ref<BaseCard>> kept;
    kept.reserve(playerOwnedCards.size());
    for (const engine::Ref<BaseCard>& card : playerOwnedCards)
        if (card && !card->isSelected) kept.push_back(card);
    playerOwnedCards = std::move(kept);
}

// Hands out the live list, so a later call may change what the caller holds; GamePanel takes a
// copy.
std::vector<engine::Ref<BaseCard>>& CardManager::GetCards() {
    UpdateCards();
    return playerOwnedCards;
}

// Puts the card at the head of the queue, ahead of those waiting, whereas GamePanel's self-queuing
// cards join at the back.
void CardManager::AddOneCardToSelectedCards(BaseCard* card) { playerSelectedCards.push_front(card); }

// Replaces the count instead of adding to it, and takes effect at the next random draws.
void CardManager::ModifyOneCardConsumeToZero(int n) { zeroCardNum = n; }

// Searches the battle deck, not the hand or pile, so a card already drawn still counts, while a
// consumable removed by GenerateCards does not.
bool CardManager::ContainsCard(const std::string& cardName) const {
    for (const auto& tpl : orginalCards) {
        const BaseCard* proto = CardOf(tpl);
        if (proto && proto->cardName == cardName) return true;
    }
    return false;
}
