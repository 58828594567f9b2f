#include "game/buffs/BuffBehaviours.h"

#include <map>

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
    if (Entity* target = LiveTarget()) target->temporaryPower += temporaryPower;
}

void Buff_Temporaryforce::OnBuffDestroyed() {
    if (Entity* target = LiveTarget()) {
        target->temporaryPower = 0;
        target->tempTemporaryPower = 0;
    }
    temporaryPower = 0;
}

void Buff_Patience::OnBuffDestroyed() {
    if (Entity* target = LiveTarget()) target->AddOrIncreaseBuff("buff_temporary_force", target->tempTemporaryPower);
}

namespace {
template <class T>
BaseBuff* Attach(engine::GameObject* obj) {
    return obj->AddComponent<T>();
}
}  // namespace

BaseBuff* AttachBuffBehaviour(engine::GameObject* obj, const std::string& buffName) {
    using Factory = BaseBuff* (*)(engine::GameObject*);
    static const std::map<std::string, Factory, std::less<>> factories = {
        {"buff_blood", &Attach<Buff_Blood>},
        {"buff_fragile", &Attach<Buff_Fragile>},
        {"buff_recover", &Attach<Buff_Recover>},
        {"buff_temporary_force", &Attach<Buff_Temporaryforce>},
        {"buff_patience", &Attach<Buff_Patience>},
        {"buff_strong", &Attach<Buff_Strong>},
        {"buff_depressive", &Attach<Buff_Depressive>},
        {"buff_weak", &Attach<Buff_Weak>},
        {"buff_poisoning", &Attach<Buff_Poisoning>},
        {"buff_losecoins", &Attach<Buff_Losecoins>},
        {"buff_confreezing", &Attach<Buff_Confreezing>},
        {"buff_consolidate", &Attach<Buff_Consolidate>},
        {"buff_electricleakage", &Attach<Buff_Electricleakage>},
    };
    if (!obj) return nullptr;
    auto it = factories.find(buffName);
    return it == factories.end() ? nullptr : it->second(obj);
}
