#pragma once
// Slides a control to the left while the pointer is over it, and back when the pointer leaves.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventSystem.h"

namespace engine {
class RectTransform;
}

class UIMoveOnHover : public engine::Behaviour, public engine::IPointerEnterHandler, public engine::IPointerExitHandler {
public:
    float moveDistance = 50;
    float moveDuration = 0.3f;
    engine::Ease moveEase = engine::Ease::OutBack;
    engine::Vector3 originalPosition;
    engine::RectTransform* rectTransform = nullptr;

    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;

protected:
    void Start() override;

private:
    void MoveTo(engine::Vector2 to);
    engine::TweenHandle move_;
};
