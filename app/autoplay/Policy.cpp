#include "app/autoplay/Policy.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <unordered_set>
#include <vector>

namespace autoplay::policy {

namespace {

// What a card's face says it does, as a plain player reads it: damage (all hits together, before
// strength), the hits, shield (and shield when it meets a strike on the same tick), health it costs,
// and a rough worth of whatever else it does in a round. `reward` is how much a player wants one more
// copy in the deck (0 = never).
struct CardSense {
    const char* name;
    float damage = 0;
    int hits = 0;
    float shield = 0, aimedShield = 0;
    float selfHarm = 0;
    float extra = 0;
    float reward = 0;
};

// Extras worth: strength or life steal for the fight about 4 a round of use; a stun pair about 3.
const CardSense kCards[] = {
    {.name = "A_001", .damage = 5, .hits = 1, .reward = 0},
    {.name = "A_002", .shield = 3, .aimedShield = 6, .reward = 0},
    {.name = "B_001", .extra = 4, .reward = 2},
    {.name = "B_002", .damage = 8, .hits = 1, .extra = 1, .reward = 4},
    {.name = "B_005", .selfHarm = 3, .extra = 4, .reward = 2},
    {.name = "B_006", .damage = 12, .hits = 1, .extra = 3, .reward = 7},
    {.name = "B_007", .damage = 15, .hits = 3, .selfHarm = 2, .reward = 7},
    {.name = "B_008", .extra = 4, .reward = 3},
    {.name = "B_009", .shield = 15, .aimedShield = 10, .extra = 0, .reward = 5},
    {.name = "B_010", .shield = 10, .aimedShield = 15, .selfHarm = 3, .reward = 4},
    {.name = "B_011", .damage = 12, .hits = 3, .extra = 5, .reward = 7},
    {.name = "B_012", .damage = 6, .hits = 1, .extra = 1, .reward = 4},
    {.name = "B_013", .aimedShield = 8, .reward = 1},
    {.name = "B_014", .extra = 3, .reward = 3},
    {.name = "B_016", .damage = 6, .hits = 1, .extra = 6, .reward = 5},
    {.name = "B_017", .damage = 4, .hits = 1, .shield = 3, .aimedShield = 3, .reward = 4},
    {.name = "B_018", .shield = 30, .aimedShield = 45, .reward = 5},
    {.name = "B_019", .extra = 2, .reward = 2},
    {.name = "B_020", .extra = 5, .reward = 3},
    {.name = "B_021", .extra = 4, .reward = 2},
    {.name = "B_022", .extra = 5, .reward = 4},
    {.name = "B_023", .damage = 30, .hits = 1, .selfHarm = 10, .reward = 6},
    {.name = "B_024", .damage = 5, .hits = 1, .extra = 5, .reward = 3},
    {.name = "B_025", .extra = 6, .reward = 4},
    {.name = "B_026", .extra = 2, .reward = 2},
    {.name = "B_027", .extra = 2, .reward = 3},
    {.name = "B_028", .extra = 6, .reward = 4},
    {.name = "B_029", .extra = 4, .reward = 3},
    {.name = "B_029_1", .damage = 5, .hits = 1},
    {.name = "B_030", .damage = 5, .hits = 1, .extra = 2, .reward = 4},
    {.name = "B_031", .extra = 6, .reward = 4},
    {.name = "B_032", .extra = 2, .reward = 2},
    {.name = "B_033", .damage = 8, .hits = 1, .extra = 5, .reward = 6},
    {.name = "B_034", .extra = 2, .reward = 2},
    {.name = "B_035", .extra = 3, .reward = 3},
    {.name = "B_036", .extra = 2, .reward = 2},
    {.name = "B_037", .damage = 15, .hits = 1, .extra = 8, .reward = 8},
    {.name = "B_038", .damage = 12, .hits = 2, .extra = 2, .reward = 7},
    {.name = "B_039", .extra = 8, .reward = 4},
    {.name = "B_040", .extra = 2, .reward = 2},
    {.name = "B_041", .extra = 3, .reward = 3},
    {.name = "B_042", .extra = 3, .reward = 3},
    // Omens: playing one away is what frees the hand.
    {.name = "U_005", .extra = 10},
    {.name = "U_006", .extra = 10},
};

const CardSense* SenseOf(const std::string& name) {
    for (const CardSense& c : kCards)
        if (name == c.name) return &c;
    return nullptr;
}

// A card a face does not explain: by kind and cost, like the starter cards.
CardSense Guess(const HandCard& card) {
    CardSense s{.name = ""};
    if (card.attack) s.damage = 2.5f * static_cast<float>(card.cost), s.hits = 1;
    else if (card.skill) s.shield = 3.0f * static_cast<float>(card.cost), s.aimedShield = s.shield * 2;
    return s;
}

// What the fang stances are worth now: the sun stance (strength for a long bleed) only in a long fight,
// and only to be left again by the moon (thorns and blunted hits) next round.
float StanceWorth(const std::string& name, const RoundView& v) {
    if (name == "B_003") return (!v.sunStance && !v.moonStance && v.monster.health > 60) ? 3.0f : -20.0f;
    if (name == "B_004") return v.sunStance ? 12.0f : -20.0f;
    return 0;
}

// What a hand card does on paper, looked up once a plan rather than once an order tried.
struct Paper {
    CardSense sense;
    float stance = 0;  // StanceWorth
    bool cracksShield = false, makesFragile = false, stuns = false, strikesWithWounds = false,
         guardsWithWounds = false;
};

std::vector<Paper> OnPaper(const RoundView& v) {
    std::vector<Paper> out;
    for (const HandCard& card : v.hand) {
        const CardSense* known = SenseOf(card.name);
        Paper p{.sense = known ? *known : Guess(card), .stance = StanceWorth(card.name, v)};
        p.cracksShield = card.name == "B_015";
        p.makesFragile = card.name == "B_016" || card.name == "B_033";
        p.stuns = card.name == "B_002";
        p.strikesWithWounds = card.name == "B_024";
        p.guardsWithWounds = card.name == "B_031";
        out.push_back(p);
    }
    return out;
}

// The ticks the monster's queued cards finish on, front first.
std::vector<int> MonsterFinishes(const RoundView& v) {
    std::vector<int> finishes;
    int t = 0;
    for (const QueuedMonsterCard& m : v.monsterQueue) finishes.push_back(t += std::max(m.left, 0));
    return finishes;
}

// A round played out on paper: each side's front card paid a point a tick, a card acting on the tick
// its last point is paid; a guard finishing on the tick of a strike meets it (its aimed shield), an
// attack finishing on the tick of a monster's skill gives that skill its stronger form. It is played
// a card at a time, so the orders the planner tries share the play of their common first cards.
class PaperRound {
public:
    // `finishes`: the ticks the monster's queued cards finish on, unstunned (MonsterFinishes).
    PaperRound(const RoundView& v, const std::vector<int>& finishes)
        : v_(&v), finishes_(&finishes) {
        st_.monsterHealth = v.monster.health, st_.monsterShield = v.monster.shield, st_.playerShield = v.player.shield;
        st_.fragile = v.monsterFragile, st_.tick = v.queuedPower;
    }

