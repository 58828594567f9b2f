/*
 * Fills a prepared scene whose nodes are found by path under this object. Start lays out the digit
 * sheets, sets the tweens going, connects the controls to a status label and shows the first row
 * of numbers, which a repeating call then renews. A node that is not found costs only its own
 * exhibit, because each step tests its lookup before using it.
 */
#include "game/framework/GalleryHarness.h"

#include <memory>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/battle/DamageText.h"
#include "game/framework/MusicManager.h"

REGISTER_COMPONENT(GalleryHarness)

namespace {

// The position here is the row on screen; ShowSheets loops to a fixed 3, so a sheet added here
// needs that bound raised as well.
constexpr const char* kSheets[] = {"Art/UI/sprites/icon_card/Beginner_Card_value",
                                   "Art/UI/sprites/icon_card/Middle_Card_value",
                                   "Art/UI/sprites/icon_card/Advanced_Card_value"};

// Finds a node by path and returns it as T. The two transform types come from the node itself, the
// cast giving null if it is not a RectTransform; other types are asked of its game object. Only a
// missing path is logged, so callers must still test the result.
template <class T>
T* Under(engine::Transform* root, const char* path) {
    engine::Transform* t = root->Find(path);
    if (!t) {
        engine::Debug::LogError("Gallery: 缺少\"{0}\"", path);
        return nullptr;
    }
    if constexpr (std::is_same_v<T, engine::RectTransform>) return dynamic_cast<engine::RectTransform*>(t);
    else if constexpr (std::is_same_v<T, engine::Transform>) return t;
    else return t->gameObject()->GetComponent<T>();
}

}  // namespace

void GalleryHarness::Start() {
    ShowSheets();
    StartTweens();
    WireControls();
    ShowNumbers();
    // The direct call above fills the first second, before the repeat begins.
    InvokeRepeating("ShowNumbers", 1, 1, [this] { ShowNumbers(); });
}

void GalleryHarness::ShowSheets() {
    auto* rows = Under<engine::Transform>(transform(), "Sheets");
    if (!rows) return;
    for (int row = 0; row < 3; ++row) {
        const auto frames = engine::Resources::LoadAllSprites(kSheets[row]);
        // An empty sheet is only reported: the loop below then runs zero times and the next row
        // keeps its place.
        if (frames.empty()) engine::Debug::LogError("Gallery: 没有图集\"{0}\"", kSheets[row]);
        for (size_t i = 0; i < frames.size(); ++i) {
            engine::GameObject* digit = engine::GameObject::Create(frames[i]->name, rows);
            auto* rect = new engine::RectTransform();
            // The unique_ptr hands the new transform over to the object; rect stays behind as a
            // plain pointer for the layout below and must not be deleted here.
            digit->ReplaceTransform(std::unique_ptr<engine::Transform>(rect));
            rect->SetAnchorMin({0, 1});
            rect->SetAnchorMax({0, 1});
            rect->SetSizeDelta({56, 56});
            // Offsets run right and down from the parent's top left corner. The third digit of the
            // second row (i = 2, row = 1) lands at x = 40 + 120 = 160, y = -40 - 64 = -104. Steps
            // of 60 and 64 leave gaps of 4 and 8 between the 56-wide squares.
            rect->SetAnchoredPosition({40 + 60.f * float(i), -40 - 64.f * float(row)});
            digit->AddComponent<engine::Image>()->sprite = frames[i];
        }
    }
}

