#include "game/battle/RoundTimeline.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <typeindex>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Graphic.h"
#include "game/battle/AdaptiveCardBridgeLayout.h"
#include "game/battle/CardManager.h"
#include "game/battle/TimeManager.h"
#include "game/buffs/BaseBuff.h"
#include "game/buffs/BuffBehaviours.h"
#include "game/buffs/BuffNames.h"
#include "game/combatants/Entity.h"
#include "game/combatants/Monster.h"
#include "game/combatants/Player.h"
#include "game/framework/EventCenterMgr.h"
#include "game/framework/EventNames.h"
#include "game/framework/MonoManager.h"
#include "game/framework/MusicManager.h"
#include "game/framework/PoolMgr.h"
#include "game/framework/ResourceManager.h"
#include "game/framework/UIManager.h"
#include "game/map/MonsterGenerateMgr.h"
#include "game/rundata/GameDataMgr.h"

std::vector<const ForecastCard*> RoundForecast::CardsAt(int tick) const {
    std::vector<const ForecastCard*> out;
    for (const ForecastCard& card : cards)
        if (card.tick == tick) out.push_back(&card);
    return out;
}

const ForecastClash* RoundForecast::ClashAt(int tick) const {
    for (const ForecastClash& clash : clashes)
        if (clash.tick == tick) return &clash;
    return nullptr;
}

namespace {

constexpr int kTicks = 6;
constexpr double kFrame = 1.0 / 60.0;

// The battle as the look ahead reads it: pointers into the real world, only read.
struct Original {
    TimeManager* clock = nullptr;
    Entity* player = nullptr;
    Entity* monster = nullptr;
    std::vector<BaseCard*> playerQueue;
    std::vector<BaseCard*> monsterQueue;
    int maxHp = 0, initialHp = 0, money = 0;
};

Entity* EntityTagged(const char* tag) {
    engine::GameObject* obj = engine::GameObject::FindWithTag(tag);
    return obj ? obj->GetComponent<Entity>() : nullptr;
}

Original ReadBattle() {
    Original o;
    o.clock = TimeManager::Instance;
    o.player = EntityTagged("Player");
    o.monster = EntityTagged("Enemy");
    if (!o.clock || !o.player || !o.monster) return o;
    for (auto& card : CardManager::Instance().playerSelectedCards)
        if (BaseCard* c = card.get()) o.playerQueue.push_back(c);
    if (auto* monster = dynamic_cast<Monster*>(o.monster))
        for (auto& obj : monster->ownedCard)
            if (BaseCard* c = obj ? obj->GetComponent<BaseCard>() : nullptr) o.monsterQueue.push_back(c);
    auto& data = GameDataMgr::GetInstance();
    o.maxHp = data.GetMaxHp();
    o.initialHp = data.GetInitialHp();
    o.money = data.GetMoney();
    return o;
}

// A fresh component of the same class as `like` (a card, a combatant), on a new object.
template <class T>
T* SameKindOn(const T& like, const std::string& name, const std::string& tag) {
    const engine::ComponentType* type = engine::ComponentRegistry::Find(std::type_index(typeid(like)));
    if (!type || !type->create) return nullptr;
    engine::GameObject* obj = engine::GameObject::Create(name);
    obj->SetTag(tag);
    return dynamic_cast<T*>(obj->AddComponent(type->create()));
}

// The round stacks are attached the way the game attaches them, so each comes with its behaviour and
// its listeners; their remaining rounds and force are then the original's.
void CopyRoundStacks(const Entity& from, Entity& to) {
    for (BaseBuff* buff : from.gameObject()->GetComponents<BaseBuff>()) {
        if (buff->IsPendingDestroy() || to.FindBuffBehaviour(buff->buffName)) continue;
        auto* force = dynamic_cast<Buff_Temporaryforce*>(buff);
        to.AddOrIncreaseBuff(buff->buffName, force ? force->temporaryPower : buff->usefulTime);
        if (BaseBuff* copy = to.FindBuffBehaviour(buff->buffName)) copy->usefulTime = buff->usefulTime;
    }
}

// After the copy's own start: the original's numbers, stacks and flags.
void CopyEntityState(const Entity& from, Entity& to) {
    to.baseAtk = from.baseAtk;
    to.def = from.def;
    to.collectedMoney = from.collectedMoney;
    to.maxHealth = from.maxHealth;
    to.tempTemporaryPower = from.tempTemporaryPower;
    to.temporaryPower = from.temporaryPower;
    to.recordCurHealth = from.recordCurHealth;
    to.resumeHealthPercent = from.resumeHealthPercent;
    to.baseAtkAddPercentage = from.baseAtkAddPercentage;
    to.vampireValue = from.vampireValue;
    to.isFragile = from.isFragile;
    to.isWuDi = from.isWuDi;
    to.isZhanDouJiYi = from.isZhanDouJiYi;
    to.chargingValue = from.chargingValue;
    to.changeRoomEffectCard = from.changeRoomEffectCard;
    to.atkCardsSet = from.atkCardsSet;
    to.cardExecuteInterval = from.cardExecuteInterval;
    to.buffDic = from.buffDic;
    to.SetCurHealth(from.curHealth());
    // The look ahead shows its numbers in the strip, not over the combatants.
    to.damageTextPrefab = nullptr;
    if (auto* p = dynamic_cast<const Player*>(&from))
        if (auto* q = dynamic_cast<Player*>(&to)) q->debuffLevel = p->debuffLevel;
}

void CopyCardState(const BaseCard& from, BaseCard& to) {
    to.cardName = from.cardName;
    to.consume = from.consume;
    to.curHealth = from.curHealth;
    to.isFrozen = from.isFrozen;
    to.price = from.price;
    to.isSelected = from.isSelected;
    to.isExecuted = from.isExecuted;
    to.isBlocked = from.isBlocked;
    to.isConsumables = from.isConsumables;
    to.isInherent = from.isInherent;
    to.isPlayer = from.isPlayer;
    to.isEnemy = from.isEnemy;
    to.debuff = from.debuff;
    to.isReady = from.isReady;
    to.aimedTrigger = from.aimedTrigger;
    to.cardType = from.cardType;
    to.cardUIType = from.cardUIType;
}

// The game's services and shared instances, set aside for the look ahead, which makes its own; they
// come back, untouched, when it ends. The members end in reverse order, after the world they outlive.
struct ServicesAside {
    engine::Debug::Muted quiet;
    EventCenterMgr::SetAside events;
    MonoManager::SetAside mono;
    ResourceManager::SetAside resources;
    PoolMgr::SetAside pool;
    MusicManager::SetAside music;
    GameDataMgr::SetAside data;
    UIManager::SetAside panels;
    CardManager::SetAside deck;
    TimeManager* clock = TimeManager::Instance;
    HandleDuelManager* duel = HandleDuelManager::instance;
    MonsterGenerateMgr* spawner = MonsterGenerateMgr::Instance;
    engine::Ref<AdaptiveCardBridgeLayout> layout = AdaptiveCardBridgeLayout::Instance;

