#pragma once
// The base of every card behaviour, the player's and the monsters'. A card is a scene object made from
// a card template with exactly one card behaviour. The round clock pays its countdown (curHealth) down
// one point per tick; the frame after it reaches zero the card resolves: it goes to the discard pile
// (player cards), reports itself for same-tick resolution, and 0.05 s later flies to its target and
// announces itself to its owner ("PlayerUseCard" / "MonsterUseCard"), whose dispatcher applies it.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Assets.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

enum class E_Type_Card { atkCard = 0, effectCard = 1, propCard = 2, Omen = 3 };
enum class E_Type_PowerUI { normal = 0, middle = 1, advanced = 2 };

// Cards that strike several times; Entity's multi-strike reads them through this.
class IMultiHitAttack {
public:
    virtual ~IMultiHitAttack() = default;
    virtual int HitCount() const = 0;
    virtual int DamagePerHit() const = 0;
    virtual std::string AttackName() const = 0;
};

class BaseCard : public engine::Behaviour {
public:
    // A card whose kind and tier its template gives (a harness's or a test's plain card).
    BaseCard() = default;

    std::shared_ptr<engine::Font> newFont;
    std::string cardName;
    int consume = 0;
    int curHealth = 0;
    bool isFrozen = false;
    bool isReward = false;
    int price = 0;
    bool IsInMerchant = false;
    bool IsInDestroyCard = false;
    bool IsBuy = false;
    bool IsInDeletCard = false;
    bool SureOrNot = false;
    bool isSelected = false;
    bool isDead = false;
    bool isExecuted = false;
    bool isBlocked = false;
    bool isConsumables = false;
    bool isInherent = false;
    bool isPlayer = false;
    bool isEnemy = false;
    bool debuff = false;
    bool isCardGroup = false;
    bool isReady = false;
    bool isChangePositon = false;
    bool isAbandoned = false;
    bool aimedTrigger = false;
    engine::GameObject* atkTarget = nullptr;
    engine::GameObject* buffEffectTarget = nullptr;
    engine::GameObject* deBuffEffectTrget = nullptr;
    engine::Text* textName = nullptr;
    engine::Text* textCategory = nullptr;
    engine::Text* Introduction = nullptr;
    E_Type_Card cardType = E_Type_Card::atkCard;
    E_Type_PowerUI cardUIType = E_Type_PowerUI::normal;
    engine::Image* curPowerUI = nullptr;
    std::vector<engine::Image*> allImages = std::vector<engine::Image*>(3, nullptr);
    // The value each picture of a set shows. Every card reads the same sheets, so the three maps are
    // made once for the pictures the store hands out and shared (read-only) by every card started
    // with those pictures; none before the start step.
    using PowerValues = std::map<std::shared_ptr<engine::Sprite>, int>;
    std::vector<std::shared_ptr<engine::Sprite>> canUseNormalPowerUI = std::vector<std::shared_ptr<engine::Sprite>>(10);
    std::shared_ptr<const PowerValues> powerNormalUIDic;
    std::vector<std::shared_ptr<engine::Sprite>> canUseMiddlePowerUI = std::vector<std::shared_ptr<engine::Sprite>>(10);
    std::shared_ptr<const PowerValues> powerMiddleUIDic;
    std::vector<std::shared_ptr<engine::Sprite>> canUseAdvancedPowerUI = std::vector<std::shared_ptr<engine::Sprite>>(10);
    std::shared_ptr<const PowerValues> powerAdvancedUIDic;
    // A cost the pictures cannot show (below 0, above 10) is written into the label "PowerOverflow"
    // under "image/PowerValue", over the picture of 9; overflowPower is the number it shows then.
    engine::Text* powerOverflowText = nullptr;
    std::optional<int> overflowPower;

    // The category text of a kind ("攻击卡", "技能卡", "道具卡", "噩兆卡").
    static const char* CategoryText(E_Type_Card type);

    // The face's texts: the kind's label, then the class's own name and description where it has them
    // (a class without a name keeps its template's label).
    virtual void FillText();
    virtual const char* DisplayName() const { return nullptr; }
    virtual const char* Description() const { return nullptr; }
    // Lowers the shown power value by one.
    void UpdatePowerShow();
    // Back to an unpaid card: the countdown at the full cost, and its picture.
    void RestoreFullCost();
    virtual void ShowEffect();
    void HandleCardShowEffect(bool isPlayed, bool isMonster);
    bool BaseArtEffect();
    void EffectWork(engine::GameObject* cardUI, engine::GameObject* effectedTarget);
    // Counts the card as used and sends it to the discard pile.
    virtual void Used();

protected:
    // A card class fixes its kind and its frame tier; its constructor sets the flags every copy has.
    BaseCard(E_Type_Card kind, E_Type_PowerUI tier) : classKind_(kind), classTier_(tier) {}

    void Awake() override;   // loads the font
    // Every card's start: its labels and power pictures, its name (the object's short id), its class's
    // kind and tier, its texts and its first power picture. A class that draws a constant at start
    // overrides it and calls this first.
    void Start() override;
    void Update() override;  // the resolution trigger
    // The card is paid: it counts as dead, is announced, shows its effect and goes. Kept apart from
    // Update, which every card runs every frame and which mostly finds nothing to do.
    void Resolve();
    void ShowInitialPower();
    // The tier's pictures and values; null for a tier value outside the three.
    std::vector<std::shared_ptr<engine::Sprite>>* TierPictures();
    const PowerValues* TierValues() const;
    // The three value maps for the pictures just loaded: the shared ones when they were made for the
    // same pictures, else made now.
    void ShareValueMaps();
    void ShowPowerOverflow(int value);
    void ClearPowerOverflow();
    // How long after resolving the object is destroyed (B_007 and B_011 take 1 s).
    virtual float DestroyDelay() const { return 0.5f; }

private:
    std::optional<E_Type_Card> classKind_;
    std::optional<E_Type_PowerUI> classTier_;
};
