/*
 * Runs one combatant of a battle, player or monster: its health, shield, strikes, buffs and their
 * display. A strike builds damage from base attack, card value and the buffs of both sides, spends
 * the target's shield, writes health through SetCurHealth and runs reactions such as thorns and
 * coin loss. Buffs are kept in buffDic, either as a level or as a mark beside a behaviour
 * component that holds the remaining time. Awake subscribes to the event center and OnDestroy
 * unsubscribes; EndBattleEffects drops the round handlers a battle leaves behind.
 */
#include "game/combatants/Entity.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/render/ParticleEffect.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/battle/CardManager.h"
#include "game/battle/TimeManager.h"
#include "game/buffs/BuffBehaviours.h"
#include "game/buffs/BuffNames.h"
#include "game/buffs/display/BuffPanelReuser.h"
#include "game/buffs/display/BuffTwoPerRowLayout.h"
#include "game/buffs/E_Type_Buff.h"
#include "game/cards/BaseCard.h"
#include "game/cards/CardNames.h"
#include "game/combatants/DamageNumber.h"
#include "game/framework/EventCenterMgr.h"
#include "game/framework/EventNames.h"
#include "game/rundata/GameDataMgr.h"

REGISTER_COMPONENT(Entity, FIELD(baseAtk), FIELD(isFragile), FIELD(maxHealth), FIELD(healthBar), FIELD(defBar),
                   FIELD(defValue), FIELD(barRectTransform), FIELD(damageTextPrefab), FIELD(maxBarLength), FIELD(baseWidth),
                   FIELD(buffPanelResourcePath), FIELD(panelOffsetForPlayer), FIELD(panelOffsetForMonster),
                   FIELD(cardExecuteInterval))

namespace {

// Rounds up, so a fraction of damage or healing counts as a whole point: 7.5 becomes 8.
int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }

// Null when the scene has no such object or it carries no particle effect; HurtUITextShow tests
// for that before playing.
engine::ParticleEffect* EffectOn(const char* objectName) {
    engine::GameObject* obj = engine::GameObject::Find(objectName);
    return obj ? obj->GetComponent<engine::ParticleEffect>() : nullptr;
}

// The add and decrease messages of a level stack; {0} stands for the level where the text has it.
struct LevelMessages {
    const char* add;
    const char* decrease;
    bool messageFirst;  // the message is written before the level changes
};

// The table is built on the first call and shared by later ones. A name without a row gives null,
// and the stack then changes without these texts.
const LevelMessages* MessagesOf(const std::string& name) {
    static const std::map<std::string, LevelMessages, std::less<>> table = {
        // Life steal was never given a decrease text of its own; it reads like its add text.
        {BuffName::sukblud, {"添加了{0}吸血", "减少了{0}吸血", false}},
        {BuffName::shield, {"添加了{0}点护盾", "减少了{0}点护盾", true}},
        {BuffName::power, {"添加了{0}力量", "减少了{level}力量", true}},
        {BuffName::thorns_of_retaliation, {"添加了反伤荆棘3层", "减少了反伤荆棘若干层", true}},
        {BuffName::sun, {"添加了一层阳", "减少了一层阳", true}},
        {BuffName::moon, {"添加了一层阴", "减少了一层阴", true}},
        {BuffName::charging, {"添加了{0}蓄力", "移除了{0}蓄力", false}},
        {BuffName::prepare, {"添加了{0}准备", "移除了{0}准备", false}},
        {BuffName::burning, {"添加了{0}燃烧", "移除了{0}燃烧", false}},
        {BuffName::bothloss, {"添加了{0}两败俱伤", "移除了{0}两败俱伤", false}},
        {BuffName::bloodshield, {"添加了{0}血盾术", "移除了{0}血盾术", false}},
        {BuffName::blooddoctrine1, {"添加了{0}血色教义", "移除了{0}血色教义", false}},
        {BuffName::blooddoctrine2, {"添加了{0}血色教条", "移除了{0}血色教条", false}},
        {BuffName::blooddoctrine3, {"添加了{0}血色教章", "移除了{0}血色教章", false}},
        {BuffName::intentiontoflee, {"添加了{0}逃跑意图", "移除了{0}逃跑意图", false}},
        {BuffName::conbleeding, {"添加了{0}化脓", "移除了{0}化脓", false}},
        {BuffName::believe, {"添加了{0}信仰", "移除了{0}信仰", false}},
        {BuffName::Callingbloodlight, {"添加了{0}血雷召唤", "移除了{0}血雷召唤", false}},
        {BuffName::slowly, {"添加了{0}缓慢", "移除了{0}缓慢", false}},
        {BuffName::sporeinfection, {"添加了{0}孢子感染", "移除了{0}孢子感染", false}},
        {BuffName::petrochemical, {"添加了{0}石化术", "移除了{0}石化术", false}},
        {BuffName::hallucinogenic, {"添加了{0}迷幻", "移除了{0}迷幻", false}},
        {BuffName::collect, {"添加了{0}金币收集", "移除了{0}金币收集", false}},
        {BuffName::treasure, {"添加了{0}宝藏", "移除了{0}宝藏", false}},
        {BuffName::aging, {"添加了{0}老化", "移除了{0}老化", false}},
        {BuffName::guidance, {"添加了{0}指导", "移除了{0}指导", false}},
    };
    auto it = table.find(name);
    return it == table.end() ? nullptr : &it->second;
}

