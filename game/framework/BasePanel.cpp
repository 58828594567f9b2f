/*
 * Builds a panel's name index once, in Awake, with one search per control kind, and hooks up
 * buttons and toggles in the same pass. Lookups by control read that index, so they find nothing
 * until Awake has run. GetChildObject instead walks the current hierarchy, so it also reaches
 * objects added later or without a control. Both kinds of lookup report a miss through the same
 * warning.
 */
#include "game/framework/BasePanel.h"

#include <string>
#include <type_traits>
#include <typeindex>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

REGISTER_COMPONENT(BasePanel)

void BasePanel::Awake() {
    FindChildrenControl<engine::Button>();
    FindChildrenControl<engine::Image>();
    FindChildrenControl<engine::Text>();
    FindChildrenControl<engine::Toggle>();
    FindChildrenControl<engine::Scrollbar>();
    FindChildrenControl<engine::Slider>();
    FindChildrenControl<engine::ScrollRect>();
    FindChildrenControl<engine::InputField>();
}

template <class T>
void BasePanel::FindChildrenControl() {
    for (T* control : gameObject()->GetComponentsInChildren<T>()) {
        // The listeners keep their own copy of the name, so renaming the object later changes
        // neither the index key nor what OnClick receives. Controls sharing a name cannot be told
        // apart there.
        const std::string name = control->gameObject()->name;
        controllerDic[name].push_back(control);
        // The panel outlives its controls' listeners: both go with the panel's object.
        if constexpr (std::is_same_v<T, engine::Button>)
            control->onClick.AddListener([this, name] { OnClick(name); });
        else if constexpr (std::is_same_v<T, engine::Toggle>)
            control->onValueChanged.AddListener([this, name](bool value) { OnValueChanged(name, value); });
    }
}

namespace {

// Tests a child, then its whole subtree, before the next sibling: a match nested in the first
// child wins over a direct second child. The starting object itself is not tested.
engine::GameObject* FindBelow(engine::Transform* t, const std::string& name) {
    for (int i = 0; i < t->childCount(); ++i) {
        engine::Transform* child = t->GetChild(i);
        if (child->gameObject()->name == name) return child->gameObject();
        if (engine::GameObject* found = FindBelow(child, name)) return found;
    }
    return nullptr;
}

}  // namespace

engine::GameObject* BasePanel::GetChildObject(const std::string& objectName) const {
    if (engine::GameObject* found = FindBelow(transform(), objectName)) return found;
    ReportMissingControl(objectName);
    return nullptr;
}

void BasePanel::ReportMissingControl(const std::string& controlName) const {
    engine::Debug::LogWarning("面板 " + gameObject()->name + " 找不到控件 " + controlName);
}

void BasePanel::PrintControlsDic() const {
    for (const auto& [name, controls] : controllerDic) {
        engine::Debug::Log("这是" + name + "的组件们");
        for (engine::Behaviour* control : controls) {
            // Dereferencing makes typeid give the control's concrete class rather than Behaviour;
            // a class without a registry entry prints as "?".
            const engine::ComponentType* type = engine::ComponentRegistry::Find(std::type_index(typeid(*control)));
            engine::Debug::Log("{0} ({1})", name, type ? type->name : "?");
        }
    }
}
