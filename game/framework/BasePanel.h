#pragma once
// The base of every panel: at creation it collects the panel's controls by the names of their objects,
// so a panel finds "CloseBtn" by name, and it turns every button click into one OnClick(name) and
// every toggle change into one OnValueChanged(name, value).
//
//   class MerchantPanel : public BasePanel {
//   protected:
//       void OnClick(const std::string& btnName) override { if (btnName == "CloseBtn") ... }
//   };
//   auto* label = GetControl<engine::Text>("MoneyText");
#include <map>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

class BasePanel : public engine::Behaviour {
public:
    // Control object name -> the controls found on objects of that name (a button and its image share one).
    std::map<std::string, std::vector<engine::Behaviour*>> controllerDic;

    // The first control of kind T under that name; a missing one is reported (panel and name) and null.
    template <class T>
    T* GetControl(const std::string& controlName) const;
    // The first object of that name below the panel, shown or hidden (depth first); a missing one is
    // reported like a missing control, and null.
    engine::GameObject* GetChildObject(const std::string& objectName) const;

    virtual void ShowMe() {}
    virtual void HideMe() {}

    // Logs each name with the kinds of its controls.
    void PrintControlsDic() const;

protected:
    // The creation step; derived panels that override it call this first.
    void Awake() override;
    virtual void OnClick(const std::string& btnName) { (void)btnName; }
    virtual void OnValueChanged(const std::string& toggleName, bool value) {
        (void)toggleName;
        (void)value;
    }

private:
    template <class T>
    void FindChildrenControl();
    void ReportMissingControl(const std::string& controlName) const;
};

template <class T>
T* BasePanel::GetControl(const std::string& controlName) const {
    auto it = controllerDic.find(controlName);
    if (it != controllerDic.end())
        for (engine::Behaviour* control : it->second)
            if (auto* t = dynamic_cast<T*>(control)) return t;
    ReportMissingControl(controlName);
    return nullptr;
}