// Only "{0}" is filled; any other brace text stands as written.
std::string WithLevel(const char* text, int level) {
    // With level 2, "添加了{0}力量" becomes "添加了2力量"; a text without {0} comes back unchanged.
    std::string s = text;
    if (auto at = s.find("{0}"); at != std::string::npos) s.replace(at, 3, std::to_string(level));
    return s;
}

}  // namespace

// ------------------------------------------------------------------ lifecycle

void Entity::Awake() {
    // Filled only when empty, so a set given beforehand stays. The burst in
    // ExecuteAtkCardsWithDelay plays only names found in it.
    if (atkCardsSet.empty()) atkCardsSet = std::set<std::string>(CardName::kBurstAttacks.begin(), CardName::kBurstAttacks.end());
    canvas = engine::GameObject::Find("Canvas");
    // A template may bind its own number template; the battle's usual one otherwise.
    if (!damageTextPrefab) damageTextPrefab = engine::Resources::Load<engine::Template>("UI/GameScene/TextHurt");
    PHB = EffectOn("BloodSplattersEmmiter");
    EHN = EffectOn("BladeLightEmmiter");
    // Both listeners are registered with this entity as owner, which lets OnDestroy drop them in
    // one call.
    auto& events = EventCenterMgr::GetInstance();
    events.AddEventListener(EventName::ExecuteB039Burst, this, &Entity::HandleAllAtkCards);
    events.AddEventListener(EventName::MonstersGone, this, &Entity::CloseBuffPanel);
}

void Entity::Update() {
    // A maxHealth of 0 gives an empty bar instead of a division by zero; 30 of 60 health sets 0.5.
    if (IsPlayer() && healthBar) healthBar->SetValue(maxHealth != 0 ? curHealth() / static_cast<float>(maxHealth) : 0.0f);
    UpdateShieldBar(def);
    // The key works like a click on each combatant: it opens a closed panel and closes an open one.
    if (engine::Input::GetKeyDown(spawnBuffPanelKey)) ToggleBuffPanel();
}

void Entity::OnDestroy() {
    // Without this the event center would go on holding handlers bound to a destroyed entity.
    EventCenterMgr::GetInstance().RemoveEventListeners(this);
}

// ------------------------------------------------------------------ health and display

void Entity::SetCurHealth(float value) {
    // The player is bounded by the run's initial hp, a monster by its own maxHealth. The loss is
    // measured after clamping: a hit of 15 on 10 health reports 10. Healing and unchanged health
    // report nothing.
    const float bound = IsPlayer() ? static_cast<float>(GameDataMgr::GetInstance().GetInitialHp()) : static_cast<float>(maxHealth);
    const float before = curHealth_;
    if (value < 0) curHealth_ = 0;
    else if (value > bound) curHealth_ = bound;
    else curHealth_ = value;
    // Every loss of health passes here, whatever dealt it: the run's story adds them up.
    if (curHealth_ < before)
        EventCenterMgr::GetInstance().EventTrigger<float>(IsPlayer() ? EventName::PlayerHurt : EventName::MonsterHurt, before - curHealth_);
}

Entity* Entity::Target() const {
    // Null when there is no live target or its object has no Entity, so the strikes and reactions
    // test the result before using it.
    engine::GameObject* target = LiveAtkTarget();
    return target ? target->GetComponent<Entity>() : nullptr;
}

void Entity::HurtUITextShow(float res, engine::GameObject* target, E_Type_NumColor numColor) {
    if (!target) return;
    // A missing template or number only skips the text; the particle effect below still plays.
    if (damageTextPrefab) {
        engine::GameObject* number = engine::Instantiate(damageTextPrefab, canvas ? canvas->transform() : nullptr, false);
        if (number) {
            ShowDamageNumber(number, res, target, numColor);
            // Depth is zeroed after the number has been handed its target position, so it lies
            // flat in its parent.
            engine::Vector3 p = number->transform()->localPosition();
            p.z = 0;
            number->transform()->SetLocalPosition(p);
        }
    }
    // Only hurt numbers bring a particle effect, taken from the entity that was hit: PHB for the
    // player, EHN for a monster. Shield, healing and coin numbers end here.
    if (numColor != E_Type_NumColor::hurt) return;
    Entity* hit = target->GetComponent<Entity>();
    if (!hit) return;
    if (hit->IsPlayer()) {
        if (hit->PHB) hit->PHB->Play();
    } else if (hit->EHN) {
        hit->EHN->Play();
    }
}

