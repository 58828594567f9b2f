#pragma once
// The line at a clash: when both sides finish a card on one tick, a short sentence over the ready area
// says which rule settled it, and fades after about a second. The rule comes from the judgement itself
// ("同时结算裁定"), never from a second reading of the cards.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/battle/HandleDuelManager.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

class ClashExplainer : public engine::Behaviour {
public:
    engine::Text* line = nullptr;         // the sentence
    engine::CanvasGroup* group = nullptr; // fades the line and its backing together
    float showSeconds = 1.0f;             // fully shown, then faded out over fadeSeconds
    float fadeSeconds = 0.3f;

    // The sentence for a rule, as the line shows it ("技能克制攻击：我方精准触发").
    static const char* Line(ClashRule rule);
    // A short form of it for the round timeline's clash mark ("我方精准").
    static const char* ShortLine(ClashRule rule);

    void Show(const SameTickClash& clash);

protected:
    void Awake() override;
    void OnDestroy() override;
};
