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
    if (engine::Image* image = targetImage.get())
        fade_ = engine::DOFade(image, kPulseAlpha, duration).SetEase(engine::Ease::InOutSine).SetLoops(-1, engine::LoopType::Yoyo);
    if (engine::Transform* target = targetTransform.get())
        grow_ = engine::DOScale(target, kPulseScale, duration).SetEase(engine::Ease::InOutSine).SetLoops(-1, engine::LoopType::Yoyo);
}

void LoopEffect::StopLoop() {
    fade_.Kill();
    grow_.Kill();
    if (engine::Image* image = targetImage.get()) {
        engine::Color c = image->color;
        c.a = 1;
        image->color = c;
    }
    if (engine::Transform* target = targetTransform.get()) target->localScale = engine::Vector3::one();
}
