#pragma once
// Loading by resource path ("UI/GameScene/GamePanel"), with templates turned into scene objects.
//
//   engine::GameObject* panel = ResourceManager::GetInstance().Load<engine::GameObject>("UI/TipPanel");
//   auto clip = ResourceManager::GetInstance().Load<engine::AudioClip>("Art/Music/Sound/click");
//   ResourceManager::GetInstance().LoadAsync<engine::GameObject>("TestPrefab/Cube",
//       [](engine::GameObject* cube) { ... });
//
// Load<engine::GameObject> creates a new object from the template at the path; any other T is an asset
// kind and comes back as loaded. A missing path yields null without a message (callers decide what a
// miss means); an asynchronous load then calls back with null. Objects made here belong to the caller.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/resources/Assets.h"
#include "engine/resources/Resources.h"
#include "game/framework/BaseManager.h"

class ResourceManager : public BaseManager<ResourceManager> {
    friend class BaseManager<ResourceManager>;

public:
    // What a load of T hands back: a new object for templates, the shared asset otherwise.
    template <class T>
    using Loaded = std::conditional_t<std::is_same_v<T, engine::GameObject>, engine::GameObject*, std::shared_ptr<T>>;
    template <class T>
    static constexpr bool kLoadable = std::is_same_v<T, engine::GameObject> || std::is_base_of_v<engine::Asset, T>;

    template <class T>
    Loaded<T> Load(std::string_view path);

    // The callback runs once, on a later frame, inside a routine hosted by MonoManager's controller.
    template <class T>
    void LoadAsync(std::string_view path, std::function<void(Loaded<T>)> callback);

private:
    ResourceManager() = default;

    static engine::GameObject* Instantiate(const std::shared_ptr<engine::Asset>& tpl);
    void StartLoad(std::string path, engine::AssetKind kind, std::function<void(std::shared_ptr<engine::Asset>)> done);
};

// ------------------------------------------------------------------------ definitions

template <class T>
ResourceManager::Loaded<T> ResourceManager::Load(std::string_view path) {
    static_assert(kLoadable<T>, "load engine::GameObject (from a template) or an asset kind; take components off the object");
    if constexpr (std::is_same_v<T, engine::GameObject>)
        return Instantiate(engine::Resources::LoadAsset(path, engine::AssetKind::Template));
    else
        return engine::Resources::Load<T>(path);
}

template <class T>
void ResourceManager::LoadAsync(std::string_view path, std::function<void(Loaded<T>)> callback) {
    static_assert(kLoadable<T>, "load engine::GameObject (from a template) or an asset kind; take components off the object");
    if constexpr (std::is_same_v<T, engine::GameObject>) {
        StartLoad(std::string(path), engine::AssetKind::Template,
                  [callback = std::move(callback)](std::shared_ptr<engine::Asset> asset) {
                      if (callback) callback(Instantiate(asset));
                  });
    } else {
        StartLoad(std::string(path), engine::AssetKindOf<T>(),
                  [callback = std::move(callback)](std::shared_ptr<engine::Asset> asset) {
                      if (callback) callback(std::dynamic_pointer_cast<T>(asset));
                  });
    }
}
