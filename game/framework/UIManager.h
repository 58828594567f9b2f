#pragma once
// Shows and hides panels by name. A panel is made from the template "UI/" + name, hung on one of the
// four layers of the panel root "UI/Canvas2" (which survives scene loads, as does the event system
// "UI/EventSystem"), and kept in panelDic while it is shown.
//
//   UIManager::GetInstance().ShowPanel<MerchantPanel>("MerchantPanel", E_UI_Layer::Mid,
//       [](MerchantPanel* panel) { panel->Refresh(); });
//   UIManager::GetInstance().HidePanel("MerchantPanel");
//
// A panel asked for again while its template is still loading is made once; the later caller's
// callback runs with that panel when it arrives. A missing template is an error naming the panel.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/BaseManager.h"
#include "game/framework/BasePanel.h"

enum class E_UI_Layer { Bot = 0, Mid = 1, Top = 2, System = 3 };

class UIManager : public BaseManager<UIManager> {
    friend class BaseManager<UIManager>;

public:
    std::map<std::string, engine::Ref<BasePanel>> panelDic;
    engine::Ref<engine::Transform> bot, mid, top, system;
    engine::Ref<engine::RectTransform> canvas;

    // The layer's parent; null for a value outside the four.
    engine::Transform* GetLayerFather(E_UI_Layer layer);

    template <class T>
    void ShowPanel(const std::string& panelName, E_UI_Layer layer = E_UI_Layer::Mid,
                   std::function<void(T*)> callBack = {});
    void HidePanel(const std::string& panelName);
    // The shown panel as T, or null when it is not shown or of another kind.
    template <class T>
    T* GetPanel(const std::string& name);

    static void AddCustomEventListener(engine::Behaviour* control, engine::EventTriggerType type,
                                       std::function<void(engine::PointerEventData&)> callBack);

private:
    UIManager();
    // Makes the panel root and the event system again if they are gone (a new world).
    void EnsureRoot();
    void ShowLoaded(const std::string& panelName, E_UI_Layer layer, std::function<void(BasePanel*)> callBack);
    void OnArrived(const std::string& panelName, E_UI_Layer layer, engine::GameObject* obj);

    // Panels whose template is loading: the callbacks of every ShowPanel that asked meanwhile.
    std::map<std::string, std::vector<std::function<void(BasePanel*)>>> loading_;
};

template <class T>
void UIManager::ShowPanel(const std::string& panelName, E_UI_Layer layer, std::function<void(T*)> callBack) {
    static_assert(std::is_base_of_v<BasePanel, T>, "panels derive from BasePanel");
    ShowLoaded(panelName, layer, [panelName, callBack = std::move(callBack)](BasePanel* panel) {
        T* typed = dynamic_cast<T*>(panel);
        if (!typed) {
            engine::Debug::LogError("面板\"{0}\"不是所要的类型", panelName);
            return;
        }
        if (callBack) callBack(typed);
    });
}

template <class T>
T* UIManager::GetPanel(const std::string& name) {
    auto it = panelDic.find(name);
    return it == panelDic.end() ? nullptr : dynamic_cast<T*>(it->second.get());
}
