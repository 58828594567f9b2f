/*
 * Turns a value and a kind into a floating number that animates and then destroys itself.
 * ShowDamage sets text and colour through LookOf, converts the world position to a canvas position
 * in PlaceAt, and then builds one tween sequence. Placement must come before the sequence, because
 * the drift's end point is worked out from where the number stands.
 */
#include "game/battle/DamageText.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

REGISTER_ENUM(E_Type_NumColor, resume, hurt, addPower, def, charging, drawCard, poisoning, losecoins)
REGISTER_COMPONENT(DamageText, FIELD(damageText), FIELD(moveDistance), FIELD(duration), FIELD(fadeStartTime),
                   FIELD(randomOffsetRange))

bool DamageText::LookOf(E_Type_NumColor numColor, Look& out) {
    switch (numColor) {
        case E_Type_NumColor::resume: out = {"+", {0, 1, 0}}; return true;
        case E_Type_NumColor::hurt: out = {"-", {1, 0, 0}}; return true;
        case E_Type_NumColor::addPower: out = {"+", {1, 235.f / 255, 4.f / 255}}; return true;
        case E_Type_NumColor::def: out = {"+", {0, 0, 1}}; return true;
        case E_Type_NumColor::charging: out = {"+", {0, 1, 1}}; return true;
        case E_Type_NumColor::drawCard: out = {"+", {0.5f, 0.5f, 0.5f}}; return true;
        case E_Type_NumColor::poisoning: out = {"-", {0.1f, 0.43f, 0.02f}}; return true;
        case E_Type_NumColor::losecoins: out = {"-", {1, 1, 0}}; return true;
    }
    return false;
}

void DamageText::Awake() {
    if (!damageText) damageText = GetComponent<engine::Text>();
}

void DamageText::PlaceAt(engine::Vector3 worldPosition) {
    engine::Transform* t = transform();
    engine::Canvas* canvas = GetComponentInParent<engine::Canvas>();
    // The parent search can return this object's own canvas, which says nothing about where the
    // number should be placed.
    if (canvas && canvas->gameObject() == gameObject()) canvas = nullptr;  // a number is not its own canvas
    if (!canvas) {
        engine::Camera* main = engine::Camera::main();
        // With no camera at all, the world position is taken as screen pixels.
        engine::Vector3 screen = main ? main->WorldToScreenPoint(worldPosition) : worldPosition;
        t->SetPosition({screen.x, screen.y, 0});
        return;
    }
    // On an overlay canvas world units are canvas pixels: the combatants standing on it give screen
    // points already, and going through the scene's camera would throw the number off the screen.
    const bool overlay = canvas->renderMode() == engine::Canvas::RenderMode::ScreenSpaceOverlay;
    // Null for an overlay canvas; otherwise the canvas's own camera, with the main one as
    // fallback. The same camera must serve both conversions, to the screen and back into the
    // rectangle.
    engine::Camera* camera = overlay ? nullptr : canvas->worldCamera ? canvas->worldCamera : engine::Camera::main();
    engine::Vector2 screen = engine::RectTransformUtility::WorldToScreenPoint(camera, worldPosition);
    const engine::Camera* back = camera;
    engine::Vector2 local;
    auto* canvasRect = engine::AsRect(canvas->transform());
    // If the point cannot be converted, the number stays where it was created.
    if (canvasRect && engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(canvasRect, screen, back, local))
        t->SetLocalPosition({local.x, local.y, 0});
}

void DamageText::ShowDamage(int damage, engine::Vector3 worldPosition, E_Type_NumColor numColor) {
    Look look;
    // An unknown kind leaves text and colour as they were, but the number still moves and fades.
    if (damageText && LookOf(numColor, look)) {
        // The sign comes from the prefix, so damage should not be negative: 12 with hurt reads
        // "-12", while -12 would read "--12".
        damageText->text = look.prefix + std::to_string(damage);
        damageText->color = look.color;
    }
    PlaceAt(worldPosition);

    if (!GetComponent<engine::CanvasGroup>()) {
        auto* group = gameObject()->AddComponent<engine::CanvasGroup>();
        group->alpha = 1;
        group->interactable = false;
        // Keeps the number from catching clicks meant for what lies beneath it.
        group->blocksRaycasts = false;
    }
    transform()->SetAsLastSibling();

    transform()->SetLocalScale(engine::Vector3::one());
    const float offset = [this] {
        // Lives inside the lambda so that it covers this one draw and nothing after it.
        engine::Random::Cosmetic drift;
        return engine::Random::Range(-randomOffsetRange, randomOffsetRange);
    }();
    engine::Sequence seq = engine::DOTween::Sequence();
    if (auto* rect = engine::AsRect(transform())) {
        engine::Vector2 at = rect->anchoredPosition();
        seq.Append(engine::DOAnchorPos(rect, {at.x + offset, at.y + moveDistance}, duration));
    } else {
        engine::Vector3 at = transform()->localPosition();
        seq.Append(engine::DOLocalMove(transform(), {at.x + offset, at.y + moveDistance, at.z}, duration));
    }
    // Joined, so the swell runs during the first 0.2 s of the drift and adds no time.
    seq.Join(engine::DOScale(transform(), 1.2f, 0.2f).SetEase(engine::Ease::OutBack));
    seq.Append(engine::DOScale(transform(), 1.f, 0.1f));
    seq.AppendInterval(fadeStartTime);
    // With the defaults the steps are 0.5 drift, 0.1 shrink, 0.2 wait and 0.3 fade, 1.1 s in all.
    // duration must exceed fadeStartTime for the fade to have a length.
    if (damageText) seq.Append(engine::DOFade(damageText, 0, duration - fadeStartTime));
    // The callback holds a Ref because the object may be destroyed before the sequence ends.
    engine::Ref<engine::GameObject> self(gameObject());
    seq.SetTarget(gameObject()).OnComplete([self] {
        if (self) engine::Destroy(self.get());
    });
}
