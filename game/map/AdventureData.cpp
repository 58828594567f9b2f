/*
 * Turns the authored action lists of an adventure event into calls on the run store, and works out
 * beforehand what an option costs. One table ties each operation name to the argument it accepts,
 * what it takes and the function to run. The codec looks a name up once while loading and keeps a
 * pointer to its row; running and pricing then go through that pointer without touching the name
 * again. Pricing changes nothing, so it can be asked before a choice, but it has to be given the
 * same param as the run that follows.
 */
#include "game/map/AdventureData.h"

#include <cmath>

#include "engine/resources/ComponentRegistry.h"
#include "game/map/AdventureEventChangeValue.h"
#include "game/rundata/GameDataMgr.h"

REGISTER_COMPONENT(AdventureData, FIELD(adventureIndex), FIELD(adventureName), FIELD(adventureImage),
                   FIELD(adventureDescription), FIELD(OneDescrption), FIELD(TwoDescrption), FIELD(ThrDescrption),
                   FIELD(adventureEvent1), FIELD(adventureEvent2), FIELD(adventureEvent3))

struct AdventureOperation {
    // None refuses an argument, Whole refuses a fraction and Number accepts either. "param" is
    // accepted for both Whole and Number.
    enum class Argument { None, Whole, Number };
    // The cost that CanAfford adds up for the operation; Nothing keeps it out of both sums.
    enum class Takes { Nothing, Money, Health };
    const char* name;
    Argument argument;
    Takes takes;
    // Every row shares this one signature, so rows for whole numbers convert inside their lambda
    // and rows without an argument ignore it.
    void (*run)(float);
};

namespace {

using A = AdventureOperation::Argument;
using T = AdventureOperation::Takes;
using Change = AdventureEventChangeValue;

int Whole(float v) { return static_cast<int>(v); }

// Actions keep pointers into this array, which lives as long as the program. A new operation needs
// a row here to be readable from a template, and a Takes value if it has to be paid for.
const AdventureOperation kOperations[] = {
    {"SetMaxHp", A::Whole, T::Nothing, [](float v) { Change::SetMaxHp(Whole(v)); }},
    {"SetInitialHp", A::Whole, T::Nothing, [](float v) { Change::SetInitialHp(Whole(v)); }},
    {"AddMaxHp", A::Whole, T::Nothing, [](float v) { Change::AddMaxHp(Whole(v)); }},
    {"AddInitialHp", A::Whole, T::Nothing, [](float v) { Change::AddInitialHp(Whole(v)); }},
    {"ReduceMaxHp", A::Whole, T::Health, [](float v) { Change::ReduceMaxHp(Whole(v)); }},
    {"ReduceInitialHp", A::Whole, T::Health, [](float v) { Change::ReduceInitialHp(Whole(v)); }},
    {"SetMoney", A::Whole, T::Nothing, [](float v) { Change::SetMoney(Whole(v)); }},
    {"AddMoney", A::Whole, T::Nothing, [](float v) { Change::AddMoney(Whole(v)); }},
    {"ReduceMoney", A::Whole, T::Money, [](float v) { Change::ReduceMoney(Whole(v)); }},
    {"AddLevel", A::None, T::Nothing, [](float) { Change::AddLevel(); }},
    {"ProduceWinOrLose", A::Number, T::Nothing, [](float p) { Change::ProduceWinOrLose(p); }},
    {"TakeHotSpring", A::Whole, T::Nothing, [](float v) { Change::TakeHotSpring(Whole(v)); }},
    {"TakeSmoke", A::Number, T::Nothing, [](float p) { Change::TakeSmoke(p); }},
    {"ShowDeletePanel", A::None, T::Nothing, [](float) { Change::ShowDeletePanel(); }},
};

// Matches the exact spelling, case included; null tells Read to report the name.
const AdventureOperation* FindOperation(const std::string& name) {
    for (const AdventureOperation& op : kOperations)
        if (name == op.name) return &op;
    return nullptr;
}

// Built from the table itself, so the list in the error message follows whatever rows exist.
std::string KnownOperations() {
    std::string names;
    for (const AdventureOperation& op : kOperations) names += std::string(names.empty() ? "" : ", ") + op.name;
    return names;
}

}  // namespace

