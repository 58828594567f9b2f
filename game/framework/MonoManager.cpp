/*
 * Forwards routines and delayed calls to one scene object, which is made on demand. Calls that
 * start something go through Controller(), which returns the live controller or creates one in the
 * running world. Calls that stop, cancel or ask look only at the stored reference, so they never
 * create a controller just to find nothing on it. With no world running, a starting call does
 * nothing further and StartCoroutine returns a default handle.
 */
#include "game/framework/MonoManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

MonoManager::MonoManager() { Controller(); }

MonoManager::~MonoManager() {
    // The reference tests false once the object is gone, so a controller that ended with its world
    // is not destroyed again.
    if (controller) engine::Destroy(controller->gameObject());
}

MonoController* MonoManager::Controller() {
    if (controller) return controller.get();
    if (!engine::World::TryCurrent()) {
        engine::Debug::LogError("MonoManager: 没有运行中的世界，无法创建 MonoController");
        return nullptr;
    }
    engine::GameObject* obj = engine::GameObject::Create("MonoController");
    controller = engine::Ref<MonoController>(obj->AddComponent<MonoController>());
    return controller.get();
}

engine::RoutineHandle MonoManager::StartCoroutine(engine::Routine routine) {
    MonoController* c = Controller();
    return c ? c->StartCoroutine(std::move(routine)) : engine::RoutineHandle{};
}

void MonoManager::StopCoroutine(engine::RoutineHandle handle) {
    if (controller) controller->StopCoroutine(handle);
}

void MonoManager::StopAllCoroutines() {
    if (controller) controller->StopAllCoroutines();
}

void MonoManager::Invoke(std::string name, float delay, std::function<void()> fn) {
    if (MonoController* c = Controller()) c->Invoke(std::move(name), delay, std::move(fn));
}

void MonoManager::InvokeRepeating(std::string name, float delay, float period, std::function<void()> fn) {
    if (MonoController* c = Controller()) c->InvokeRepeating(std::move(name), delay, period, std::move(fn));
}

void MonoManager::CancelInvoke() {
    if (controller) controller->CancelInvoke();
}

void MonoManager::CancelInvoke(const std::string& name) {
    if (controller) controller->CancelInvoke(name);
}

bool MonoManager::IsInvoking(const std::string& name) { return controller && controller->IsInvoking(name); }
