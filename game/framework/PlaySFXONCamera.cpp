/*
 * Each handler plays one fixed, non-looping effect through MusicManager and keeps no state; the
 * empty callback ignores the source, which MusicManager removes once it stops playing.
 */
#include "game/framework/PlaySFXONCamera.h"

#include "engine/resources/ComponentRegistry.h"
#include "game/framework/MusicManager.h"

REGISTER_COMPONENT(PlaySFXONCamera)

void PlaySFXONCamera::PlayButtonClick() {
    MusicManager::GetInstance().PlaySound("SE_Button", false, [](engine::AudioSource*) {});
}

void PlaySFXONCamera::PlayMoneyClick() {
    MusicManager::GetInstance().PlaySound("SE_Money", false, [](engine::AudioSource*) {});
}

void PlaySFXONCamera::PlayRelaxClick() {
    MusicManager::GetInstance().PlaySound("SE_Relax", false, [](engine::AudioSource*) {});
}
