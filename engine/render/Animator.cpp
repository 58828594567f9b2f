/*
 * Plays sprite animations as a state machine: named states hold frames, a rate and transitions,
 * and parameters set by game code decide which transitions hold. Each Update passes scaled game
 * time to Step, which either takes one transition or advances the clock and shows the frame it
 * falls on, and at a state's end calls listeners before choosing where to go. Enter is the one
 * place that changes the current state, whether it is reached through Play, a transition, exitTo
 * or the default. Parameter writes go through Set or SetNumber, which keep a count of nonzero
 * values that Holds uses to skip lookups. The readers at the end build states, transitions and
 * conditions from JSON.
 */
#include "engine/render/Animator.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {
// Frame times add up in floats; a hair of slack keeps the third 0.1 s frame of a 10 fps clip its end.
constexpr float kSlack = 1e-4f;
}  // namespace

// Frames with a positive rate decide the duration and length is then ignored: 6 frames at 12 per
// second last 0.5 s. Otherwise length counts, with a negative one read as 0.
float AnimatorState::duration() const {
    if (!frames.empty() && frameRate > 0) return float(frames.size()) / frameRate;
    return length > 0 ? length : 0.f;
}

// --- parameters ---

Animator::Parameter* Animator::Find(std::string_view name) {
    for (Parameter& p : parameters_)
        if (p.name == name) return &p;
    return nullptr;
}

const Animator::Parameter* Animator::Find(std::string_view name) const {
    for (const Parameter& p : parameters_)
        if (p.name == name) return &p;
    return nullptr;
}

// Writing an existing parameter also changes its kind, so SetTrigger on a former bool makes it a
// trigger that Take will clear.
void Animator::Set(std::string_view name, Kind kind, float value) {
    if (Parameter* p = Find(name)) {
        p->kind = kind;
        SetNumber(*p, value);
    } else {
        parameters_.push_back({std::string(name), kind, value});
        // A new parameter has no old number to compare with, so it is counted here rather than in
        // SetNumber.
        nonZero_ += value != 0;
    }
}

void Animator::SetBool(std::string_view name, bool value) { Set(name, Kind::Bool, value ? 1.f : 0.f); }
bool Animator::GetBool(std::string_view name) const {
    const Parameter* p = Find(name);
    return p && p->number != 0;
}
void Animator::SetTrigger(std::string_view name) { Set(name, Kind::Trigger, 1); }
void Animator::ResetTrigger(std::string_view name) { Set(name, Kind::Trigger, 0); }
bool Animator::GetTrigger(std::string_view name) const {
    const Parameter* p = Find(name);
    return p && p->kind == Kind::Trigger && p->number != 0;
}
void Animator::SetFloat(std::string_view name, float value) { Set(name, Kind::Float, value); }
float Animator::GetFloat(std::string_view name) const {
    const Parameter* p = Find(name);
    return p ? p->number : 0.f;
}
void Animator::SetInteger(std::string_view name, int value) { Set(name, Kind::Int, float(value)); }
// Numbers are stored as floats, so integers are exact only up to 16777216 in size. A fractional
// value set as a float is rounded, 2.5 giving 3.
int Animator::GetInteger(std::string_view name) const {
    const Parameter* p = Find(name);
    return p ? static_cast<int>(std::lround(p->number)) : 0;
}

// --- states ---

const AnimatorState* Animator::Current() const {
    // The range check covers both the -1 of no state and an index left over after states was made
    // shorter.
    return current_ >= 0 && current_ < int(states.size()) ? &states[size_t(current_)] : nullptr;
}

const std::string& Animator::currentState() const {
    // The function returns a reference, so the empty answer needs a string that outlives the call.
    static const std::string none;
    const AnimatorState* s = Current();
    return s ? s->name : none;
}

// With duplicate names the first state wins; -1 means there is none.
int Animator::StateNamed(std::string_view name) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return int(i);
    return -1;
}

// Playing the current state again restarts it from time 0; an unknown name changes nothing.
void Animator::Play(std::string_view stateName) {
    const int s = StateNamed(stateName);
    if (s >= 0) Enter(s);
}

