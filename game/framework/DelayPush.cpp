#include "game/framework/DelayPush.h"

#include "engine/core/GameObject.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/framework/PoolMgr.h"

REGISTER_COMPONENT(DelayPush)

// A delayed call dies with its host and stops when the object is hidden, so `this` is safe to use.
void DelayPush::OnEnable() {
    Invoke("Push", kDelay, [this] { PoolMgr::GetInstance().Push(gameObject()->name, gameObject()); });
}
