#pragma once
// A combatant: the player (Player) and every monster (Monster) derive from it. It holds health,
// shield, the attack modifiers and the buff stacks, shows the bars and the floating numbers, and offers
// the building blocks of the damage pipeline: the strikes, the shields, the buff changes and the hit
// reactions. The cards' effect routines (in the card catalogue) are built from them; they run on the
// side that played the card against its current opponent (atkTarget).
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/battle/E_Type_NumColor.h"
#include "game/battle/KeptText.h"
#include "game/rundata/OrderedDic.h"

namespace engine {
class RectTransform;
class Slider;
class Text;
class Template;
class ParticleEffect;
}  // namespace engine
class BaseCard;
class BaseBuff;

class Entity : public engine::Behaviour {
public:
    float baseAtk = 0;
    float def = 0;
    int collectedMoney = 0;
    int maxHealth = 0;
    int tempTemporaryPower = 0;
    int temporaryPower = 0;
    int recordCurHealth = 0;
    float resumeHealthPercent = 1;
    float baseAtkAddPercentage = 1;
    int vampireValue = 0;
    bool isFragile = false;
    bool isWuDi = false;
    bool isZhanDouJiYi = false;
    // Watched, not owned: it reads null once the opponent is destroyed, even if a new object later
    // takes the same address.
    engine::Ref<engine::GameObject> atkTarget;
    engine::RectTransform* barRectTransform = nullptr;
    engine::Slider* healthBar = nullptr;
    engine::Slider* defBar = nullptr;
    engine::Text* defValue = nullptr;
    std::shared_ptr<engine::Template> damageTextPrefab;
    engine::GameObject* canvas = nullptr;
    int chargingValue = 0;
    float maxBarLength = 20;
    float baseWidth = 20;
    engine::ParticleEffect* PHB = nullptr;
    engine::ParticleEffect* EHN = nullptr;
    std::string buffPanelResourcePath = "UI/GameScene/BUFFPanel";
    engine::KeyCode spawnBuffPanelKey = engine::KeyCode::H;
    engine::Ref<engine::GameObject> buffPanelInstance;
    engine::Vector2 panelOffsetForPlayer{220, 100};
    engine::Vector2 panelOffsetForMonster{-300, 150};
    OrderedDic<int> buffDic;  // in the order the stacks were gained
    std::vector<std::string> changeRoomEffectCard;
    std::set<std::string> atkCardsSet;
    float cardExecuteInterval = 0.1f;

    // Health: writing clamps to 0..bound (the run's InitialHp for the player, maxHealth otherwise).
    float curHealth() const { return curHealth_; }
    void SetCurHealth(float value);

    void HurtUITextShow(float res, engine::GameObject* target, E_Type_NumColor numColor);
    void UpdateShieldBar(float def);
    void TrySpawnBuffPanel();
    void ToggleBuffPanel();
    // The fight is over ("怪物消失完毕") or the battle closes: an open panel goes.
    void CloseBuffPanel();

    // Damage blocks (this is the attacker).
    float ComputeFinalDamage(float getCardAtk, Entity* target);
    float HandleHurtValue(float getCardAtk, Entity* target);
    void HandleHurtAddPercentage();
    int HandleDownAtk();
    int HandleStrongBuffAndWuDiEffect(Entity* target, int res);
    float TryFaithSurvive(Entity* target, float res);

    // Reactions.
    void HandleLoseCoins();
    void HandleBothLoss(int value);
    void HandleLouDianBUFF();
    void HandleReflectDamage(int n);
    void HandleVampire();
    void HandleDpressive();
    void HandleBlooddoctrine2();
    void HandleTemporaryPower();
    void HandlePlayerEffectCard();

    // Healing and charge.
    void HandleCallingbloodlight(int recoverValue);
    void HandleResumeToAddTemporaryPower();
    void HandleResumeHealth();
    int HandleExtraDef();
    void HandleCharging();
    void HandleBurning();

    // Round-end shield (battle memory).
    void AddDefWhenRoundOver();
    void AddDefWhenRoundOverAimed();
    // What cards left listening on this combatant ends with the battle: a pending battle memory and
    // the blood doctrine's charge, with their "回合加一" listeners. A combatant kept for the next
    // battle starts it clean.
    void EndBattleEffects();

    // Timed attacks.
    engine::Routine ExecuteMultipleAttack(BaseCard* card, Entity* target);
    void HandleAllAtkCards(const OrderedDic<int>& cards);
    std::shared_ptr<engine::Template> LoadCardPrefab(const std::string& cardName);

    // Buff stacks.
    void AddOrIncreaseBuff(const std::string& buffName, int level);
    void DecreaseBuff(const std::string& buffName, int level);
    int BuffLevel(std::string_view buffName) const;  // 0 when absent
    bool HasBuff(std::string_view buffName) const { return buffDic.ContainsKey(buffName); }
    // The live behaviour of a round-stack name on this combatant, or null.
    BaseBuff* FindBuffBehaviour(const std::string& buffName) const;

    // The opponent's combatant (atkTarget's Entity), or null; also null once atkTarget was destroyed.
    Entity* Target() const;
    virtual bool IsPlayer() const { return false; }

    // The forms of a monster's strike against the player. Standard: strong halves, then the faith
    // save; FaithFirst: the save, then strong; NoFaith: strong only.
    enum class MonsterStrikeForm { Standard, FaithFirst, NoFaith };
    // From HandleHurtValue to the health change; returns the health the player lost.
    int MonsterStrikeDamage(float atk, MonsterStrikeForm form);
    // After the health change: both-loss, depressive, thorns, then the hurt number on the player.
    void MonsterStrikeFollowUps(int r);
    // The whole strike: the on-hit reactions (HandlePlayerEffectCard), the damage, the follow-ups.
    void MonsterStrikeAs(float atk, MonsterStrikeForm form);
    // The reduced strike: no coin theft; invincibility and strong are settled inline, before faith.
    void MonsterReducedStrike(float atk);
    // Its two halves, for the cards that act right after the health change: from its reactions to the
    // health change (returns the health the player lost), and both-loss, depressive, number, thorns.
    int MonsterReducedStrikeDamage(float atk);
    void MonsterReducedFollowUps(int r);
    // The multi strike: the hits of the card's IMultiHitAttack, then depressive and thorns once more.
    void MonsterMultiStrike(BaseCard* card);
    // A monster's own shield: exactly n (no "buff_shield" bonus), with or without its number.
    void MonsterGainShield(int n, bool showNumber = true);
    // Appends a card template to the player's battle deck (an omen a monster card leaves behind).
    void AddCardToPlayerDeck(const std::string& path);

    // The player hit sequence for a card attack of `atk`: strike and follow-ups.
    void PlayerStrike(float atk);
    // The monster hit sequence.
    void MonsterStrike(float atk);
    // Shield gain n: def += n + HandleExtraDef, and the number on this side.
    void GainShield(int n);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;  // every listener of this combatant goes with it

private:
    engine::Routine ExecuteAtkCardsWithDelay(OrderedDic<int> cards);
    // atkTarget if it still exists: a monster can be destroyed while a card still points at it.
    engine::GameObject* LiveAtkTarget() const { return atkTarget.get(); }
    float curHealth_ = 0;
    KeptText<float> shieldText_;
};