void Animator::OnStateEnd(std::string stateName, std::function<void()> fn) {
    listeners_.push_back({std::move(stateName), std::move(fn)});
}

void Animator::RemoveStateEndListeners(std::string_view stateName) {
    std::erase_if(listeners_, [&](const EndListener& l) { return l.state == stateName; });
}

void Animator::SetNumber(Parameter& p, float value) {
    // Moves the count only when the value crosses zero: 0 to 1 adds one, 1 to 2 adds nothing, 2 to
    // 0 takes one off. Writing p.number elsewhere would make Holds skip parameters that are set.
    nonZero_ += int(value != 0) - int(p.number != 0);
    p.number = value;
}

// All conditions must hold, so a transition without conditions holds at once. A parameter that was
// not set reads as 0, which satisfies IfNot, or Less with a positive threshold.
inline bool Animator::Holds(const AnimatorTransition& t) const {
    for (const AnimatorCondition& c : t.conditions) {
        // While every parameter reads zero (most steps), which one a condition names makes no odds.
        const Parameter* p = nonZero_ > 0 ? Find(c.parameter) : nullptr;
        const float v = p ? p->number : 0.f;
        bool ok = false;
        switch (c.mode) {
            case AnimatorConditionMode::If: ok = v != 0; break;
            case AnimatorConditionMode::IfNot: ok = v == 0; break;
            case AnimatorConditionMode::Greater: ok = v > c.threshold; break;
            case AnimatorConditionMode::Less: ok = v < c.threshold; break;
            case AnimatorConditionMode::Equals: ok = v == c.threshold; break;
            case AnimatorConditionMode::NotEqual: ok = v != c.threshold; break;
        }
        if (!ok) return false;
    }
    return true;
}

void Animator::Take(const AnimatorTransition& t) {
    const int target = StateNamed(t.to);
    // Leaves before any trigger is cleared, so a transition to a missing state does not use one
    // up.
    if (target < 0) return;
    // Every trigger the conditions name is reset, so one SetTrigger does not fire again on the
    // next step. Bools and numbers keep their values.
    for (const AnimatorCondition& c : t.conditions)
        if (Parameter* p = Find(c.parameter); p && p->kind == Kind::Trigger) SetNumber(*p, 0);
    Enter(target);
}

// The index must be valid, since it is used unchecked below.
void Animator::Enter(int state) {
    current_ = state;
    time_ = 0;
    ended_ = false;
    // No real frame is -1, so ShowFrame writes the sprite even when the new state starts on the
    // same index as the old one.
    frame_ = -1;
    AnimatorState& s = states[size_t(state)];
    // States given only a sheet load their frames on first entry; the result stays in the state
    // for later entries.
    if (s.frames.empty() && !s.sheet.empty()) s.frames = Resources::LoadAllSprites(s.sheet);
    ShowFrame();
}

void Animator::ShowFrame() {
    const AnimatorState* s = Current();
    // A state without frames leaves the last sprite in place.
    if (!s || s->frames.empty()) return;
    const int n = int(s->frames.size());
    int f = s->frameRate > 0 ? int(std::floor(time_ * s->frameRate + kSlack)) : 0;
    // At 10 frames per second and 0.6 s, f is 6; with 4 frames a loop shows frame 2 and a one-shot
    // state stays on frame 3.
    f = s->loop ? f % n : std::min(f, n - 1);
    if (f < 0) f = 0;
    // The sprite is written only when the index changes, so one assigned by other code stays until
    // then.
    if (f == frame_) return;
    frame_ = f;
    const std::shared_ptr<Sprite>& sprite = s->frames[size_t(f)];
    if (auto* sr = GetComponent<SpriteRenderer>()) sr->sprite = sprite;
    else if (auto* image = GetComponent<Image>()) image->sprite = sprite;
}

// True only when it has just entered a state. A default name that matches nothing falls back to
// the first state.
bool Animator::EnsureState() {
    if (Current() || states.empty()) return false;
    const int s = defaultState.empty() ? 0 : StateNamed(defaultState);
    Enter(s >= 0 ? s : 0);
    return true;
}

