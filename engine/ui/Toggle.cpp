/*
 * Keeps a switch, its check mark and the other switches of its group in step. Clicks and the
 * public setters all end in Toggle::Set, which asks the group whether switching off is allowed and
 * tells it when a toggle goes on. The group then calls Set(false) on the others, so both classes
 * call into each other, with allowSwitchOff raised for that time. Toggles are in the group's list
 * only between enabling and disabling.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Graphic.h"

namespace engine {

// Gives the component registration references to Toggle's private fields. Values written through
// them bypass Set, so no listener is called and no group rule applies.
struct ToggleFields {
    static bool& isOn(Toggle* t) { return t->isOn_; }
    static Ref<ToggleGroup>& group(Toggle* t) { return t->group_; }
};

REGISTER_COMPONENT(ToggleGroup, FIELD(allowSwitchOff))
REGISTER_COMPONENT_DERIVED(Toggle, Selectable, FIELD(graphic),
                           detail::MakeFieldSpec("isOn", [](Toggle* t) -> bool& { return ToggleFields::isOn(t); }),
                           detail::MakeFieldSpec("group", [](Toggle* t) -> Ref<ToggleGroup>& { return ToggleFields::group(t); }))

void Toggle::Awake() {
    Selectable::Awake();
    // isOn_ may have been filled in without Set, so the check mark is brought in line here.
    ShowGraphic();
}

void Toggle::OnEnable() {
    if (ToggleGroup* g = group_.get()) g->RegisterToggle(this);
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (ToggleGroup* g = group_.get()) g->UnregisterToggle(this);
}

// A disabled toggle only remembers the group and registers in OnEnable. An enabled one that is on
// joins as the winner and switches the others off.
void Toggle::SetGroup(ToggleGroup* group) {
    if (group_.get() == group) return;
    if (ToggleGroup* old = group_.get()) old->UnregisterToggle(this);
    group_ = group;
    if (group && isActiveAndEnabled()) {
        group->RegisterToggle(this);
        if (isOn_) group->NotifyToggleOn(this);
    }
}

bool Toggle::InLiveGroup() const {
    ToggleGroup* g = group_.get();
    return g && g->isActiveAndEnabled() && isActiveAndEnabled();
}

void Toggle::Set(bool on, bool notify) {
    if (on == isOn_) return;
    ToggleGroup* g = group_.get();
    bool grouped = InLiveGroup();
    // The group's last toggle on cannot be switched off unless the group allows it.
    if (!on && grouped && !g->allowSwitchOff) {
        // Only registered toggles count here.
        auto active = g->ActiveToggles();
        if (active.size() == 1 && active.front() == this) return;
    }
    isOn_ = on;
    ShowGraphic();
    // isOn_ is already set, so the group finds this toggle on and spares it. The others go off
    // first, and their listeners hear false before this one's hear true.
    if (on && grouped) g->NotifyToggleOn(this, notify);
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic.get()) g->SetEnabled(isOn_);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

// ---------------------------------------------------------------- group

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](const Ref<Toggle>& t) { return t && t->isOn(); });
}

// Returns a separate list, so callers can flip toggles while walking it.
std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (const Ref<Toggle>& t : toggles_)
        if (t && t->isOn()) out.push_back(t.get());
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    bool keep = allowSwitchOff;
    // Without this, Set would refuse to switch off the last one.
    allowSwitchOff = true;
    for (Toggle* t : ActiveToggles()) t->Set(false, notify);
    allowSwitchOff = keep;
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool notify) {
    bool keep = allowSwitchOff;
    allowSwitchOff = true;  // the others go off even if one of them was the last on
    for (Toggle* t : ActiveToggles())
        if (t != toggle) t->Set(false, notify);
    allowSwitchOff = keep;
}

// Dead references go first, so front() is a live toggle. "First" means registration order, and
// corrections made here do reach onValueChanged listeners.
void ToggleGroup::EnsureValidState() {
    std::erase_if(toggles_, [](const Ref<Toggle>& t) { return t == nullptr; });
    if (allowSwitchOff || toggles_.empty()) return;
    auto active = ActiveToggles();
    if (active.empty())
        toggles_.front()->SetIsOn(true);
    else
        NotifyToggleOn(active.front());
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    if (std::none_of(toggles_.begin(), toggles_.end(), [toggle](const Ref<Toggle>& t) { return t == toggle; }))
        toggles_.emplace_back(toggle);
}

// Does not switch another toggle on, so a group can be left with none on when its active toggle
// leaves.
void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    std::erase_if(toggles_, [toggle](const Ref<Toggle>& t) { return t == nullptr || t == toggle; });
}

}  // namespace engine
