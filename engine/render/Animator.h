#pragma once
// A small animation state machine. Parameters (bool, trigger, float, int) are set by game code and read
// by transitions; each state flips through the frames of a sprite sheet at its frame rate, showing them
// on the SpriteRenderer or Image of the same object. A transition fires when all its conditions hold
// (a trigger it tests is used up by firing); a state may go on to another one when it ends, and code
// can listen for the end of a state by name ("Die" finished).
//
// In a template:
//   { "type": "Animator", "defaultState": "Idle",
//     "states": [ { "name": "Idle", "sheet": "Art/Player/idle", "frameRate": 8, "loop": true,
//                   "transitions": [ { "to": "Attack", "conditions": [ { "parameter": "Atk" } ] } ] },
//                 { "name": "Attack", "sheet": "Art/Player/attack", "loop": false, "exitTo": "Idle" } ],
//     "anyStateTransitions": [ { "to": "Die", "conditions": [ { "parameter": "Die" } ] } ] }
// Condition modes: If (bool set or trigger pending, the default), IfNot, Greater, Less, Equals,
// NotEqual (numbers against "threshold").
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/resources/Assets.h"
#include "engine/resources/FieldCodec.h"

namespace engine {

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
};

struct AnimatorTransition {
    std::string to;
    std::vector<AnimatorCondition> conditions;  // none: always (with atEnd: whenever the state ends)
    bool atEnd = false;                         // only when the state reaches its end
};

struct AnimatorState {
    std::string name;
    std::string sheet;   // resource path of the frames (Resources::LoadAllSprites)
    float frameRate = 12;
    bool loop = true;
    float length = 0;    // seconds, for a state without frames (0: a one-shot one ends at once)
    std::string exitTo;  // where a state goes when it ends, unless an atEnd transition fires
    std::vector<AnimatorTransition> transitions;
    std::vector<std::shared_ptr<Sprite>> frames;  // from sheet, loaded with the template (or on entry)

    float duration() const;
};

class Animator : public Behaviour {
public:
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> anyStateTransitions;  // tried after the current state's own
    std::string defaultState;  // empty: the first state
    float speed = 1;

    // --- parameters (an unknown one reads false / 0) ---
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool GetTrigger(std::string_view name) const;  // still pending, not yet used by a transition
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;

    // --- states ---
    const std::string& currentState() const;  // empty before the first state is entered
    bool IsInState(std::string_view name) const { return Current() && Current()->name == name; }
    float stateTime() const { return time_; }  // seconds since the state was entered (or last looped)
    int frameIndex() const { return frame_; }
    // Enters the state at once (from its start); an unknown name changes nothing.
    void Play(std::string_view stateName);
    // Called each time the named state reaches its end (every cycle for a looping one).
    void OnStateEnd(std::string stateName, std::function<void()> fn);
    void RemoveStateEndListeners(std::string_view stateName);

    // Advances by dt seconds (Update does this with the frame time, times speed).
    void Step(float dt);

protected:
    void Update() override;

private:
    enum class Kind { Bool, Trigger, Float, Int };
    struct Parameter {
        std::string name;
        Kind kind;
        float number = 0;  // bools and triggers: 0 or 1
    };
    struct EndListener {
        std::string state;
        std::function<void()> fn;
    };

    Parameter* Find(std::string_view name);
    const Parameter* Find(std::string_view name) const;
    void Set(std::string_view name, Kind kind, float value);
    void SetNumber(Parameter& p, float value);  // keeps nonZero_
    bool Holds(const AnimatorTransition& t) const;
    void Take(const AnimatorTransition& t);
    int StateNamed(std::string_view name) const;  // -1 if none
    const AnimatorState* Current() const;
    void Enter(int state);
    void ShowFrame();
    bool EnsureState();  // enters the default state if none yet; true when it did

    std::vector<Parameter> parameters_;
    int nonZero_ = 0;  // parameters whose number is not 0 (a NaN counts)
    std::vector<EndListener> listeners_;
    int current_ = -1;  // an index, so code may add states while it runs
    float time_ = 0;
    int frame_ = -1;
    bool ended_ = false;  // a one-shot state has fired its end
};

// Template readers for the state data.
template <> struct FieldCodec<AnimatorCondition> : PlainCodec<AnimatorCondition> {
    static bool Read(const Json& value, AnimatorCondition& out, FieldReader& reader);
};
template <> struct FieldCodec<AnimatorTransition> : PlainCodec<AnimatorTransition> {
    static bool Read(const Json& value, AnimatorTransition& out, FieldReader& reader);
};
template <> struct FieldCodec<AnimatorState> : PlainCodec<AnimatorState> {
    static bool Read(const Json& value, AnimatorState& out, FieldReader& reader);
};

}  // namespace engine
