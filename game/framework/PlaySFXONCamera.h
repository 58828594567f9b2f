#pragma once
// Ready-made button sounds, for buttons that bind them in their templates.
#include "engine/core/Behaviour.h"

class PlaySFXONCamera : public engine::Behaviour {
public:
    void PlayButtonClick();
    void PlayMoneyClick();
    void PlayRelaxClick();
};
