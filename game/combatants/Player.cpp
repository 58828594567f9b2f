#include "game/combatants/Player.h"

#include <utility>

#include "engine/core/Debug.h"
#include "engine/render/Animator.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Resources.h"
#include "game/battle/CardManager.h"
#include "game/buffs/BuffNames.h"
#include "game/cards/BaseCard.h"
#include "game/cards/CardDispatch.h"
#include "game/cards/CardNames.h"
#include "game/framework/EventCenterMgr.h"
#include "game/framework/EventNames.h"
#include "game/menus/FrozenController.h"
#include "game/rundata/GameDataMgr.h"

REGISTER_COMPONENT_DERIVED(Player, Entity)

namespace {

// The trace line of a player card that took effect in the ordinary dispatch.
std::string OrdinaryTrace(const std::string& name, bool isAttack) {
    if (CardName::IsOneOf(CardName::kUsedTraceCards, name)) return "玩家使用的" + name + "生效";
    if (CardName::IsOneOf(CardName::kTookEffectTraceCards, name)) return "玩家的" + name + "生效";
    return "玩家的" + name + (isAttack ? "执行" : "生效");
}

}  // namespace

void Player::Awake() {
    Entity::Awake();
    maxHealth = GameDataMgr::GetInstance().GetMaxHp();
}

void Player::Start() {
    SetCurHealth(static_cast<float>(maxHealth));
    animator = GetComponentInChildren<engine::Animator>(true);
    frost_ = GetComponent<FrozenController>();
    // The attack clip lowers "Atk" when it ends, so the next attack card plays it again.
    if (animator) animator->OnStateEnd("Attack", [this] { CloseAnim(); });
    auto& center = EventCenterMgr::GetInstance();
    center.AddEventListener(EventName::PlayerUseCard, this, &Player::HandleCardEffect);
    center.AddEventListener(EventName::PlayerAimTrigger, this, &Player::HandleAimEffecr);
    // A player kept from one battle to the next (the harness keeps it) leaves each battle's card
    // listeners behind, whether the battle closed or a new one opened over it.
    center.AddEventListener(EventName::ExitBattle, this, &Entity::EndBattleEffects);
    center.AddEventListener(EventName::EnterBattle, this, &Entity::EndBattleEffects);
}

void Player::Update() {
    Entity::Update();
    // The frost plays on the figure while the player is frozen.
    if (FrozenController* frost = frost_.get()) frost->SetEnabled(HasBuff(BuffName::confreezing));
    if (curHealth() <= 0) {
        engine::Debug::Log("已死亡");
        EventCenterMgr::GetInstance().EventTrigger(EventName::PlayerDied);
    }
}

void Player::FixedUpdate() {
    // Read through the const table: a lookup that could write would give the table a new stamp every step.
    const int* spores = std::as_const(buffDic).Find(BuffName::sporeinfection);
    if (!spores) return;
    const int s = *spores;
    debuffLevel = s;
    if (s < 3) return;
    DecreaseBuff(BuffName::sporeinfection, 3);
    if (auto tpl = engine::Resources::Load<engine::Template>(CardName::NormalTemplate(CardName::Parasite)))
        CardManager::Instance().orginalCards.push_back(tpl);
    else
        engine::Debug::LogWarning(std::string("无法找到卡牌预制体: ") + CardName::Parasite);
}

void Player::CloseAnim() {
    if (animator) animator->SetBool("Atk", false);
}

void Player::StartAttackAnimation() {
    if (animator) animator->SetBool("Atk", true);
}

void Player::HandleCardEffect(BaseCard* card) {
    if (!card || card->isExecuted) return;
    // The player's ordinary dispatch sounds the attack before it looks for the opponent.
    if (card->cardType == E_Type_Card::atkCard) CardDispatch::PlayAttackSounds();
    atkTarget = engine::GameObject::FindWithTag("Enemy");
    if (!atkTarget) return;
    HandleBurning();
    if (const CardDispatch::Entry* entry = CardDispatch::Find(card)) {
        entry->Run(*this, card, false);
        if (entry->isAttack) StartAttackAnimation();
        engine::Debug::Log(OrdinaryTrace(card->cardName, entry->isAttack));
    } else {
        engine::Debug::LogWarning(card->cardName + "未执行");
    }
    EventCenterMgr::GetInstance().EventTrigger(EventName::UpdateBuffUI);
}

void Player::HandleAimEffecr(BaseCard* card) {
    if (!card) return;
    atkTarget = engine::GameObject::FindWithTag("Enemy");
    if (!atkTarget) return;
    card->isExecuted = true;
    if (card->cardType == E_Type_Card::atkCard) CardDispatch::PlayAttackSounds();
    HandleBurning();
    // Prop cards take part in no clash, so the priority dispatch has no entry for them.
    const CardDispatch::Entry* entry = card->cardType == E_Type_Card::propCard ? nullptr : CardDispatch::Find(card);
    if (entry) {
        if (entry->isAttack) {
            entry->Run(*this, card, false);
            StartAttackAnimation();
        } else if (card->cardType == E_Type_Card::effectCard) {
            entry->Run(*this, card, card->aimedTrigger);
            engine::Debug::Log(card->aimedTrigger ? "玩家触发精准效果生效" : "触发优先级操作");
        } else {
            entry->Run(*this, card, false);
        }
    } else {
        engine::Debug::LogWarning(card->cardName + "未生效");
    }
    EventCenterMgr::GetInstance().EventTrigger(EventName::UpdateBuffUI);
}