// With { "AddMoney": 35 } the row gets 35 whatever param is; with { "AddMoney": "param" } and a
// param of 0 it gets 0. An action without an operation does nothing.
void AdventureAction::Invoke(int param) const {
    if (operation) operation->run(takesParam ? static_cast<float>(param) : argument);
}

const char* AdventureAction::OperationName() const { return operation ? operation->name : ""; }

// Gives 0 for an operation that takes something else, so CanAfford can add up every action without
// sorting them first.
int AdventureAction::MoneyTaken(int param) const {
    if (!operation || operation->takes != T::Money) return 0;
    return takesParam ? param : Whole(argument);
}

int AdventureAction::HealthTaken(int param) const {
    if (!operation || operation->takes != T::Health) return 0;
    return takesParam ? param : Whole(argument);
}

// The pointer leads into this component and is good only as long as the component lives.
const AdventureActionList* AdventureData::Event(int option) const {
    switch (option) {
        case 1: return &adventureEvent1;
        case 2: return &adventureEvent2;
        case 3: return &adventureEvent3;
        default: return nullptr;
    }
}

const std::string* AdventureData::Description(int option) const {
    switch (option) {
        case 1: return &OneDescrption;
        case 2: return &TwoDescrption;
        case 3: return &ThrDescrption;
        default: return nullptr;
    }
}

// Adds up the costs of the whole option, so two cuts of 30 money need 60. What the same option
// gives is not set against them. Health must stay above the cost: a cut of 10 needs at least 11.
// An option that takes no health skips the health test.
bool AdventureData::CanAfford(int option, int param) const {
    const AdventureActionList* actions = Event(option);
    if (!actions) return false;
    int money = 0, health = 0;
    for (const AdventureAction& action : *actions) {
        money += action.MoneyTaken(param);
        health += action.HealthTaken(param);
    }
    const GameDataMgr& run = GameDataMgr::GetInstance();
    return run.GetMoney() >= money && (health <= 0 || run.GetInitialHp() > health);
}

// Actions run in authored order, each seeing what the earlier ones did to the run.
void AdventureData::Run(const AdventureActionList& actions, int param) {
    for (const AdventureAction& action : actions) action.Invoke(param);
}

bool engine::FieldCodec<AdventureAction>::Read(const Json& value, AdventureAction& out, FieldReader& reader) {
    const auto unknown = [&](const std::string& name) {
        return reader.Fail("unknown operation \"" + name + "\" (known: " + KnownOperations() + ")");
    };
    if (value.is_string()) {
        const std::string name = value.get<std::string>();
        // Assigning the whole struct also puts argument and takesParam back to their defaults, so
        // nothing from an earlier value of out remains.
        out = {FindOperation(name)};
        if (!out.operation) return unknown(name);
        if (out.operation->argument != A::None) return reader.Fail("\"" + name + "\" needs an argument: { \"" + name + "\": n }");
        return true;
    }
    // Exactly one key is required, which is why looking at begin() alone covers the whole object.
    if (!value.is_object() || value.size() != 1)
        return reader.Fail("expected an action, \"Name\" or { \"Name\": argument }, " + Got(value));
    const auto entry = value.begin();
    const std::string name = entry.key();
    const Json& argument = entry.value();
    out = {FindOperation(name)};
    if (!out.operation) return unknown(name);
    // Entered before the argument is checked, so that its errors are placed under the operation's
    // name.
    reader.Enter(name);
    if (out.operation->argument == A::None) return reader.Fail("\"" + name + "\" takes no argument");
    if (argument.is_string() && argument.get<std::string>() == "param") {
        out.takesParam = true;
    } else if (!argument.is_number()) {
        return reader.Fail("expected a number or \"param\", " + Got(argument));
    } else {
        out.argument = argument.get<float>();
        // 35 equals its floor and passes; 35.5 has floor 35 and is refused.
        if (out.operation->argument == A::Whole && std::floor(out.argument) != out.argument)
            return reader.Fail("\"" + name + "\" takes a whole number, " + Got(argument));
    }
    reader.Leave();
    return true;
}