    ServicesAside() {
        TimeManager::Instance = nullptr;
        HandleDuelManager::instance = nullptr;
        MonsterGenerateMgr::Instance = nullptr;
        AdaptiveCardBridgeLayout::Instance = nullptr;
    }
    ~ServicesAside() {
        TimeManager::Instance = clock;
        HandleDuelManager::instance = duel;
        MonsterGenerateMgr::Instance = spawner;
        AdaptiveCardBridgeLayout::Instance = layout;
    }
};

struct Sides {
    float playerHealth = 0, playerShield = 0, monsterHealth = 0, monsterShield = 0;
};

struct PassCard {
    int tick = 0;
    float selfHealth = 0, selfShield = 0, foeHealth = 0, foeShield = 0;
};

struct Pass {
    int decisiveDraws = 0;  // chance that could change a number
    std::vector<PassCard> cards;
    std::array<Sides, 7> buffs{};
    std::vector<ForecastClash> clashes;
    int playerFalls = 0, monsterFalls = 0;
    Sides end;
};

// Listens in the look ahead's event center, ahead of everything else there: which tick finishes each
// card, which rule settles each clash, and which card made each change of health and shield. A change
// belongs to the card whose dispatch came last (buff ticks belong to no card).
class Recorder {
public:
    Recorder(Pass& pass, const std::vector<engine::Ref<BaseCard>>& copies) : pass_(pass), copies_(copies) {
        auto& events = EventCenterMgr::GetInstance();
        events.AddEventListener<BaseCard*>(EventName::CheckSameTimeCard, this, "forecast", [this](BaseCard* card) {
            if (auto at = Find(card)) pass_.cards[*at].tick = clock->count;
        });
        events.AddEventListener<SameTickClash>(EventName::ClashJudged, this, "forecast", [this](SameTickClash clash) {
            pass_.clashes.push_back({clock->count, clash.rule});
        });
        events.AddEventListener(EventName::SettleBuffs, this, "forecast", [this] {
            Attribute(std::nullopt);
            buffTick_ = clock->count + 1;
        });
        for (const char* ordinary : {EventName::PlayerUseCard, EventName::MonsterUseCard})
            events.AddEventListener<BaseCard*>(ordinary, this, "forecast", [this](BaseCard* card) {
                // The priority dispatch already applied it: its ordinary dispatch does nothing.
                if (!card->isExecuted) Attribute(Find(card));
            });
        for (const char* priority : {EventName::PlayerAimTrigger, EventName::EnemyAimTrigger})
            events.AddEventListener<BaseCard*>(priority, this, "forecast", [this](BaseCard* card) { Attribute(Find(card)); });
    }