void Animator::Update() { Step(Time::deltaTime * speed); }

void Animator::Step(float dt) {
    // The first step enters the default state and shows its first frame.
    if (!Current()) {
        EnsureState();
        return;
    }
    // One transition per step, the state's own first. Conditions are tested before the target is
    // looked up by name: most steps nothing holds, and neither test changes anything.
    const int here = current_;
    // These transitions are tested even after a one-shot state has ended, which lets it be left
    // later. The time of a step that takes a transition is not carried into the new state.
    for (const AnimatorTransition& t : states[size_t(here)].transitions)
        if (!t.atEnd && Holds(t) && StateNamed(t.to) >= 0) return Take(t);
    // The current state is excluded as a target, or a condition that stays true would restart it
    // on every step.
    for (const AnimatorTransition& t : anyStateTransitions)
        if (Holds(t))
            if (const int to = StateNamed(t.to); to >= 0 && to != here) return Take(t);

    if (ended_) return;  // a one-shot state holds its last frame
    // A negative speed gives a negative dt, which counts as 0: the clock stands still instead of
    // running backwards.
    time_ += dt > 0 ? dt : 0;
    const AnimatorState& state = states[size_t(here)];
    const float length = state.duration();
    // Leaving here also keeps a zero length away from fmod below and spares the listeners a call
    // on every step.
    if (state.loop && length <= 0) {  // nothing to count: a looping still picture
        if (!state.frames.empty()) ShowFrame();
        return;
    }
    if (time_ + kSlack < length) return ShowFrame();

    // The end: listeners first (they may set parameters the transitions read), then where to go.
    const std::string name = states[size_t(here)].name;
    // Walks by index and rereads the size, since a listener that adds another may move the
    // vector's storage.
    for (size_t i = 0; i < listeners_.size(); ++i)
        if (listeners_[i].state == name) {
            auto fn = listeners_[i].fn;  // a listener may add or remove listeners
            fn();
        }
    if (current_ != here) return;  // a listener played another state
    // Reached only in a step that gets to the end: once per pass of a loop, once for a one-shot
    // state. The first that holds wins, ahead of exitTo, which has no conditions.
    for (const AnimatorTransition& t : states[size_t(here)].transitions)
        if (t.atEnd && StateNamed(t.to) >= 0 && Holds(t)) return Take(t);
    const AnimatorState& s = states[size_t(here)];
    if (!s.exitTo.empty() && StateNamed(s.exitTo) >= 0) return Enter(StateNamed(s.exitTo));
    if (s.loop) {
        // Keeps the overshoot: with a length of 0.3, a time of 0.35 becomes about 0.05. The slack
        // matters just below the end: 0.29995 already counts as ended, and without it the
        // remainder would stay 0.29995, showing the last frame and ending again next step.
        time_ = std::fmod(time_ + kSlack, length);
    } else {
        // Frame time at exactly length gives an index one past the last, which ShowFrame clamps
        // back.
        time_ = length;
        ended_ = true;
    }
    ShowFrame();
}

// --- template readers ---

namespace {
// The message carries the accepted keys as text, so a key added to a reader must be added to its
// list too.
bool UnknownKey(const std::string& key, const char* known, FieldReader& reader) {
    return reader.Fail("unknown key \"" + key + "\" (" + known + ")");
}
}  // namespace

bool FieldCodec<AnimatorCondition>::Read(const Json& value, AnimatorCondition& out, FieldReader& reader) {
    if (!value.is_object()) return reader.Fail("expected a condition object, " + Got(value));
    for (const auto& [key, v] : value.items()) {
        reader.Enter(key);
        bool ok = false;
        if (key == "parameter") ok = FieldCodec<std::string>::Read(v, out.parameter, reader);
        else if (key == "mode") ok = FieldCodec<AnimatorConditionMode>::Read(v, out.mode, reader);
        else if (key == "threshold") ok = FieldCodec<float>::Read(v, out.threshold, reader);
        else ok = UnknownKey(key, "parameter, mode, threshold", reader);
        // Returns without Leave, so the reader is still inside the key that failed.
        if (!ok) return false;
        reader.Leave();
    }
    if (out.parameter.empty()) return reader.Fail("a condition names its parameter");
    return true;
}

