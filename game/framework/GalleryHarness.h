#pragma once
// The interface gallery: every control, Chinese text, each power-digit sheet, a running tween of each
// kind and, once a second, a floating number of each colour. A place to look at the interface layer
// as a whole (`--scene Gallery`), and a screenshot that shows it.
#include "engine/core/Behaviour.h"

class GalleryHarness : public engine::Behaviour {
protected:
    void Start() override;

private:
    void ShowSheets();
    void StartTweens();
    void WireControls();
    void ShowNumbers();
};