    ~Recorder() { EventCenterMgr::GetInstance().RemoveEventListeners(this); }
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    TimeManager* clock = nullptr;
    Entity* player = nullptr;
    Entity* monster = nullptr;

    Sides Now() const {
        return {player->curHealth(), player->def, monster->curHealth(), monster->def};
    }
    void Begin() { last_ = Now(); }
    // What changed since the last dispatch goes to its card; from now on changes go to `next`.
    void Attribute(std::optional<size_t> next) {
        const Sides now = Now();
        if (!actor_ && buffTick_ > 0 && buffTick_ <= kTicks) {
            Sides& tick = pass_.buffs[static_cast<size_t>(buffTick_)];
            tick.playerHealth += now.playerHealth - last_.playerHealth;
            tick.playerShield += now.playerShield - last_.playerShield;
            tick.monsterHealth += now.monsterHealth - last_.monsterHealth;
            tick.monsterShield += now.monsterShield - last_.monsterShield;
        }
        if (actor_) {
            PassCard& card = pass_.cards[*actor_];
            const bool mine = *actor_ < players;
            const float dp = now.playerHealth - last_.playerHealth, ds = now.playerShield - last_.playerShield;
            const float dm = now.monsterHealth - last_.monsterHealth, dn = now.monsterShield - last_.monsterShield;
            card.selfHealth += mine ? dp : dm;
            card.selfShield += mine ? ds : dn;
            card.foeHealth += mine ? dm : dp;
            card.foeShield += mine ? dn : ds;
        }
        last_ = now;
        actor_ = next;
        if (next) buffTick_ = 0;
    }
    void WatchFalls() {
        if (!pass_.playerFalls && player->curHealth() <= 0) pass_.playerFalls = std::max(clock->count, 1);
        if (!pass_.monsterFalls && monster->curHealth() <= 0) pass_.monsterFalls = std::max(clock->count, 1);
    }
    size_t players = 0;  // the first `players` cards are the player's

private:
    // By the card itself, not its address: a card made during the round (a stun dealt into a queue)
    // may take the address of a copy already gone.
    std::optional<size_t> Find(const BaseCard* card) const {
        for (size_t i = 0; i < copies_.size(); ++i)
            if (card && copies_[i].get() == card) return i;
        return std::nullopt;
    }
    Pass& pass_;
    const std::vector<engine::Ref<BaseCard>>& copies_;  // by the index of the card they copy
    Sides last_;
    std::optional<size_t> actor_;
    int buffTick_ = 0;  // the changes of no card belong to this tick's buffs
};

// One play of the rest of the round with every chance draw at one end.
Pass PlayAhead(const Original& o, engine::Random::End end) {
    Pass pass;
    pass.cards.resize(o.playerQueue.size() + o.monsterQueue.size());
    std::vector<engine::Ref<BaseCard>> copies(pass.cards.size());

    ServicesAside aside;
    engine::Random::Extremes chance(end);
    auto& data = GameDataMgr::GetInstance();
    data.SetMaxHp(o.maxHp);
    data.SetInitialHp(o.initialHp);
    data.SetMoney(o.money);

    engine::World ahead{engine::World::Nested{}};
    Recorder recorder(pass, copies);
    auto* clock = engine::GameObject::Create("TimeManager")->AddComponent<TimeManager>();
    engine::GameObject::Create("HandleDuelManager")->AddComponent<HandleDuelManager>();
    // A monster's own start gives it the buffs of its kind; the copy takes the original's instead, so it
    // is named only once it is made.
    Entity* player = SameKindOn(*o.player, o.player->gameObject()->name, "Player");
    Entity* monster = SameKindOn(*o.monster, "Monster", "Enemy");
    if (!player || !monster) return pass;
    monster->gameObject()->name = o.monster->gameObject()->name;
    // Before the starts too: a combatant starting at 0 health would fall on its first frame.
    CopyEntityState(*o.player, *player);
    CopyEntityState(*o.monster, *monster);
    CopyRoundStacks(*o.player, *player);
    CopyRoundStacks(*o.monster, *monster);

    // The player's cards are made first, as in the battle, so a clash collects the player's card first.
    std::vector<std::pair<const BaseCard*, BaseCard*>> cards;
    for (const auto* queue : {&o.playerQueue, &o.monsterQueue})
        for (BaseCard* original : *queue) {
            BaseCard* copy = SameKindOn(*original, original->gameObject()->name, original->gameObject()->tag());
            cards.emplace_back(original, copy);
        }
    ahead.Step(0);  // every start runs; then the originals' state goes over what the starts set

    CopyEntityState(*o.player, *player);
    CopyEntityState(*o.monster, *monster);
    auto& queue = CardManager::Instance().playerSelectedCards;
    auto* monsterAhead = dynamic_cast<Monster*>(monster);
    for (size_t i = 0; i < cards.size(); ++i) {
        auto [original, copy] = cards[i];
        if (!copy) continue;
        CopyCardState(*original, *copy);
        copies[i] = copy;
        if (i < o.playerQueue.size()) queue.emplace_back(copy);
        else if (monsterAhead) monsterAhead->ownedCard.emplace_back(copy->gameObject());
    }

    recorder.clock = clock;
    recorder.player = player;
    recorder.monster = monster;
    recorder.players = o.playerQueue.size();
    clock->count = o.clock->count;
    clock->isFirst = o.clock->isFirst;
    clock->curPower = o.clock->curPower;
    clock->oneRoundLimit = o.clock->oneRoundLimit;
    clock->executeTimeCount = true;
    recorder.Begin();
    clock->StartCount();

    // Up to just before the round's end: the last tick's cards have acted by then.
    const double until = static_cast<double>(kTicks - o.clock->count) - 2 * kFrame;
    while (engine::Time::timeAsDouble < until) {
        ahead.Step(kFrame);
        recorder.WatchFalls();
    }
    recorder.Attribute(std::nullopt);
    pass.end = recorder.Now();
    pass.decisiveDraws = chance.decisiveDraws();
    return pass;
}

int Whole(float v) { return static_cast<int>(std::lround(v)); }

ForecastRange Between(float a, float b) {
    const int x = Whole(a), y = Whole(b);
    return {std::min(x, y), std::max(x, y)};
}

ForecastSides Between(const Sides& a, const Sides& b) {
    return {Between(a.playerHealth, b.playerHealth), Between(a.playerShield, b.playerShield),
            Between(a.monsterHealth, b.monsterHealth), Between(a.monsterShield, b.monsterShield)};
}

std::string FaceName(const BaseCard& card) {
    if (const char* name = card.DisplayName()) return name;
    if (card.textName && !card.textName->text.empty()) return card.textName->text;
    return card.cardName;
}

}  // namespace

