#pragma once
// What the run player decides, in one place: which cards to queue in a round and in what order, which
// reward to take, what to buy and remove at the merchant, when to rest, which room to walk into.
// Everything here works on what the screen shows (the hand, the monster's queue, both sides' health and
// shield, the run's health and money, the card faces' names); RunPlayer reads the screen into these
// views and turns the answers into taps.
#include <map>
#include <string>
#include <vector>

namespace autoplay {

// A card of the hand, as its face shows it.
struct HandCard {
    std::string name;  // the short id, "A_001"
    bool attack = false, skill = false, omen = false;
    int cost = 0;
};

// A card of the monster's queue: its kind, the points still to pay on it, what its face says it does.
struct QueuedMonsterCard {
    bool attack = false;
    int left = 0;
    float damage = 0;  // a strike's whole damage (all its hits), strength included
    float shield = 0;
};

// One side of the fight as the screen shows it.
struct Side {
    float health = 0, maxHealth = 0, shield = 0, strength = 0;
};

struct RoundView {
    std::vector<HandCard> hand;
    std::vector<QueuedMonsterCard> monsterQueue;  // front first
    Side player, monster;
    int queuedPower = 0;  // points still owed on cards queued before (the budget they take)
    int budget = 6;
    int round = 0;          // rounds played in this fight
    bool sunStance = false; // the fang's bleeding stance is on
    bool moonStance = false;
    bool monsterFragile = false;
    bool playerWeak = false;  // the player's own strikes are halved
};

namespace policy {

// The hand cards to tap this planning phase, in order (indices into view.hand); cost-0 cards, which a
// tap plays at once, come first.
std::vector<size_t> PlanRound(const RoundView& view);

// What a card adds to a deck of `deck` (short id -> copies), higher is better; at or below 0 it is not
// worth a place.
float Worth(const std::string& card, const std::map<std::string, int>& deck);

// The offered reward to tap, or -1 to skip them all.
int ChooseReward(const std::vector<std::string>& offered, const std::map<std::string, int>& deck);

// Whether to buy an offer at that price with the money in hand.
bool Buy(const std::string& card, int price, int money, const std::map<std::string, int>& deck);

// The card to pay the merchant's removal for, or "" when none should go (or the money is short).
std::string CardToRemove(const std::map<std::string, int>& deck, int money, int price);

// Which of the reachable rooms' kinds to walk into.
std::string ChooseRoomKind(const std::vector<std::string>& kinds, float healthShare, int money);

// The option (1-3) to take at the adventure event of that name; the first allowed one stands in for a
// greyed choice.
int EventOption(const std::string& eventName, float healthShare, int money);

// Whether to rest at the rest site: "SomeHpBtn" (a third), "MaxHpBtn" (all) or "" (walk on).
std::string RestChoice(float health, float maxHealth, int money, int partPrice, int fullPrice);

}  // namespace policy
}  // namespace autoplay