    // Everything a play changes, and all that the cards after it and the score read besides the view:
    // two plays whose states agree bit for bit go on alike, whatever order got them there. Laid out with
    // no padding, so nothing unset hides in a byte-wise compare.
    struct State {
        uint64_t nextMonster = 0;
        float monsterHealth = 0, monsterShield = 0, playerShield = 0, lost = 0, dealt = 0, extras = 0;
        int32_t killTick = 0, pushed = 0, tick = 0;
        uint8_t fragile = false, killed = false, over = false, unused = 0;
    };
    static_assert(sizeof(State) == 8 + 6 * 4 + 3 * 4 + 4);
    const State& state() const { return st_; }

    // The card paid next on the player's side.
    void Play(const HandCard& card, const Paper& p) {
        const RoundView& v = *v_;
        if (st_.over) return;
        st_.tick += card.cost;
        // The monster fell before this card acted: it and the cards after it change nothing.
        if (st_.killed) {
            st_.over = true;
            return;
        }
        const CardSense& s = p.sense;
        const float late = st_.tick > 6 ? 0.5f : 1.0f;  // paid into the next round
        const bool meetsStrike = st_.tick <= 6 && st_.nextMonster < v.monsterQueue.size() && FinishOf(st_.nextMonster) == st_.tick &&
                                 v.monsterQueue[st_.nextMonster].attack;
        const bool meetsSkill = st_.tick <= 6 && st_.nextMonster < v.monsterQueue.size() && FinishOf(st_.nextMonster) == st_.tick &&
                                !v.monsterQueue[st_.nextMonster].attack;
        MonsterActsUntil(st_.tick, false);
        if (card.skill && meetsStrike) st_.playerShield += s.aimedShield;
        else st_.playerShield += s.shield;
        if (s.damage > 0) {
            float hit = (s.damage + v.player.strength * static_cast<float>(std::max(s.hits, 1))) * (st_.fragile ? 1.5f : 1.0f);
            if (v.playerWeak) hit *= 0.5f;
            const float through = std::max(0.0f, hit - st_.monsterShield);
            st_.monsterShield = std::max(0.0f, st_.monsterShield - hit);
            st_.dealt += late * (through + 0.7f * (hit - through));
            st_.monsterHealth -= through;
            if (st_.monsterHealth <= 0) st_.killed = true, st_.killTick = st_.tick;
        }
        if (p.cracksShield) {  // cracks the whole shield
            st_.dealt += late * 0.8f * st_.monsterShield;
            st_.monsterShield = 0;
        }
        if (p.makesFragile) st_.fragile = true;
        if (p.stuns) st_.pushed += 2;
        if (p.strikesWithWounds) st_.dealt += late * (v.player.maxHealth - v.player.health) / 3.0f;
        if (p.guardsWithWounds) st_.playerShield += v.player.maxHealth - v.player.health - st_.lost;
        if (meetsSkill && card.attack) st_.extras -= 3;  // the monster's skill meets it in its stronger form
        st_.lost += s.selfHarm;
        st_.extras += late * (s.extra + p.stance);
        MonsterActsUntil(st_.tick, true);
    }

