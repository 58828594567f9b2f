#pragma once
// The resource store: resource paths ("UI/GameScene/GamePanel") map to files under the asset root
// with that stem. Kinds by extension: .json template (or scene), .png sprite, .sheet.json + .png sprite
// sheet, .wav/.ogg clip, .txt text asset, .font font alias. Loaded assets are cached by path and kind.
// A path that leaves the asset root (absolute, "..", backslashes, or a link pointing out) is refused
// with a warning. A file that exists but cannot be read as its kind is an error in the log.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/Assets.h"
#include "engine/resources/Template.h"

namespace engine {

class GameObject;
class Transform;

// An asynchronous load. It completes in the Late phase of a later frame of the world current when it
// was asked for, never inside the call that started it. A request made with no world completes on a
// frame of the next world that uses the store; one whose world ends first never completes.
struct ResourceRequest {
    bool isDone = false;
    std::shared_ptr<Asset> asset;  // null when the path holds nothing of the asked kind
    std::function<void(const ResourceRequest&)> completed;  // called once, when done
    template <class T> std::shared_ptr<T> Get() const { return std::dynamic_pointer_cast<T>(asset); }
};

class Resources {
public:
    // Where assets are read from. Another root forgets every asset read; the root already set keeps
    // them (a fresh fight or run on the same files reads nothing again).
    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& root();

    // Null when the path is missing, refused, or holds another kind (no message: callers decide).
    template <class T> static std::shared_ptr<T> Load(std::string_view path) {
        return std::dynamic_pointer_cast<T>(LoadAsset(path, AssetKindOf<T>()));
    }
    // All sprites of a sheet (in sheet order), or of the .png files of a folder (by name).
    static std::vector<std::shared_ptr<Sprite>> LoadAllSprites(std::string_view path);
    template <class T> static std::shared_ptr<ResourceRequest> LoadAsync(std::string_view path) {
        return LoadAsyncAsset(path, AssetKindOf<T>());
    }
    template <class T>
    static std::shared_ptr<ResourceRequest> LoadAsync(std::string_view path, std::function<void(std::shared_ptr<T>)> done) {
        auto request = LoadAsyncAsset(path, AssetKindOf<T>());
        request->completed = [done = std::move(done)](const ResourceRequest& r) { done(r.Get<T>()); };
        return request;
    }

    static std::shared_ptr<Asset> LoadAsset(std::string_view path, AssetKind kind);
    static std::shared_ptr<ResourceRequest> LoadAsyncAsset(std::string_view path, AssetKind kind);
    // The file behind a resource path of this kind, or empty if none (or refused).
    static std::filesystem::path Locate(std::string_view path, AssetKind kind);
    static void ClearCache();
};

// Builds an object tree from a template: objects, components and fields, then wakes it (Awake and
// OnEnable of every behaviour, once the whole tree exists). The copy is named "<name>(Clone)".
GameObject* Instantiate(const Template& tpl, Transform* parent = nullptr, bool worldPositionStays = false);
GameObject* Instantiate(const std::shared_ptr<Template>& tpl, Transform* parent = nullptr,
                        bool worldPositionStays = false);

}  // namespace engine
