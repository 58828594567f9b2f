/*
 * Copies the progress to the ball's material and its label every frame, each only if it is there.
 */
#include "game/menus/LoadingBall.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Graphic.h"

REGISTER_COMPONENT(LoadingBall, FIELD(progress), FIELD(progressText))

void LoadingBall::Start() {
    propertyProgressID = engine::Material::ProgressID();
    if (!mat)
        if (auto* holder = GetComponent<engine::MaterialHolder>()) mat = holder->material();
}

void LoadingBall::Update() {
    if (mat) mat->SetFloat(propertyProgressID, progress);
    // Floor keeps the label from running ahead: 0.996 shows 99%, not 100%.
    if (progressText) progressText->text = std::to_string(static_cast<int>(std::floor(progress * 100))) + "%";
}