    // The round's worth if the cards played so far are all: the monster's cards left in the round land.
    float Score() const {
        const RoundView& v = *v_;
        float playerShield = st_.playerShield, lost = st_.lost;
        for (size_t next = st_.nextMonster; next < v.monsterQueue.size() && !st_.killed && FinishOf(next) <= 6; ++next)
            Strike(v.monsterQueue[next], playerShield, lost);
        // Health matters more the less is left; shield left over lasts into the next round.
        const float share = v.player.maxHealth > 0 ? v.player.health / v.player.maxHealth : 1;
        const float healthWeight = share < 0.4f ? 2.0f : share < 0.7f ? 1.4f : 1.0f;
        // Points paid into the next round are taken from its budget.
        const float overflow = static_cast<float>(std::max(0, st_.tick - 6));
        float score = st_.dealt + st_.extras - healthWeight * lost + 0.3f * std::min(playerShield, 20.0f) - 3.0f * overflow;
        if (st_.killed) score += 40 + 2.0f * static_cast<float>(6 - st_.killTick);  // the sooner, the fewer of its cards land
        if (lost >= v.player.health) score -= 200;
        return score;
    }

private:
    static void Strike(const QueuedMonsterCard& m, float& playerShield, float& lost) {
        if (!m.attack) return;
        const float through = std::max(0.0f, m.damage - playerShield);
        playerShield = std::max(0.0f, playerShield - m.damage);
        lost += through;
    }
    // The tick a card of the monster's not yet acted finishes on: a stun pair at the queue's head pushes
    // every card still to come two ticks on, so those all share one push.
    int FinishOf(size_t k) const { return (*finishes_)[k] + st_.pushed; }
    void MonsterActsUntil(int tick, bool alsoThisTick) {
        while (st_.nextMonster < v_->monsterQueue.size() && !st_.killed &&
               (FinishOf(st_.nextMonster) < tick || (alsoThisTick && FinishOf(st_.nextMonster) == tick)) &&
               FinishOf(st_.nextMonster) <= 6) {
            const QueuedMonsterCard& m = v_->monsterQueue[st_.nextMonster++];
            Strike(m, st_.playerShield, st_.lost);
            st_.monsterShield += m.shield;
        }
    }