void Entity::UpdateShieldBar(float shield) {
    if (!defBar) return;
    // Without shield the bar is only hidden; its width and text stay as they were until there is
    // shield again.
    if (shield <= 0) {
        defBar->gameObject()->SetActive(false);
        return;
    }
    defBar->gameObject()->SetActive(true);
    // Grows in proportion up to maxBarLength and stays at baseWidth beyond it. With a maxBarLength
    // of 50 and a baseWidth of 200, 10 shield gives 40 and 80 shield gives 200.
    const float width = shield > maxBarLength ? baseWidth : shield / maxBarLength * baseWidth;
    if (barRectTransform) {
        barRectTransform->SetSizeDelta(barRectTransform->sizeDelta().WithX(width));
        // The position moves by half of the width, so with a centred pivot the left edge stays in
        // place while the bar grows to the right.
        barRectTransform->SetAnchoredPosition(barRectTransform->anchoredPosition().WithX(width * 0.5f));
    }
    defBar->maxValue = baseWidth;
    defBar->SetValue(shield);
    if (defValue) shieldText_.Show(*defValue, shield, [shield] { return fmt::format("x{}", shield); });
}

void Entity::TrySpawnBuffPanel() {
    // A combatant has at most one panel: with one open, the call does nothing.
    if (buffPanelInstance) return;
    auto tpl = engine::Resources::Load<engine::Template>(buffPanelResourcePath);
    if (!tpl) {
        engine::Debug::LogError("找不到 BUFFPanel 预制体：" + buffPanelResourcePath);
        return;
    }
    engine::GameObject* panel = engine::Instantiate(tpl, transform(), false);
    if (!panel) return;
    panel->name = "BUFFPanel";
    panel->transform()->SetLocalScale(engine::Vector3{0.7f, 0.7f, 0.7f});
    // Anchored at the parent's centre with the pivot in the panel's top left corner, so the offset
    // places that corner and the panel extends right and down from it.
    if (auto* rect = engine::AsRect(panel->transform())) {
        rect->SetAnchorMin(engine::Vector2{0.5f, 0.5f});
        rect->SetAnchorMax(engine::Vector2{0.5f, 0.5f});
        rect->SetPivot(engine::Vector2{0, 1});
        rect->SetAnchoredPosition(IsPlayer() ? panelOffsetForPlayer : panelOffsetForMonster);
        engine::Vector3 p = rect->localPosition();
        p.z = 0;
        rect->SetLocalPosition(p);
    } else {
        // A panel without a RectTransform is placed by plain local position, with fixed offsets in
        // place of the panelOffset fields.
        panel->transform()->SetLocalPosition(IsPlayer() ? engine::Vector3{0, 0, 0} : engine::Vector3{0.4f, 0.3f, 0});
    }
    // The panel shows this combatant's stacks, two to a row, whatever its template carries.
    auto* reuser = panel->GetComponent<BuffPanelReuser>();
    // A component the template already carries is reused, so the panel isn't given a second one.
    if (!reuser) reuser = panel->AddComponent<BuffPanelReuser>();
    reuser->targetEntity = this;
    auto* layout = panel->GetComponent<BuffTwoPerRowLayout>();
    if (!layout) layout = panel->AddComponent<BuffTwoPerRowLayout>();
    layout->rowMaxNum = 2;
    buffPanelInstance = panel;
}

void Entity::ToggleBuffPanel() {
    if (buffPanelInstance) CloseBuffPanel();
    else TrySpawnBuffPanel();
}

void Entity::CloseBuffPanel() {
    // The reference is cleared at once, so a toggle right after closing opens a new panel instead
    // of finding the old one. With no panel open the call has no effect.
    if (engine::GameObject* panel = buffPanelInstance.get()) engine::Destroy(panel);
    buffPanelInstance = nullptr;
}

// ------------------------------------------------------------------ damage blocks

void Entity::HandleHurtAddPercentage() {
    // The factor goes into a field that ComputeFinalDamage and MonsterStrike read later, so this
    // has to run before they multiply. With a target it is written anew, which drops the 1.5 left
    // by an earlier strike; without one the last value stays.
    if (Entity* target = Target()) baseAtkAddPercentage = target->HasBuff(BuffName::fragile) ? 1.5f : 1.0f;
}

int Entity::HandleDownAtk() {
    // Moon on the target takes one point off the hit, whatever the level of the buff.
    Entity* target = Target();
    return target && target->HasBuff(BuffName::moon) ? 1 : 0;
}

