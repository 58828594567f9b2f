#pragma once
// The full-screen cover of the map scene: fades in and out when the player moves into a room, and in
// for good when the run ends. The map's border pieces go as the cover comes.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/framework/Singleton.h"

namespace engine {
class Image;
}

class HidePanelSlowly : public Singleton<HidePanelSlowly> {
public:
    engine::Ref<engine::GameObject> mapTop, mapBottom;
    engine::Ref<engine::GameObject> hidenPanel;  // the cover, with its image
    float fadeTime = 0.5f;

    // Fades the cover in, then out.
    void OpenPanel();
    // Fades the cover in; finishes when it is opaque. Callers wait on it.
    engine::Routine GameOver();

private:
    engine::Image* CoverImage() const;  // logs when the cover has none
    engine::Routine FadeInThenOut();
    engine::Routine FadeOut();
};
