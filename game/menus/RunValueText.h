#pragma once
// A label that shows one of the run's values (maximum health, health, money, level) in decimal and
// follows it every frame, for panels that show a value beside what they are about: the merchant's and
// the removal panels' money.
#include <string>

#include "engine/core/Behaviour.h"

enum class RunValue { MaxHp, Hp, Money, Level };

// The value as the status labels show it.
std::string RunValueString(RunValue value);

class RunValueText : public engine::Behaviour {
public:
    RunValue value = RunValue::Money;

protected:
    void Start() override { Update(); }
    void Update() override;
};