float Entity::HandleHurtValue(float getCardAtk, Entity* target) {
    // Returns what gets past the shield and spends the shield on the way, so it must be called
    // once per hit. Raw 8 against isFragile becomes 12, and 6 if the attacker is weak; 4 shield
    // then lets 2 through and is gone. Shield equal to the hit absorbs it whole. A null target
    // gives the bare sum, without multipliers.
    float raw = baseAtk + getCardAtk + static_cast<float>(temporaryPower);
    if (!target) return raw;
    if (target->isFragile) raw *= 1.5f;
    if (HasBuff(BuffName::weak)) raw *= 0.5f;
    if (target->def >= raw) {
        target->def -= raw;
        return 0;
    }
    const float shield = target->def;
    target->def = 0;
    return raw - shield;
}

float Entity::ComputeFinalDamage(float getCardAtk, Entity* target) {
    // Refreshed first, because the last line multiplies by the factor this sets.
    HandleHurtAddPercentage();
    const int down = HandleDownAtk();
    const float hurt = HandleHurtValue(getCardAtk, target);
    // Tested after the shield has been spent: the hit takes no health, uses up the flag, and the
    // next one counts again.
    if (target && target->isWuDi) {
        target->isWuDi = false;
        return 0;
    }
    // The moon's point comes off before the factor: 5 past the shield, less 1, times 1.5 gives 6.
    // Without moon, 7.5 is rounded up to 8.
    return static_cast<float>(CeilToInt((hurt - static_cast<float>(down)) * baseAtkAddPercentage));
}

int Entity::HandleStrongBuffAndWuDiEffect(Entity* target, int res) {
    if (!target) return res;
    // The flag covers one hit and is cleared by it. Under strong, whole-number division rounds
    // down: 7 becomes 3 and 1 becomes 0.
    if (target->isWuDi) {
        target->isWuDi = false;
        return 0;
    }
    return target->HasBuff(BuffName::strong) ? res / 2 : res;
}

float Entity::TryFaithSurvive(Entity* target, float res) {
    // Only a hit that would bring health to 0 or below goes on to the roll; other hits return
    // unchanged and cost no believe.
    if (res <= 0 || !target || target->curHealth() - res > 0) return res;
    const int n = target->BuffLevel(BuffName::believe);
    // Each level adds 5%, up to 90% from level 18 on: level 4 survives one time in five. Success
    // uses up all levels, so another rescue needs new ones.
    if (n > 0 && engine::Random::value() < std::min(static_cast<float>(n) * 0.05f, 0.9f)) {
        engine::Debug::Log("触发名刀");
        target->DecreaseBuff(BuffName::believe, n);
        HurtUITextShow(0, target->gameObject(), E_Type_NumColor::drawCard);
        // The damage is cut so that 1 health is left: 20 on 12 health becomes 11. At 1 health or
        // below it becomes 0.
        return std::max(target->curHealth() - 1, 0.0f);
    }
    return res;
}

void Entity::PlayerStrike(float atk) {
    Entity* target = Target();
    if (!target) return;
    // Damage is settled and written before the reactions, since HandleBothLoss needs its result.
    // Life steal comes last and so heals after the losses from bothloss and thorns.
    const float res = ComputeFinalDamage(atk, target);
    target->SetCurHealth(target->curHealth() - res);
    HandleLoseCoins();
    HandleBothLoss(static_cast<int>(res));
    // The live target is asked for again here; if it is gone by now, HurtUITextShow gets null and
    // shows nothing.
    HurtUITextShow(res, LiveAtkTarget(), E_Type_NumColor::hurt);
    HandleLouDianBUFF();
    HandleReflectDamage(1);
    HandleVampire();
}

void Entity::MonsterStrike(float atk) {
    Entity* target = Target();
    if (!target) return;
    // Has to come before the damage is worked out, because it refreshes baseAtkAddPercentage,
    // which is multiplied in below.
    HandlePlayerEffectCard();
    const float hurt = HandleHurtValue(atk, target);
    const int down = HandleDownAtk();
    int x = CeilToInt(baseAtkAddPercentage * (hurt - static_cast<float>(down)));
    // Halving comes before the survival roll, so the roll judges the hit that would really land: 9
    // under strong becomes 4, which doesn't kill a player at 5 health and spends no believe.
    x = HandleStrongBuffAndWuDiEffect(target, x);
    const int res = static_cast<int>(TryFaithSurvive(target, static_cast<float>(x)));
    target->SetCurHealth(target->curHealth() - static_cast<float>(res));
    HandleBothLoss(res);
    HandleDpressive();
    HandleReflectDamage(1);
    HurtUITextShow(static_cast<float>(res), LiveAtkTarget(), E_Type_NumColor::hurt);
}

void Entity::GainShield(int n) {
    // The level of the shield buff is added to each gain: 15 with level 2 gives 17, and the number
    // shown is the same sum.
    const int gain = n + HandleExtraDef();
    def += static_cast<float>(gain);
    HurtUITextShow(static_cast<float>(gain), gameObject(), E_Type_NumColor::def);
}

// ------------------------------------------------------------------ reactions

