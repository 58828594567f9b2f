/*
 * Fades a full-screen cover by changing its image's alpha a little each frame. FadeInThenOut waits
 * for the fade in to end before starting the fade out, while GameOver on its own leaves the cover
 * opaque and active. The map's border pieces are switched off as the fade in starts and are not
 * switched on again here.
 */
#include "game/map/HidePanelSlowly.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Graphic.h"

REGISTER_COMPONENT(HidePanelSlowly, FIELD(mapTop), FIELD(mapBottom), FIELD(hidenPanel), FIELD(fadeTime))

namespace {

void SetAlpha(engine::Image* image, float alpha) {
    // Copies the colour so that only its alpha changes.
    engine::Color c = image->color;
    c.a = alpha;
    image->color = c;
}

}  // namespace

void HidePanelSlowly::OpenPanel() { StartCoroutine(FadeInThenOut()); }

engine::Image* HidePanelSlowly::CoverImage() const {
    engine::GameObject* cover = hidenPanel.get();
    engine::Image* image = cover ? cover->GetComponent<engine::Image>() : nullptr;
    if (!image) engine::Debug::LogError("hidenPanel上没有Image组件！");
    return image;
}

engine::Routine HidePanelSlowly::FadeInThenOut() {
    if (!CoverImage()) co_return;  // no fade in, so no fade out either
    co_await GameOver();
    co_await FadeOut();
}

engine::Routine HidePanelSlowly::GameOver() {
    engine::Image* image = CoverImage();
    if (!image) co_return;
    image->gameObject()->SetActive(true);
    if (engine::GameObject* top = mapTop.get()) top->SetActive(false);
    if (engine::GameObject* bottom = mapBottom.get()) bottom->SetActive(false);
    SetAlpha(image, 0);
    // With fadeTime 0.5 and frames of 0.1 s the alpha rises by 0.2 a frame; the clamp catches a
    // long last frame. A fadeTime of 0 skips the loop, and with it the division.
    for (float elapsed = 0; elapsed < fadeTime;) {
        elapsed += engine::Time::deltaTime;
        SetAlpha(image, std::clamp(elapsed / fadeTime, 0.0f, 1.0f));
        engine::NextFrame frame;
        co_await frame;
    }
    // Makes the cover opaque even when the loop did not run.
    SetAlpha(image, 1);
}

engine::Routine HidePanelSlowly::FadeOut() {
    engine::Image* image = CoverImage();
    if (!image) co_return;
    image->gameObject()->SetActive(true);
    for (float elapsed = 0; elapsed < fadeTime;) {
        elapsed += engine::Time::deltaTime;
        SetAlpha(image, 1 - std::clamp(elapsed / fadeTime, 0.0f, 1.0f));
        engine::NextFrame frame;
        co_await frame;
    }
    SetAlpha(image, 0);
    // Switched off once transparent; the next fade switches it on again.
    image->gameObject()->SetActive(false);
}
