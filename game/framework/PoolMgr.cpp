/*
 * Reuses scene objects by name. Push deactivates an object and hangs it under its pool's own node;
 * Pop hands back the oldest live one and otherwise falls back to an asynchronous load. The lists
 * hold references that can outlive their objects, so both paths check for life before using a pool
 * or an entry.
 */
#include "game/framework/PoolMgr.h"

#include "engine/core/Debug.h"
#include "game/framework/ResourceManager.h"

PoolMgr::PoolData::PoolData(engine::GameObject* obj, engine::GameObject* poolRoot) {
    fatherObj = engine::Ref<engine::GameObject>(engine::GameObject::Create(obj->name, poolRoot->transform()));
    Push(obj);
}

void PoolMgr::PoolData::Push(engine::GameObject* obj) {
    obj->SetActive(false);
    poolList.emplace_back(obj);
    obj->transform()->SetParent(fatherObj->transform());
}

engine::GameObject* PoolMgr::PoolData::Pop() {
    while (!poolList.empty()) {
        engine::GameObject* obj = poolList.front().get();
        poolList.erase(poolList.begin());
        // The entry is already off the list, so a destroyed object is simply dropped and the next
        // oldest is tried.
        if (!obj) continue;
        obj->SetActive(true);
        obj->transform()->SetParent(nullptr);
        return obj;
    }
    return nullptr;
}

void PoolMgr::Push(const std::string& name, engine::GameObject* obj) {
    if (!obj) {
        engine::Debug::LogWarning("PoolMgr: 放入缓存池\"{0}\"的物体为空", name);
        return;
    }
    if (!poolObj) poolObj = engine::Ref<engine::GameObject>(engine::GameObject::Create("Pool"));
    auto it = dic.find(name);
    if (it != dic.end() && it->second.fatherObj) {
        it->second.Push(obj);
        return;
    }
    // No pool yet, or its object ended with an earlier scene.
    if (it != dic.end()) dic.erase(it);
    // The PoolData constructor pushes obj itself, so it is not pushed again here. try_emplace
    // leaves an existing key alone, which is why the dead pool is erased first.
    dic.try_emplace(name, obj, poolObj.get());
}

void PoolMgr::Pop(const std::string& name, std::function<void(engine::GameObject*)> callback) {
    auto it = dic.find(name);
    if (it != dic.end()) {
        if (engine::GameObject* obj = it->second.Pop()) {
            if (callback) callback(obj);
            return;
        }
    }
    ResourceManager::GetInstance().LoadAsync<engine::GameObject>(
        name, [name, callback = std::move(callback)](engine::GameObject* obj) {
            // Carries the pool's name, so Push(obj->name, obj) returns it to the pool it was asked
            // from.
            if (obj) obj->name = name;
            if (callback) callback(obj);
        });
}

void PoolMgr::Clear() {
    dic.clear();
    poolObj.reset();
}
