#pragma once
// The behaviours of the thirteen round stacks, one class per buff name. Most only mark presence (the
// damage pipeline and the deal read the name); bleeding, poison and regeneration act on every tick,
// temporary force and patience act when they start or end.
#include <functional>
#include <string>

#include "game/buffs/BaseBuff.h"
#include "game/buffs/BuffNames.h"

namespace engine {
class GameObject;
}

class Buff_Blood : public BaseBuff {
public:
    Buff_Blood() : BaseBuff(BuffName::blood) {}
    void BuffWork() override;  // 1 damage
};

class Buff_Poisoning : public BaseBuff {
public:
    Buff_Poisoning() : BaseBuff(BuffName::poisoning) {}
    void BuffWork() override;  // damage equal to the rounds left
};

class Buff_Recover : public BaseBuff {
public:
    Buff_Recover() : BaseBuff(BuffName::recover) {}
    void BuffWork() override;  // 1 healing; the player's blood-thunder answers it
};

class Buff_Temporaryforce : public BaseBuff {
public:
    int temporaryPower = 0;
    Buff_Temporaryforce() : BaseBuff(BuffName::temporary_force) {}
    int shownCount() const override { return temporaryPower; }  // the bonus, not the rounds

protected:
    void Start() override;            // the combatant's temporaryPower takes ours, once
    void OnBuffDestroyed() override;  // and loses it, with the patience count
};

class Buff_Patience : public BaseBuff {
public:
    Buff_Patience() : BaseBuff(BuffName::patience) {}

protected:
    void OnBuffDestroyed() override;  // the hits counted become temporary force
};

class Buff_Fragile : public BaseBuff { public: Buff_Fragile() : BaseBuff(BuffName::fragile) {} };
class Buff_Strong : public BaseBuff { public: Buff_Strong() : BaseBuff(BuffName::strong) {} };
class Buff_Weak : public BaseBuff { public: Buff_Weak() : BaseBuff(BuffName::weak) {} };
class Buff_Depressive : public BaseBuff { public: Buff_Depressive() : BaseBuff(BuffName::depressive) {} };
class Buff_Electricleakage : public BaseBuff { public: Buff_Electricleakage() : BaseBuff(BuffName::electricleakage) {} };
class Buff_Losecoins : public BaseBuff { public: Buff_Losecoins() : BaseBuff(BuffName::losecoins) {} };
class Buff_Confreezing : public BaseBuff { public: Buff_Confreezing() : BaseBuff(BuffName::confreezing) {} };
class Buff_Consolidate : public BaseBuff { public: Buff_Consolidate() : BaseBuff(BuffName::consolidate) {} };

// Attaches the behaviour of a round-stack name to obj; null for any other name.
BaseBuff* AttachBuffBehaviour(engine::GameObject* obj, const std::string& buffName);