void Entity::HandleLoseCoins() {
    Entity* target = Target();
    if (!target || !target->HasBuff(BuffName::losecoins)) return;
    const int c = engine::Random::Range(10, 16);
    auto& data = GameDataMgr::GetInstance();
    // The purse is the player's: coins struck from a monster go in, coins struck from the player
    // go out and are summed in this attacker's collectedMoney.
    if (!target->IsPlayer()) {
        data.AddMoney(c);
    } else {
        data.ReduceMoney(c);
        collectedMoney += c;
    }
    HurtUITextShow(static_cast<float>(c), target->gameObject(), E_Type_NumColor::losecoins);
}

void Entity::HandleBothLoss(int value) {
    Entity* target = Target();
    if (!target || !target->HasBuff(BuffName::bothloss)) return;
    // The attacker loses as much health as it dealt, and its own shield doesn't help, because
    // health is written directly.
    SetCurHealth(curHealth() - static_cast<float>(value));
    HurtUITextShow(static_cast<float>(value), gameObject(), E_Type_NumColor::hurt);
}

void Entity::HandleLouDianBUFF() {
    Entity* target = Target();
    // Each strike on a target with this buff appends one Shock template to the card manager's
    // orginalCards; a failed load only logs a warning.
    if (!target || !target->HasBuff(BuffName::electricleakage)) return;
    if (auto tpl = engine::Resources::Load<engine::Template>(CardName::NormalTemplate(CardName::Shock)))
        CardManager::Instance().orginalCards.push_back(tpl);
    else
        engine::Debug::LogWarning(std::string("无法找到卡牌预制体: ") + CardName::Shock);
}

void Entity::HandleReflectDamage(int n) {
    Entity* target = Target();
    if (!target) return;
    const int t = target->BuffLevel(BuffName::thorns_of_retaliation);
    // Thorns level times n, taken from the attacker's health and not from its shield: level 3 with
    // n 1 costs 3.
    SetCurHealth(curHealth() - static_cast<float>(t * n));
    if (t != 0) HurtUITextShow(static_cast<float>(t * n), gameObject(), E_Type_NumColor::hurt);
}

void Entity::HandleVampire() {
    // The healing is rounded up: 1.5 times 3 is 4.5 and gives 5. A result of 0 leaves here, so the
    // doctrines and the full-health shield below come only with a steal.
    const int v = CeilToInt(resumeHealthPercent * static_cast<float>(vampireValue));
    if (v == 0) return;
    // With this buff the healing turns into damage to the target, and the holder's own health
    // stays as it is.
    if (HasBuff(BuffName::Callingbloodlight)) {
        HandleCallingbloodlight(v);
    } else {
        SetCurHealth(curHealth() + static_cast<float>(v));
        // SetCurHealth bounds the player by the initial hp, so maxHealth is applied in a second
        // step. The inner max keeps the upper limit of std::clamp from falling below the lower
        // one, which would be undefined.
        SetCurHealth(std::clamp(curHealth(), 0.0f, static_cast<float>(std::max(maxHealth, 0))));
        HurtUITextShow(static_cast<float>(v), gameObject(), E_Type_NumColor::resume);
    }
    HandleResumeToAddTemporaryPower();
    // Holds whether this steal filled the health or it was full before; either way the shield
    // gains a point.
    if (curHealth() == static_cast<float>(maxHealth)) {
        def += 1;
        HurtUITextShow(static_cast<float>(v), gameObject(), E_Type_NumColor::def);
    }
}

void Entity::HandleDpressive() {
    Entity* target = Target();
    if (target && target->HasBuff(BuffName::depressive)) EventCenterMgr::GetInstance().EventTrigger(EventName::AddCounterCardToHand);
}

void Entity::HandleBlooddoctrine2() {
    Entity* target = Target();
    if (!target || !target->HasBuff(BuffName::blooddoctrine2)) return;
    // Only stored here; HandleCharging later hands the sum to the card manager.
    target->chargingValue += 1;
    HurtUITextShow(1, target->gameObject(), E_Type_NumColor::charging);
}

void Entity::HandleTemporaryPower() {
    Entity* target = Target();
    // Goes by the component, not by the mark in buffDic. Strikes are counted in
    // tempTemporaryPower, apart from the temporaryPower that HandleHurtValue adds to damage.
    if (!target || !target->GetComponent<Buff_Patience>()) return;
    target->tempTemporaryPower += 1;
    HurtUITextShow(1, target->gameObject(), E_Type_NumColor::addPower);
}

void Entity::HandlePlayerEffectCard() {
    // These steps precede a monster's damage, so coins are lost and charge is gained even when the
    // shield then absorbs the whole hit.
    HandleLoseCoins();
    HandleBlooddoctrine2();
    HandleHurtAddPercentage();
    HandleTemporaryPower();
}

// ------------------------------------------------------------------ healing and charge