bool FieldCodec<AnimatorTransition>::Read(const Json& value, AnimatorTransition& out, FieldReader& reader) {
    if (!value.is_object()) return reader.Fail("expected a transition object, " + Got(value));
    for (const auto& [key, v] : value.items()) {
        reader.Enter(key);
        bool ok = false;
        if (key == "to") {
            ok = FieldCodec<std::string>::Read(v, out.to, reader);
        } else if (key == "atEnd") {
            ok = FieldCodec<bool>::Read(v, out.atEnd, reader);
        } else if (key == "conditions") {
            FieldCodec<std::vector<AnimatorCondition>>::Stored stored;
            ok = FieldCodec<std::vector<AnimatorCondition>>::Read(v, stored, reader);
            // Each stored slot wraps its value; the values are moved out and appended to what the
            // transition already holds.
            for (auto& slot : stored) out.conditions.push_back(std::move(slot.value));
        } else {
            ok = UnknownKey(key, "to, conditions, atEnd", reader);
        }
        if (!ok) return false;
        reader.Leave();
    }
    // Only an empty name is refused here. Whether the target exists is checked when the transition
    // is tested, since this reader sees one transition and not the list of states.
    if (out.to.empty()) return reader.Fail("a transition names the state it goes \"to\"");
    return true;
}

bool FieldCodec<AnimatorState>::Read(const Json& value, AnimatorState& out, FieldReader& reader) {
    if (!value.is_object()) return reader.Fail("expected a state object, " + Got(value));
    for (const auto& [key, v] : value.items()) {
        reader.Enter(key);
        bool ok = false;
        if (key == "name") {
            ok = FieldCodec<std::string>::Read(v, out.name, reader);
        } else if (key == "sheet") {
            ok = FieldCodec<std::string>::Read(v, out.sheet, reader);
            if (ok && !out.sheet.empty()) {
                // One leading @ is dropped before loading, and the name is kept without it.
                if (out.sheet.front() == '@') out.sheet.erase(0, 1);
                out.frames = Resources::LoadAllSprites(out.sheet);
                // A sheet that yields no sprites fails the read here, whereas in Enter it would
                // just show nothing.
                if (out.frames.empty()) ok = reader.Fail("no sprites at \"" + out.sheet + "\"");
            }
        } else if (key == "frameRate") {
            ok = FieldCodec<float>::Read(v, out.frameRate, reader);
        } else if (key == "loop") {
            ok = FieldCodec<bool>::Read(v, out.loop, reader);
        } else if (key == "length") {
            ok = FieldCodec<float>::Read(v, out.length, reader);
        } else if (key == "exitTo") {
            ok = FieldCodec<std::string>::Read(v, out.exitTo, reader);
        } else if (key == "transitions") {
            FieldCodec<std::vector<AnimatorTransition>>::Stored stored;
            ok = FieldCodec<std::vector<AnimatorTransition>>::Read(v, stored, reader);
            for (auto& slot : stored) out.transitions.push_back(std::move(slot.value));
        } else {
            ok = UnknownKey(key, "name, sheet, frameRate, loop, length, exitTo, transitions", reader);
        }
        if (!ok) return false;
        reader.Leave();
    }
    if (out.name.empty()) return reader.Fail("a state has a name");
    return true;
}

}  // namespace engine

using engine::Animator;
using engine::AnimatorConditionMode;
// The names match the cases in Holds. A mode without a case there would leave ok false, and its
// condition would not hold.
REGISTER_ENUM(AnimatorConditionMode, If, IfNot, Greater, Less, Equals, NotEqual)
REGISTER_COMPONENT(Animator, FIELD(states), FIELD(anyStateTransitions), FIELD(defaultState), FIELD(speed))