    const RoundView* v_;
    const std::vector<int>* finishes_;
    State st_{};
};
// Whatever else a play comes to hold must go into its State, or the planner's search would take two
// different plays for one.
static_assert(sizeof(PaperRound) == 2 * sizeof(void*) + sizeof(PaperRound::State));

// A play of the planner's search: the cards taken (a bit each) and the state they leave.
struct SeenPlay {
    uint64_t used;
    PaperRound::State state;
    bool operator==(const SeenPlay& o) const { return std::memcmp(this, &o, sizeof(SeenPlay)) == 0; }
};
static_assert(sizeof(SeenPlay) == 8 + sizeof(PaperRound::State), "no padding in a byte-wise compare");
struct HashSeenPlay {
    size_t operator()(const SeenPlay& p) const {
        uint32_t words[sizeof(SeenPlay) / 4];
        std::memcpy(words, &p, sizeof(SeenPlay));
        uint64_t h = 14695981039346656037ull;
        for (uint32_t w : words) h = (h ^ w) * 1099511628211ull;
        return static_cast<size_t>(h ^ (h >> 29));
    }
};
using SeenPlays = std::unordered_set<SeenPlay, HashSeenPlay>;

}  // namespace

std::vector<size_t> PlanRound(const RoundView& view) {
    std::vector<size_t> plan;
    for (size_t i = 0; i < view.hand.size(); ++i)
        if (view.hand[i].cost == 0 && !view.hand[i].omen) plan.push_back(i);
    const std::vector<Paper> paper = OnPaper(view);
    // Each card by the first card of its name, so copies are known without comparing names.
    std::vector<size_t> firstOfName(view.hand.size());
    for (size_t i = 0; i < view.hand.size(); ++i) {
        firstOfName[i] = i;
        for (size_t j = 0; j < i; ++j)
            if (view.hand[j].name == view.hand[i].name) {
                firstOfName[i] = j;
                break;
            }
    }
    std::vector<char> used(view.hand.size(), false);
    // A copy of a card already tried at this step: an earlier one of its name that was free to take.
    auto triedBefore = [&](size_t i) {
        for (size_t j = firstOfName[i]; j < i; ++j)
            if (firstOfName[j] == firstOfName[i] && !used[j] && view.hand[j].cost > 0) return true;
        return false;
    };
    // The play after each card of the order being grown (played[0] before any); each step's play is
    // kept in its place, so trying a card costs the play of that card alone.
    const std::vector<int> finishes = MonsterFinishes(view);
    std::vector<PaperRound> played(view.hand.size() + 1, PaperRound(view, finishes));
    std::vector<size_t> best, current;
    float bestScore = played[0].Score();
    // Every order of the cards the budget takes (a card is taken while the queued points are below
    // the budget, so the last one may run into the next round); copies of a card are tried once.
    // An order reaching a play met before (the same cards taken, the state bit for bit the same) goes on
    // as that one did, and that one's score and everything after it were weighed then: they can only tie
    // with the best so far, and a tie keeps the order found first. So such a play is not followed again.
    // Likewise nothing after a play that fells the monster scores more: the next card only pays more
    // into the next round, and the cards after it change nothing.
    SeenPlays seen;
    uint64_t usedMask = 0;
    const bool remember = view.hand.size() <= 64;
    auto grow = [&](auto& self, int power) -> void {
        if (power >= view.budget) return;
        for (size_t i = 0; i < view.hand.size(); ++i) {
            const HandCard& c = view.hand[i];
            if (used[i] || c.cost <= 0 || triedBefore(i)) continue;
            PaperRound& now = played[current.size() + 1];
            now = played[current.size()];
            now.Play(c, paper[i]);
            const bool goesOn = power + c.cost < view.budget && !now.state().killed;
            const uint64_t bit = remember ? uint64_t{1} << i : 0;
            if (goesOn && remember && !current.empty() && !seen.insert(SeenPlay{usedMask | bit, now.state()}).second) continue;
            used[i] = true;
            usedMask |= bit;
            current.push_back(i);
            const float s = now.Score();
            if (s > bestScore) bestScore = s, best = current;
            if (goesOn) self(self, power + c.cost);
            current.pop_back();
            usedMask &= ~bit;
            used[i] = false;
        }
    };
    grow(grow, view.queuedPower);
    plan.insert(plan.end(), best.begin(), best.end());
    return plan;
}

float Worth(const std::string& card, const std::map<std::string, int>& deck) {
    const CardSense* s = SenseOf(card);
    if (!s) return 0;
    int size = 0, attacks = 0, guards = 0;
    for (const auto& [name, count] : deck) {
        size += count;
        if (const CardSense* d = SenseOf(name)) {
            if (d->damage > 0) attacks += count;
            if (d->shield > 0 || d->aimedShield > 0) guards += count;
        }
    }
    float worth = s->reward;
    // A deck short of strikes wants strikes, one short of guards guards; each copy held is worth less.
    if (s->damage > 0 && attacks * 2 < size) worth += 1.5f;
    if ((s->shield > 0 || s->aimedShield > 0) && guards * 4 < size) worth += 1.5f;
    if (const auto held = deck.find(card); held != deck.end()) worth -= 1.5f * static_cast<float>(held->second);
    // A thick deck draws its best cards less often: only strong cards still earn a place.
    worth -= 0.2f * static_cast<float>(std::max(0, size - 16));
    return worth;
}

int ChooseReward(const std::vector<std::string>& offered, const std::map<std::string, int>& deck) {
    int best = -1;
    float bestWorth = 0;
    for (size_t i = 0; i < offered.size(); ++i)
        if (const float w = Worth(offered[i], deck); w > bestWorth) bestWorth = w, best = static_cast<int>(i);
    return best;
}

bool Buy(const std::string& card, int price, int money, const std::map<std::string, int>& deck) {
    // Money kept back for a removal or a rest; a strong card is worth spending it on.
    const float worth = Worth(card, deck);
    const int reserve = worth >= 6 ? 30 : 80;
    return worth >= 3 && price <= money - reserve;
}

std::string CardToRemove(const std::map<std::string, int>& deck, int money, int price) {
    if (money < price + 20) return "";
    int size = 0;
    for (const auto& [name, count] : deck) size += count;
    if (size <= 10) return "";
    auto count = [&](const char* name) {
        const auto it = deck.find(name);
        return it == deck.end() ? 0 : it->second;
    };
    // The starter strikes go first while better strikes stand in for them, then the starter guards;
    // never the last few of either.
    int strikes = 0;
    for (const auto& [name, n] : deck)
        if (const CardSense* s = SenseOf(name); s && s->damage > 0 && name != "A_001") strikes += n;
    if (count("A_001") > 2 && strikes >= 2) return "A_001";
    if (count("A_002") > 2) return "A_002";
    return "";
}

std::string ChooseRoomKind(const std::vector<std::string>& kinds, float healthShare, int money) {
    auto has = [&](const char* kind) { return std::find(kinds.begin(), kinds.end(), kind) != kinds.end(); };
    if (healthShare < 0.6f && money > 30 && has("Shore")) return "Shore";
    std::vector<const char*> order;
    if (healthShare < 0.5f) order = {"Adventure", "SecretAdventure", "Shore", "Common", "Hard"};
    else if (healthShare < 0.8f) order = {"Common", "Adventure", "SecretAdventure", "Shore", "Hard"};
    else order = {"Common", "Hard", "Adventure", "SecretAdventure", "Shore"};
    if (money >= 120 && has("Shore") && healthShare < 0.9f) return "Shore";
    for (const char* kind : order)
        if (has(kind)) return kind;
    return kinds.empty() ? std::string() : kinds.front();
}

int EventOption(const std::string& eventName, float healthShare, int money) {
    const bool hurt = healthShare < 0.6f;
    if (eventName == "山间温泉") return healthShare < 0.75f ? 1 : 2;
    if (eventName == "路边赌摊") return money >= 60 ? 1 : money >= 20 ? 2 : 3;
    if (eventName == "樵夫的烟斗") return hurt ? 3 : 1;
    if (eventName == "无字古碑") return 1;
    if (eventName == "卖寿的铜秤") return money >= 130 ? 3 : 2;
    if (eventName == "许愿古井") return hurt ? 3 : money >= 60 ? 1 : 2;
    if (eventName == "林间奇菇") return healthShare > 0.7f ? 1 : 3;
    if (eventName == "翻倒的镖车") return hurt ? 3 : 1;
    if (eventName == "游方郎中") return hurt && money >= 35 ? 1 : 3;
    return 1;
}

std::string RestChoice(float health, float maxHealth, int money, int partPrice, int fullPrice) {
    const float missing = maxHealth - health;
    if (missing <= 0) return "";
    if (missing > maxHealth * 0.6f && money > fullPrice) return "MaxHpBtn";
    if (missing > maxHealth * 0.15f && money > partPrice) return "SomeHpBtn";
    return "";
}

}  // namespace autoplay::policy
