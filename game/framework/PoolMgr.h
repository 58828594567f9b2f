#pragma once
// Hidden scene objects kept for reuse, by pool name. Pooled objects hang deactivated under
// "Pool"/<first object's name>; a pop hands back the oldest one, or loads the template at the pool's
// name when the pool has none. Pools have no size limit and discard nothing.
//
//   PoolMgr::GetInstance().Pop("TestPrefab/Cube", [](engine::GameObject* cube) { ... });
//   PoolMgr::GetInstance().Push(cube->name, cube);
//
// The pool root is an ordinary scene object and ends with its scene. Objects that ended with it are
// never handed out, and a push after that builds the root and the pool anew.
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/framework/BaseManager.h"

class PoolMgr : public BaseManager<PoolMgr> {
    friend class BaseManager<PoolMgr>;

public:
    class PoolData {
    public:
        // Makes the pool's own object under the pool root and pushes the first object into it.
        PoolData(engine::GameObject* obj, engine::GameObject* poolObj);

        engine::Ref<engine::GameObject> fatherObj;
        std::vector<engine::Ref<engine::GameObject>> poolList;  // oldest first

        void Push(engine::GameObject* obj);
        // The oldest object, shown and detached; null when the pool holds no live object.
        engine::GameObject* Pop();
    };

    std::unordered_map<std::string, PoolData> dic;
    engine::Ref<engine::GameObject> poolObj;

    void Push(const std::string& name, engine::GameObject* obj);
    // The callback gets the oldest pooled object at once, or, on a later frame, a new object made from
    // the template at path `name` and named `name` (null if there is no such template).
    void Pop(const std::string& name, std::function<void(engine::GameObject*)> callback);
    // Forgets every pool and the root; the objects are left to the scene's end.
    void Clear();

private:
    PoolMgr() = default;
};