void Entity::HandleCallingbloodlight(int recoverValue) {
    const int a = BuffLevel(BuffName::Callingbloodlight);
    if (!HasBuff(BuffName::Callingbloodlight)) return;
    Entity* target = Target();
    if (!target) return;
    // The buff's level multiplies the healing: 3 at level 2 takes 6 from the target, past its
    // shield.
    target->SetCurHealth(target->curHealth() - static_cast<float>(recoverValue * a));
    HurtUITextShow(static_cast<float>(recoverValue * a), target->gameObject(), E_Type_NumColor::hurt);
}

void Entity::HandleResumeToAddTemporaryPower() {
    // The two doctrines are independent: a holder of both gets the temporary force and the extra
    // card from one steal.
    if (HasBuff(BuffName::blooddoctrine1)) AddOrIncreaseBuff(BuffName::temporary_force, 1);
    if (HasBuff(BuffName::blooddoctrine3)) {
        if (TimeManager::Instance) TimeManager::Instance->moreCards += 1;
        HurtUITextShow(1, gameObject(), E_Type_NumColor::drawCard);
    }
}

void Entity::HandleResumeHealth() {
    // The step is added to the running percentage, so a repeated call counts again: from 1.0, one
    // call under sun gives 1.5 and a second gives 2.0. The stance cards change sun and moon before
    // calling, because only the buffs present now are read.
    if (HasBuff(BuffName::sun)) {
        engine::Debug::Log("阳：回血效果+50%");
        resumeHealthPercent += 0.5f;
    }
    if (HasBuff(BuffName::moon)) {
        engine::Debug::Log("阴：失去杨状态 获取扣血减少");
        resumeHealthPercent -= 0.5f;
    }
}

int Entity::HandleExtraDef() { return BuffLevel(BuffName::shield); }

// Nothing charged, nothing done: a second copy's listener must not wipe what the first one set.
void Entity::HandleCharging() {
    if (chargingValue == 0) return;
    // The stored charge becomes the number of cards at cost 0, and emptying it afterwards keeps a
    // later round from granting it again.
    CardManager::Instance().zeroCardNum = chargingValue;
    AddOrIncreaseBuff(BuffName::charging, chargingValue);
    chargingValue = 0;
}

void Entity::HandleBurning() {
    if (!HasBuff(BuffName::burning)) return;
    // One health per call, whatever the level of the buff, and straight past the shield.
    SetCurHealth(curHealth() - 1);
    HurtUITextShow(1, gameObject(), E_Type_NumColor::hurt);
}

// ------------------------------------------------------------------ round-end shield

void Entity::AddDefWhenRoundOver() {
    // The flag makes this a one-time gain: it is cleared before the shield is added, and the
    // handler then unsubscribes.
    if (!isZhanDouJiYi) return;
    isZhanDouJiYi = false;
    // Shield equal to the missing health plus the shield buff's level: 50 maxHealth, 38 health and
    // level 2 give 14.
    const float m = static_cast<float>(maxHealth) - curHealth() + static_cast<float>(HandleExtraDef());
    def += m;
    HurtUITextShow(m, gameObject(), E_Type_NumColor::def);
    EventCenterMgr::GetInstance().RemoveEventListener(EventName::RoundAdvanced, this, &Entity::AddDefWhenRoundOver);
}

void Entity::AddDefWhenRoundOverAimed() {
    // The same flag as the ordinary form's, so with both registered only the first to run gives
    // shield.
    if (!isZhanDouJiYi) return;
    isZhanDouJiYi = false;
    const float m = static_cast<float>(maxHealth) - curHealth() + static_cast<float>(HandleExtraDef());
    // The fraction is dropped before the factor: 14.5 becomes 14, then 21.
    const float added = static_cast<float>(static_cast<int>(m)) * 1.5f;
    def += added;
    HurtUITextShow(added, gameObject(), E_Type_NumColor::def);
    EventCenterMgr::GetInstance().RemoveEventListener(EventName::RoundAdvanced, this, &Entity::AddDefWhenRoundOverAimed);
}

namespace {

// Every registration of one handler of the owner's under the name (the center removes one at a time).
template <class Method>
void RemoveEveryRegistration(const char* name, Entity* owner, Method handler) {
    auto& events = EventCenterMgr::GetInstance();
    // The count covers all listeners under the name, so it may stay above 0 after this handler is
    // gone.
    for (size_t before = events.ListenerCount(name); before > 0; before = events.ListenerCount(name)) {
        events.RemoveEventListener(name, owner, handler);
        // A removal that leaves the count unchanged found nothing more of this handler; without
        // the break the loop would run forever on the listeners of others.
        if (events.ListenerCount(name) == before) break;
    }
}

}  // namespace