void GalleryHarness::StartTweens() {
    using engine::LoopType;
    // The target is taken from the current position, 60 higher, so the node can be moved in the
    // scene without touching this code.
    if (auto* r = Under<engine::RectTransform>(transform(), "Tweens/Move"))
        engine::DOAnchorPos(r, r->anchoredPosition() + engine::Vector2{0, 60}, 0.8f).SetLoops(-1, LoopType::Yoyo).SetEase(engine::Ease::InOutSine);
    if (auto* t = Under<engine::Transform>(transform(), "Tweens/Scale"))
        engine::DOScale(t, 1.3f, 0.6f).SetLoops(-1, LoopType::Yoyo).SetEase(engine::Ease::OutBack);
    // Incremental carries each loop on from the end of the last, so half turns add up to a steady
    // spin; Linear keeps the speed even across the joins.
    if (auto* t = Under<engine::Transform>(transform(), "Tweens/Rotate"))
        engine::DOLocalRotate(t, {0, 0, 180}, 1.f).SetLoops(-1, LoopType::Incremental).SetEase(engine::Ease::Linear);
    if (auto* g = Under<engine::CanvasGroup>(transform(), "Tweens/Fade"))
        engine::DOFade(g, 0.15f, 0.9f).SetLoops(-1, LoopType::Yoyo);
    if (auto* img = Under<engine::Image>(transform(), "Tweens/Colour"))
        engine::DOColor(img, {0.75f, 0.2f, 0.15f, 1}, 1.f).SetLoops(-1, LoopType::Yoyo);
    if (auto* t = Under<engine::Transform>(transform(), "Tweens/Shake"))
        engine::DOShakePosition(t, 1.f, 12.f, 10, 90).SetLoops(-1);
    if (auto* t = Under<engine::Transform>(transform(), "Tweens/Flip")) {
        // One cycle lasts 0.5 + 0.3 + 0.5 + 0.3 = 1.6 s: turn over, hold, turn back, hold. The
        // closing pause keeps the next loop from starting at once.
        engine::Sequence seq = engine::DOTween::Sequence();
        seq.Append(engine::DOLocalRotate(t, {0, 180, 0}, 0.5f))
            .AppendInterval(0.3f)
            .Append(engine::DOLocalRotate(t, {0, 0, 0}, 0.5f))
            .AppendInterval(0.3f)
            .SetLoops(-1);
    }
}

void GalleryHarness::WireControls() {
    auto* label = Under<engine::Text>(transform(), "Controls/Status");
    // Captures the label pointer by value, and the listeners copy say in turn, since they run long
    // after this method has returned. Without a label the text still reaches the log.
    auto say = [label](const std::string& text) {
        if (label) label->text = text;
        engine::Debug::Log("Gallery: {0}", text);
    };
    if (auto* button = Under<engine::Button>(transform(), "Controls/Button"))
        button->onClick.AddListener([say] {
            MusicManager::GetInstance().PlaySound("SE_Button");
            say("按下了按钮");
        });
    if (auto* toggle = Under<engine::Toggle>(transform(), "Controls/Toggle"))
        toggle->onValueChanged.AddListener([say](bool on) {
            MusicManager::GetInstance().PlaySound("SE_Select");
            say(on ? "开关：开" : "开关：关");
        });
    // The cast drops the fraction: v = 0.456 gives 45.6 and is shown as 45%.
    if (auto* slider = Under<engine::Slider>(transform(), "Controls/Slider"))
        slider->onValueChanged.AddListener([say](float v) { say("音量：" + std::to_string(int(v * 100)) + "%"); });
}

void GalleryHarness::ShowNumbers() {
    auto tpl = engine::Resources::Load<engine::Template>("UI/GameScene/TextHurt");
    auto* row = Under<engine::Transform>(transform(), "Numbers");
    if (!tpl || !row) return;
    // The index doubles as the colour, so the bound of 8 has to stay within the values of
    // E_Type_NumColor.
    for (int kind = 0; kind < 8; ++kind) {
        engine::GameObject* number = engine::Instantiate(tpl, row);
        // The gallery has no camera, so a world point is a canvas pixel: a row along the bottom edge.
        if (auto* d = number ? number->GetComponent<DamageText>() : nullptr) {
            d->randomOffsetRange = 10;
            // For kind = 2 this shows a 3 at x = 220 + 300 = 520; the last, kind = 7, shows an 8
            // at x = 1270.
            d->ShowDamage(kind + 1, {220 + 150.f * float(kind), 20, 0}, static_cast<E_Type_NumColor>(kind));
        }
    }
}
