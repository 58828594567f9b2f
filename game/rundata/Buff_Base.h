#pragma once
// A timed attribute buff of the attribute store: a name, a value and what the value changes. The store's
// pools hold buffs by identity, so two buffs of one name are two entries.
#include <string>
#include <utility>

enum class BuffType { Initial_HpBuff = 0, Max_HpBuff = 1, MoneyBuff = 2, OtherBuff = 3 };

class Buff_Base {
public:
    Buff_Base(std::string name, int value, BuffType type) : BuffName(std::move(name)), BuffValue(value), bufftype(type) {}
    virtual ~Buff_Base() = default;

    const std::string& GetBuffName() const { return BuffName; }
    int GetBuffValue() const { return BuffValue; }
    BuffType GetBuffType() const { return bufftype; }
    void SetBuffName(std::string name) { BuffName = std::move(name); }
    void SetBuffValue(int value) { BuffValue = value; }
    void SetBuffType(BuffType type) { bufftype = type; }

    // What an OtherBuff does when its pool works; nothing for a plain buff.
    virtual void SpecialEvent() {}

protected:
    std::string BuffName;
    int BuffValue;
    BuffType bufftype;
};

class Buff_Special : public Buff_Base {
public:
    using Buff_Base::Buff_Base;
    void SpecialEvent() override;  // logs "特殊事件发生"
};
