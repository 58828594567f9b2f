#include "game/menus/FadeController.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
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
    ShowCut();
    if (TimeManager* clock = TimeManager::Instance) clock->executeTimeCount = false;
    if (anim) anim->SetBool("Die", true);
    // The routine ends with its last dissolve, and stops with the figure's object (when it is
    // deactivated too): then the clocks it left are none of this report's business.
    if (engine::World::Current().IsRoutineRunning(dissolving_)) {
        BeginDissolve();
    } else {
        dissolves_.clear();
        dissolving_ = StartCoroutine(Dissolve());
    }
    StartCoroutine(ReturnToStart());
}

void FadeController::BeginDissolve() {
    dissolves_.push_back({0, engine::Time::frameCount});
    StepDissolve(dissolves_.back());
    ShowCut();
}

void FadeController::StepDissolve(DissolveClock& d) {
    const float dt = engine::Time::deltaTime;
    d.elapsed += dt;
    cutAmount += dt / kDissolveSeconds;
}

void FadeController::ShowCut() {
    if (material) material->SetFloat(engine::Material::FadeAmountID(), cutAmount);
}

// Every dissolve takes its first step when its report comes and one step each frame after, the
// oldest first, until its own 3.8 s are run; then it is done. Nothing reads the material between
// the steps of a frame, so it is set once they are all taken.
engine::Routine FadeController::Dissolve() {
    BeginDissolve();
    while (!dissolves_.empty()) {
        engine::NextFrame frame;
        co_await frame;
        const int64_t now = engine::Time::frameCount;
        bool moved = false;
        for (size_t i = 0; i < dissolves_.size();) {
            DissolveClock& d = dissolves_[i];
            if (d.begun == now) {  // its first step was this frame's
                ++i;
                continue;
            }
            moved = true;
            if (d.elapsed < kDissolveSeconds) {
                StepDissolve(d);
                ++i;
            } else {
                dissolves_.erase(dissolves_.begin() + static_cast<std::ptrdiff_t>(i));
            }
        }
        if (moved) ShowCut();
    }
}

engine::Routine FadeController::ReturnToStart() {
    engine::WaitForSeconds wait{kReturnSeconds};
    co_await wait;
    engine::SceneManager::LoadScene("TestStartPanel");
}
