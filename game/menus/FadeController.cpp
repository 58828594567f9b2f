#include "game/menus/FadeController.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/Animator.h"
#include "engine/render/Material.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/battle/TimeManager.h"
#include "game/framework/EventCenterMgr.h"
#include "game/framework/EventNames.h"

REGISTER_COMPONENT(FadeController)

void FadeController::Start() {
    // The figure's own material: a UI figure takes it from its UiMaterial, a sprite from its renderer.
    if (auto* holder = GetComponent<engine::MaterialHolder>()) material = holder->material();
    if (material) cutAmount = material->GetFloat(engine::Material::FadeAmountID());
    anim = GetComponent<engine::Animator>();
    if (!anim) anim = GetComponentInChildren<engine::Animator>(true);
    EventCenterMgr::GetInstance().AddEventListener(EventName::PlayerDied, this, &FadeController::Fade);
}

void FadeController::OnDestroy() { EventCenterMgr::GetInstance().RemoveEventListeners(this); }

void FadeController::Fade() {
    cutAmount = 0;
    if (material) material->SetFloat(engine::Material::FadeAmountID(), 0);
    if (TimeManager* clock = TimeManager::Instance) clock->executeTimeCount = false;
    if (anim) anim->SetBool("Die", true);
    StartCoroutine(Dissolve());
    StartCoroutine(ReturnToStart());
}

engine::Routine FadeController::Dissolve() {
    float elapsed = 0;
    while (elapsed < kDissolveSeconds) {
        const float dt = engine::Time::deltaTime;
        elapsed += dt;
        cutAmount += dt / kDissolveSeconds;
        if (material) material->SetFloat(engine::Material::FadeAmountID(), cutAmount);
        engine::NextFrame frame;
        co_await frame;
    }
    if (material) material->SetFloat(engine::Material::FadeAmountID(), cutAmount);
}

engine::Routine FadeController::ReturnToStart() {
    engine::WaitForSeconds wait{kReturnSeconds};
    co_await wait;
    engine::SceneManager::LoadScene("TestStartPanel");
}
