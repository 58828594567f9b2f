/*
 * Holds the effects of the buffs that do something and the table that turns a buff name into a
 * behaviour. Bleeding, poison and recovery change health when buffs are settled; temporary force
 * and patience act on the combatant's power fields at their start or end. Each effect asks
 * LiveTarget first and does nothing to a combatant that is going.
 */
#include "game/buffs/BuffBehaviours.h"

#include <map>

#include "game/buffs/BuffNames.h"
#include "game/combatants/Entity.h"

void Buff_Blood::BuffWork() {
    Entity* target = LiveTarget();
    if (!target) return;
    target->SetCurHealth(target->curHealth() - 1);
    HurtUITextShow(1, target->gameObject(), E_Type_NumColor::hurt);
}

void Buff_Poisoning::BuffWork() {
    Entity* target = LiveTarget();
    if (!target) return;
    // Read once, so the damage and the number shown agree. With 3 rounds left it costs 3 health,
    // and after the next round event 2.
    const int amount = usefulTime;
    target->SetCurHealth(target->curHealth() - amount);
    HurtUITextShow(amount, target->gameObject(), E_Type_NumColor::poisoning);
}

void Buff_Recover::BuffWork() {
    Entity* target = LiveTarget();
    if (!target) return;
    target->SetCurHealth(target->curHealth() + 1);
    HurtUITextShow(1, target->gameObject(), E_Type_NumColor::resume);
    if (target->IsPlayer()) target->HandleCallingbloodlight(1);
}

void Buff_Temporaryforce::Start() {
    // The bonus is added at Start, not on attaching, so temporaryPower has to be set before then;
    // a later change to it would not reach the combatant.
    if (Entity* target = LiveTarget()) target->temporaryPower += temporaryPower;
}

void Buff_Temporaryforce::OnBuffDestroyed() {
    if (Entity* target = LiveTarget()) {
        // Set to 0 instead of lowered by this buff's share, so power added by other means ends
        // here too.
        target->temporaryPower = 0;
        target->tempTemporaryPower = 0;
    }
    temporaryPower = 0;
}

void Buff_Patience::OnBuffDestroyed() {
    // Patience turns into force when it ends: a count of 4 is passed on as 4. A dying combatant
    // gets no new buff, because LiveTarget returns null.
    if (Entity* target = LiveTarget()) target->AddOrIncreaseBuff(BuffName::temporary_force, target->tempTemporaryPower);
}

namespace {
// Gives every buff class a function of the same signature, so that they fit into one table.
template <class T>
BaseBuff* Attach(engine::GameObject* obj) {
    return obj->AddComponent<T>();
}
}  // namespace

BaseBuff* AttachBuffBehaviour(engine::GameObject* obj, const std::string& buffName) {
    using Factory = BaseBuff* (*)(engine::GameObject*);
    // Built on the first call and shared by later ones. A new round stack needs an entry here, or
    // its name yields null.
    static const std::map<std::string, Factory, std::less<>> factories = {
        {BuffName::blood, &Attach<Buff_Blood>},
        {BuffName::fragile, &Attach<Buff_Fragile>},
        {BuffName::recover, &Attach<Buff_Recover>},
        {BuffName::temporary_force, &Attach<Buff_Temporaryforce>},
        {BuffName::patience, &Attach<Buff_Patience>},
        {BuffName::strong, &Attach<Buff_Strong>},
        {BuffName::depressive, &Attach<Buff_Depressive>},
        {BuffName::weak, &Attach<Buff_Weak>},
        {BuffName::poisoning, &Attach<Buff_Poisoning>},
        {BuffName::losecoins, &Attach<Buff_Losecoins>},
        {BuffName::confreezing, &Attach<Buff_Confreezing>},
        {BuffName::consolidate, &Attach<Buff_Consolidate>},
        {BuffName::electricleakage, &Attach<Buff_Electricleakage>},
    };
    if (!obj) return nullptr;
    auto it = factories.find(buffName);
    return it == factories.end() ? nullptr : it->second(obj);
}
