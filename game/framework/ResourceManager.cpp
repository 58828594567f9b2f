#include "game/framework/ResourceManager.h"

#include "engine/core/Routine.h"
#include "engine/resources/Template.h"
#include "game/framework/MonoManager.h"

namespace {

engine::Routine ReallyLoadAsync(std::string path, engine::AssetKind kind,
                                std::function<void(std::shared_ptr<engine::Asset>)> done) {
    std::shared_ptr<engine::ResourceRequest> request = engine::Resources::LoadAsyncAsset(path, kind);
    // Even a refused request answers on a later frame, like every other load.
    if (!request) {
        co_await engine::NextFrame{};
        done(nullptr);
        co_return;
    }
    // A named wait, not a temporary: g++ 12 destroys a temporary with a non-trivial destructor twice
    // when it is the operand of co_await.
    engine::WaitUntil loaded{[request] { return request->isDone; }};
    co_await loaded;
    done(request->asset);
}

}  // namespace

engine::GameObject* ResourceManager::Instantiate(const std::shared_ptr<engine::Asset>& asset) {
    auto tpl = std::dynamic_pointer_cast<engine::Template>(asset);
    return tpl ? engine::Instantiate(tpl) : nullptr;
}

void ResourceManager::StartLoad(std::string path, engine::AssetKind kind,
                                std::function<void(std::shared_ptr<engine::Asset>)> done) {
    MonoManager::GetInstance().StartCoroutine(ReallyLoadAsync(std::move(path), kind, std::move(done)));
}
