/*
 * Plays the particle effect set on the component, and does nothing without one.
 */
#include "game/battle/AnimShow.h"

#include "engine/core/Debug.h"
#include "engine/render/ParticleEffect.h"
#include "engine/resources/ComponentRegistry.h"

REGISTER_COMPONENT(AnimShow, FIELD(ps))

void AnimShow::ShowAnim() {
    if (!ps) return;
    ps->Play();
    engine::Debug::Log("111");
}
