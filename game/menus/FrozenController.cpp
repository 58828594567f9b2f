/*
 * Sweeps a material's progress value up and down between two bounds, with one flag for the
 * direction, and puts both value and flag back to the start when the component is disabled.
 */
#include "game/menus/FrozenController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleEffect.h"
#include "engine/resources/ComponentRegistry.h"

REGISTER_COMPONENT(FrozenController, FIELD(iceblockEmmiter))

void FrozenController::Start() {
    if (auto* holder = GetComponent<engine::MaterialHolder>()) material = holder->material();
    if (material) frozenAmount = material->GetFloat(engine::Material::ProgressID());
}

void FrozenController::OnDisable() {
    frozenAmount = 0;
    isDown = false;
    if (material) material->SetFloat(engine::Material::ProgressID(), 0);
}

void FrozenController::Update() {
    // The bounds are tested before the step, so the amount can pass 0 or 1 by up to one frame's
    // step before it turns.
    if (frozenAmount <= 0) {
        isDown = false;
    } else if (frozenAmount >= 1) {
        isDown = true;
        if (iceblockEmmiter) iceblockEmmiter->Play();
    }
    frozenAmount += (isDown ? -1.0f : 1.0f) * engine::Time::deltaTime * kRate;
    if (material) material->SetFloat(engine::Material::ProgressID(), frozenAmount);
}
