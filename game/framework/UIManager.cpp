/*
 * Keeps a canvas with four layers across scene loads and shows panels on it by name. ShowLoaded
 * reuses a live panel from panelDic, joins a load listed in loading_, or starts a new one;
 * OnArrived then places the panel in its layer, shows it, records it and answers the waiting
 * callers. HidePanel destroys the object and forgets it, so the next show loads a fresh one.
 * EnsureRoot runs at the start of ShowLoaded and GetLayerFather, since the canvas may have gone
 * since the last call.
 */
#include "game/framework/UIManager.h"

#include "engine/core/Debug.h"
#include "game/framework/ResourceManager.h"

namespace {
constexpr const char* kRoot = "UI/Canvas2";
constexpr const char* kEventSystem = "UI/EventSystem";
}  // namespace

UIManager::UIManager() { EnsureRoot(); }

void UIManager::EnsureRoot() {
    // With the canvas gone, the recorded panels and pending callers belong to the old root, so
    // both maps are emptied before a new one is loaded. If the template is missing, canvas stays
    // null and the next call tries again.
    if (canvas) return;
    panelDic.clear();
    loading_.clear();
    engine::GameObject* root = ResourceManager::GetInstance().Load<engine::GameObject>(kRoot);
    if (!root) {
        engine::Debug::LogError("UIManager: 没有面板根模板\"{0}\"", kRoot);
        return;
    }
    engine::DontDestroyOnLoad(root);
    canvas = engine::Ref<engine::RectTransform>(engine::AsRect(root->transform()));
    if (!canvas) engine::Debug::LogError("UIManager: \"{0}\"的根没有矩形", kRoot);
    auto layer = [root](const char* name) {
        engine::Transform* t = root->transform()->Find(name);
        if (!t) engine::Debug::LogError("UIManager: \"{0}\"缺少层\"{1}\"", kRoot, name);
        return engine::Ref<engine::Transform>(t);
    };
    bot = layer("Bot");
    mid = layer("Mid");
    top = layer("Top");
    system = layer("System");
    if (engine::GameObject* events = ResourceManager::GetInstance().Load<engine::GameObject>(kEventSystem))
        engine::DontDestroyOnLoad(events);
    else
        engine::Debug::LogError("UIManager: 没有事件系统模板\"{0}\"", kEventSystem);
}

engine::Transform* UIManager::GetLayerFather(E_UI_Layer layer) {
    EnsureRoot();
    switch (layer) {
        case E_UI_Layer::Bot: return bot.get();
        case E_UI_Layer::Mid: return mid.get();
        case E_UI_Layer::Top: return top.get();
        case E_UI_Layer::System: return system.get();
    }
    return nullptr;
}

void UIManager::ShowLoaded(const std::string& panelName, E_UI_Layer layer, std::function<void(BasePanel*)> callBack) {
    EnsureRoot();
    if (auto it = panelDic.find(panelName); it != panelDic.end()) {
        if (BasePanel* panel = it->second.get()) {
            panel->ShowMe();
            if (callBack) callBack(panel);
            return;
        }
        panelDic.erase(it);  // its object was destroyed behind our back
    }
    // A request made during a load only queues its callback; the panel goes to the layer named by
    // the request that started the load.
    if (auto it = loading_.find(panelName); it != loading_.end()) {
        it->second.push_back(std::move(callBack));
        return;
    }
    // An empty callback is queued too, so slot 0 belongs to the request that started the load,
    // which OnArrived relies on.
    loading_[panelName].push_back(std::move(callBack));
    ResourceManager::GetInstance().LoadAsync<engine::GameObject>(
        "UI/" + panelName, [this, panelName, layer](engine::GameObject* obj) { OnArrived(panelName, layer, obj); });
}

void UIManager::OnArrived(const std::string& panelName, E_UI_Layer layer, engine::GameObject* obj) {
    // Takes the list out of the map, so callbacks that call back into this class cannot change it
    // while it is walked. On the failure returns below it is dropped uncalled, and a later request
    // starts a new load.
    auto waiting = loading_.extract(panelName);
    if (!obj) {
        engine::Debug::LogError("UIManager: 面板\"{0}\"的模板\"UI/{0}\"不存在", panelName);
        return;
    }
    BasePanel* panel = obj->GetComponent<BasePanel>();
    if (!panel) {
        engine::Debug::LogError("UIManager: 面板\"{0}\"没有面板组件", panelName);
        engine::Destroy(obj);
        return;
    }
    // Bot is also the fallback for a value outside the four layers, where GetLayerFather returns
    // null.
    engine::Transform* father = layer == E_UI_Layer::Mid ? mid.get()
                                : layer == E_UI_Layer::Top ? top.get()
                                : layer == E_UI_Layer::System ? system.get()
                                : bot.get();
    obj->transform()->SetParent(father, true);
    obj->transform()->SetLocalPosition({0, 0, 0});
    obj->transform()->SetLocalScale(engine::Vector3::one());
    if (auto* rect = engine::AsRect(obj->transform())) {
        rect->SetOffsetMin({0, 0});
        rect->SetOffsetMax({0, 0});
    }
    // The first caller can set up the panel before it is shown. With callers A, B and C the order
    // is A, ShowMe, recording in panelDic, B, C.
    if (waiting && !waiting.mapped().empty()) {
        if (waiting.mapped().front()) waiting.mapped().front()(panel);
    }
    panel->ShowMe();
    panelDic[panelName] = engine::Ref<BasePanel>(panel);
    // Later callers asked while it was on its way: they get the same panel.
    if (waiting)
        for (size_t i = 1; i < waiting.mapped().size(); ++i)
            if (waiting.mapped()[i]) waiting.mapped()[i](panel);
}

void UIManager::HidePanel(const std::string& panelName) {
    auto it = panelDic.find(panelName);
    if (it == panelDic.end()) return;
    // HideMe runs while the object still exists. A panel already destroyed elsewhere only loses
    // its entry.
    if (BasePanel* panel = it->second.get()) {
        panel->HideMe();
        engine::Destroy(panel->gameObject());
    }
    panelDic.erase(it);
}

void UIManager::AddCustomEventListener(engine::Behaviour* control, engine::EventTriggerType type,
                                       std::function<void(engine::PointerEventData&)> callBack) {
    if (control) engine::AddCustomEventListener(control->gameObject(), type, std::move(callBack));
}