RoundForecast RoundTimeline::Predict() {
    RoundForecast forecast;
    const Original o = ReadBattle();
    if (!o.clock || !o.player || !o.monster) return forecast;
    const Pass low = PlayAhead(o, engine::Random::End::Lowest);
    // Without a decisive draw the other end of chance plays the very same round.
    const Pass high = low.decisiveDraws > 0 ? PlayAhead(o, engine::Random::End::Highest) : low;

    forecast.valid = true;
    forecast.firstTick = o.clock->count + 1;
    for (size_t i = 0; i < low.cards.size(); ++i) {
        const BaseCard& original = *(i < o.playerQueue.size() ? o.playerQueue[i] : o.monsterQueue[i - o.playerQueue.size()]);
        const PassCard& a = low.cards[i];
        const PassCard& b = high.cards[i];
        ForecastCard card;
        card.cardName = original.cardName;
        card.displayName = FaceName(original);
        card.isPlayer = i < o.playerQueue.size();
        card.kind = original.cardType;
        card.consume = original.consume;
        card.tick = a.tick ? a.tick : b.tick;
        card.effect = {Between(a.selfHealth, b.selfHealth), Between(a.selfShield, b.selfShield),
                       Between(a.foeHealth, b.foeHealth), Between(a.foeShield, b.foeShield)};
        forecast.chance = forecast.chance || a.tick != b.tick || !card.effect.selfHealth.Fixed() ||
                          !card.effect.selfShield.Fixed() || !card.effect.foeHealth.Fixed() ||
                          !card.effect.foeShield.Fixed();
        forecast.cards.push_back(std::move(card));
    }
    forecast.clashes = low.clashes;
    forecast.playerFalls = low.playerFalls ? low.playerFalls : high.playerFalls;
    forecast.monsterFalls = low.monsterFalls ? low.monsterFalls : high.monsterFalls;
    forecast.end = Between(low.end, high.end);
    for (int tick = 1; tick <= kTicks; ++tick) {
        const auto t = static_cast<size_t>(tick);
        forecast.buffs[t] = Between(low.buffs[t], high.buffs[t]);
        forecast.chance = forecast.chance || !(forecast.buffs[t].playerHealth.Fixed() && forecast.buffs[t].monsterHealth.Fixed());
    }
    return forecast;
}