void Entity::EndBattleEffects() {
    // State and registrations are cleared together, so a promised shield or a stored charge
    // doesn't carry over into the next battle.
    isZhanDouJiYi = false;
    chargingValue = 0;
    RemoveEveryRegistration(EventName::RoundAdvanced, this, &Entity::AddDefWhenRoundOver);
    RemoveEveryRegistration(EventName::RoundAdvanced, this, &Entity::AddDefWhenRoundOverAimed);
    RemoveEveryRegistration(EventName::RoundAdvanced, this, &Entity::HandleCharging);
}

// ------------------------------------------------------------------ timed attacks

engine::Routine Entity::ExecuteMultipleAttack(BaseCard* card, Entity* target) {
    // A null card, or one without IMultiHitAttack, ends the routine before the first hit.
    auto* multi = dynamic_cast<IMultiHitAttack*>(card);
    if (!multi) co_return;
    // The card may go before the last hit; what the hits need is read now.
    const int hitCount = multi->HitCount();
    const int damagePerHit = multi->DamagePerHit();
    const std::string attackName = multi->AttackName();
    // Only a monster's card under this object name infects, and in the loop only with hits whose
    // damage isn't 0.
    const bool sporeCard = !IsPlayer() && card->gameObject()->name == CardName::kSporeStrikeObject;
    // Looked up anew for each hit, so a target destroyed during a wait ends the attack instead of
    // being struck.
    engine::Ref<Entity> targetRef = target;
    for (int i = 0; i < hitCount; ++i) {
        Entity* t = targetRef.get();
        if (!t) co_return;
        HandleLouDianBUFF();
        // Each hit meets the shield the last one left. Raw hits of 3 against 4 shield, with no
        // buffs in play, deal 0, then 2, then 3.
        const float res = ComputeFinalDamage(static_cast<float>(damagePerHit), t);
        t->SetCurHealth(t->curHealth() - res);
        HandleLoseCoins();
        if (sporeCard && res != 0) t->AddOrIncreaseBuff(BuffName::sporeinfection, 1);
        HandleBothLoss(static_cast<int>(res));
        HurtUITextShow(res, LiveAtkTarget(), E_Type_NumColor::hurt);
        HandleReflectDamage(1);
        engine::Debug::Log("{0}第{1}次攻击：造成{2}点伤害", attackName, i + 1, damagePerHit);
        HandleVampire();
        // No wait follows the last hit: five hits pause four times, 0.6 seconds in all.
        if (i + 1 < hitCount) {
            engine::WaitForSeconds wait{0.15f};
            co_await wait;
        }
    }
}

// The same lookup, with the same log lines, as the deck's.
std::shared_ptr<engine::Template> Entity::LoadCardPrefab(const std::string& cardName) {
    return CardManager::Instance().LoadCardTemplate(cardName);
}

void Entity::HandleAllAtkCards(const OrderedDic<int>& cards) {
    // Every Entity subscribes to the burst in Awake, monsters included, so they drop out here.
    if (!IsPlayer()) return;
    StartCoroutine(ExecuteAtkCardsWithDelay(cards));
}

// The routine keeps its own copy: the pile may change while the burst plays.
engine::Routine Entity::ExecuteAtkCardsWithDelay(OrderedDic<int> cards) {
    // All copies are made before the first is played. They are held by Ref because one may be
    // destroyed during the waits.
    std::vector<engine::Ref<engine::GameObject>> copies;
    for (const auto& [name, count] : cards) {
        // A name outside the set or a template that fails to load is skipped, and the rest of the
        // pile still plays.
        if (!atkCardsSet.count(name)) continue;
        auto tpl = LoadCardPrefab(name);
        if (!tpl) continue;
        for (int i = 0; i < count; ++i) {
            engine::GameObject* copy = engine::Instantiate(tpl);
            if (!copy) continue;
            // Card objects carry their short id, as the deck's own copies do.
            copy->name = name;
            if (auto* card = copy->GetComponent<BaseCard>()) card->cardName = name;
            copies.emplace_back(copy);
        }
    }
    int position = 0;
    for (const auto& copy : copies) {
        ++position;
        // A copy already gone, or without a BaseCard, is passed over without a wait, though it
        // still counts in the logged position.
        BaseCard* card = copy ? copy->GetComponent<BaseCard>() : nullptr;
        if (!card) continue;
        card->isPlayer = true;
        engine::Debug::Log("执行第 {0} 张攻击卡: {1}", position, card->cardName);
        EventCenterMgr::GetInstance().EventTrigger<BaseCard*>(EventName::PlayerUseCard, card);
        // The pause follows the last card too, which gives its effects that much time before the
        // copies are destroyed below.
        engine::WaitForSeconds wait{cardExecuteInterval};
        co_await wait;
    }
    for (const auto& copy : copies)
        if (copy) engine::Destroy(copy.get());
}

// ------------------------------------------------------------------ buff stacks

int Entity::BuffLevel(std::string_view buffName) const {
    // A missing buff reads as level 0. For buffs with a behaviour component the result is the mark
    // 1, not the time left, which is in usefulTime.
    const int* level = buffDic.Find(buffName);
    return level ? *level : 0;
}

