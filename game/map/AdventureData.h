#pragma once
// An adventure event as authored content ("Prefabs/Adventure/Adventure_001" ...): a title, a picture,
// a description and three options, each with its text and its list of actions. An action is one
// operation of AdventureEventChangeValue with its argument, written in the template as
//
//   "adventureEvent1": [ "AddLevel", { "AddMoney": 35 }, { "ProduceWinOrLose": 50 }, { "AddMoney": "param" } ]
//
// (a bare name for an operation without an argument; "param" for the argument the option is run
// with). An unknown operation or an argument of the wrong kind is a load error at its place.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/resources/Assets.h"
#include "engine/resources/FieldCodec.h"

struct AdventureOperation;

struct AdventureAction {
    const AdventureOperation* operation = nullptr;
    float argument = 0;
    bool takesParam = false;  // the argument is the one the option is run with

    void Invoke(int param) const;
    const char* OperationName() const;
    // What choosing it takes from the run before it gives anything: money, and health (a cut of the
    // maximum takes as much health).
    int MoneyTaken(int param) const;
    int HealthTaken(int param) const;
};
using AdventureActionList = std::vector<AdventureAction>;

class AdventureData : public engine::Behaviour {
public:
    int adventureIndex = 0;  // authoring number; not read
    std::string adventureName;
    std::shared_ptr<engine::Sprite> adventureImage;
    std::string adventureDescription;
    std::string OneDescrption;
    std::string TwoDescrption;
    std::string ThrDescrption;
    AdventureActionList adventureEvent1;
    AdventureActionList adventureEvent2;
    AdventureActionList adventureEvent3;

    void InvokeEventOne(int param) const { Run(adventureEvent1, param); }
    void InvokeEventTwo(int param) const { Run(adventureEvent2, param); }
    void InvokeEventThr(int param) const { Run(adventureEvent3, param); }

    // Option 1, 2 or 3 (null for any other).
    const AdventureActionList* Event(int option) const;
    const std::string* Description(int option) const;
    // The run has the money the option takes and more health than it takes, so choosing it never
    // leaves a stake unpaid or the player at no health.
    bool CanAfford(int option, int param) const;

private:
    static void Run(const AdventureActionList& actions, int param);
};

namespace engine {
template <>
struct FieldCodec<AdventureAction> : PlainCodec<AdventureAction> {
    static bool Read(const Json& value, AdventureAction& out, FieldReader& reader);
};
}  // namespace engine
