#include "game/map/LoopEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/ComponentRegistry.h"

REGISTER_COMPONENT(LoopEffect, FIELD(targetImage), FIELD(targetTransform), FIELD(duration))

namespace {
constexpr float kPulseAlpha = 0.75f;
constexpr float kPulseScale = 1.2f;
}  // namespace

void LoopEffect::StartLoop() {
    if (!targetImage) targetImage = GetComponentInChildren<engine::Image>(true);
    if (!targetTransform) targetTransform = transform()->Find("Image");
    if (isPulsing()) return;
    // While a room's view covers the map its pulses hold: nothing reads a hidden room's picture (the
    // drawing, the pointer and the bot pass over inactive objects; the scroll view measures only the
    // content's own rectangle; the refresh only starts a pulse where none runs, or kills one before
    // it writes), and the pictures are put where the pulse's time says the moment the map shows again.
    if (engine::Image* image = targetImage.get())
        fade_ = engine::DOFade(image, kPulseAlpha, duration)
                    .SetEase(engine::Ease::InOutSine)
                    .SetLoops(-1, engine::LoopType::Yoyo)
                    .HoldWhileHidden();
    if (engine::Transform* target = targetTransform.get())
        grow_ = engine::DOScale(target, kPulseScale, duration)
                    .SetEase(engine::Ease::InOutSine)
                    .SetLoops(-1, engine::LoopType::Yoyo)
                    .HoldWhileHidden();
}

void LoopEffect::StopLoop() {
    fade_.Kill();
    grow_.Kill();
    if (engine::Image* image = targetImage.get()) {
        engine::Color c = image->color;
        c.a = 1;
        image->color = c;
    }
    if (engine::Transform* target = targetTransform.get()) target->SetLocalScale(engine::Vector3::one());
}