// Components waiting for destruction are passed over; otherwise a buff gained again right after
// its removal would extend one that is about to vanish.
BaseBuff* Entity::FindBuffBehaviour(const std::string& buffName) const {
    return gameObject()->FindComponent<BaseBuff>(
        [&](const BaseBuff& buff) { return buff.buffName == buffName && !buff.IsPendingDestroy(); });
}

void Entity::AddOrIncreaseBuff(const std::string& buffName, int level) {
    const auto category = E_Type_Buff::TryGetBuffCategory(buffName);
    if (!category) {
        engine::Debug::Log("添加失败");
        engine::Debug::Log("当前添加buff名{0}，层数为{1}", buffName, level);
        return;
    }
    // These buffs live in buffDic alone, without a component. For life steal only the row moves
    // here; callers raise vampireValue themselves.
    if (*category == BuffCategory::ValueLevel) {
        const LevelMessages* messages = MessagesOf(buffName);
        auto change = [&] {
            buffDic[buffName] += level;
            engine::Debug::Log("添加的buff" + buffName);
        };
        if (messages && messages->messageFirst) engine::Debug::Log(WithLevel(messages->add, level));
        change();
        if (messages && !messages->messageFirst) engine::Debug::Log(WithLevel(messages->add, level));
        return;
    }
    // Temporary force stacks in strength, not in time: 2 more on 3 gives 5 and leaves usefulTime
    // as it is.
    if (buffName == BuffName::temporary_force) {
        if (auto* force = dynamic_cast<Buff_Temporaryforce*>(FindBuffBehaviour(buffName))) {
            force->temporaryPower += level;
            engine::Debug::Log("有 添加");
        } else if (auto* added = dynamic_cast<Buff_Temporaryforce*>(AttachBuffBehaviour(gameObject(), buffName))) {
            added->usefulTime = 1;
            added->temporaryPower = level;
            engine::Debug::Log("无 添加");
            buffDic[buffName] = 1;
        }
        return;
    }
    // Other behaviour buffs stack in time: 2 more on 2 left gives 4.
    if (BaseBuff* buff = FindBuffBehaviour(buffName)) {
        buff->usefulTime += level;
        engine::Debug::Log("有" + buffName + " 添加");
    } else if (BaseBuff* added = AttachBuffBehaviour(gameObject(), buffName)) {
        added->usefulTime = level;
        engine::Debug::Log("无" + buffName + " 添加");
    }
    // A mark of presence, which repeated gains don't raise.
    buffDic[buffName] = 1;
}

void Entity::DecreaseBuff(const std::string& buffName, int level) {
    const auto category = E_Type_Buff::TryGetBuffCategory(buffName);
    if (!category) {
        engine::Debug::LogError("移除失败");
        engine::Debug::LogError("当前移除buff名{0}，层数为{1}", buffName, level);
        return;
    }
    if (*category == BuffCategory::ValueLevel) {
        const LevelMessages* messages = MessagesOf(buffName);
        auto change = [&] {
            if (int* stacks = buffDic.Find(buffName)) {
                *stacks -= level;
                // A stack is removed rather than kept at 0 or below, so after 3 less 5 the next
                // gain doesn't have to make up a debt of 2.
                if (*stacks <= 0) {
                    buffDic.Remove(buffName);
                    engine::Debug::Log("Buff " + buffName + " 层数归零，已移除");
                }
            } else {
                engine::Debug::Log("不存在该buff：" + buffName);
            }
            engine::Debug::Log("移除准备" + buffName);
        };
        // Taken before the change, so the life-steal line can tell what really left: from 3, a
        // decrease of 5 takes only 3 from vampireValue.
        const int before = BuffLevel(buffName);
        if (messages && messages->messageFirst) engine::Debug::Log(WithLevel(messages->decrease, level));
        change();
        if (messages && !messages->messageFirst) engine::Debug::Log(WithLevel(messages->decrease, level));
        // The life-steal row is only the display of vampireValue: what leaves the row leaves the steal.
        if (buffName == BuffName::sukblud) vampireValue = std::max(0, vampireValue - (before - BuffLevel(buffName)));
        return;
    }
    BaseBuff* buff = FindBuffBehaviour(buffName);
    // Without a live component there is no time to shorten, and the call ends quietly.
    if (!buff) return;
    // Computed wide: a decrease by a huge negative level must not wrap around.
    long long t = static_cast<long long>(buff->usefulTime) - level;
    if (t < 0) t = 0;
    // A negative level lengthens the buff, but not beyond 999.
    if (t >= 1000) t = 999;
    // At 0 the component and its mark go together, so BuffLevel doesn't report a buff whose
    // behaviour has ended.
    if (t == 0) {
        buff->usefulTime = 0;
        engine::Destroy(buff);
        buffDic.Remove(buffName);
        return;
    }
    buff->usefulTime = static_cast<int>(t);
}
