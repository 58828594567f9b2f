#pragma once
// The strip of the coming round over the ready area: six cells, one per tick, each naming the card of
// each side that finishes on it and what it does to health and shield, with the tick's clash and the
// rule that settles it. It looks ahead (RoundTimeline) whenever, during planning, the queues or the
// combatants change, and during the round it marks the tick being played.
#include <array>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/resources/Assets.h"
#include "game/battle/RoundTimeline.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class RoundTimelineStrip : public engine::Behaviour {
public:
    std::shared_ptr<engine::Font> font;
    std::shared_ptr<engine::Sprite> cellSprite;
    float cellWidth = 104;
    float cellHeight = 128;
    float cellGap = 4;
    // The strip reads the round again once the queues have rested this long (real seconds), so a burst
    // of taps costs one look ahead.
    float settleSeconds = 0.1f;

    // What the strip shows; valid once it has looked ahead (a picture has been made since the change).
    const RoundForecast& forecast() const { return forecast_; }
    // The cells' texts, for the tests and the screenshots.
    struct Cell {
        engine::Image* back = nullptr;
        engine::Text* header = nullptr;
        engine::Text* playerCard = nullptr;
        engine::Text* playerEffect = nullptr;
        engine::Text* monsterCard = nullptr;
        engine::Text* monsterEffect = nullptr;
        engine::Text* note = nullptr;
    };
    const std::array<Cell, 6>& cells() const { return cells_; }

    // A card's changes as the strip writes them: "伤6 盾+3", a range as "伤1~3".
    static std::string EffectText(const ForecastEffect& effect);
    // A tick's buff changes: "我+2 敌-3".
    static std::string BuffText(const ForecastSides& sides);

    // Looks ahead now and shows it.
    void Refresh();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Build();
    void Paint();
    void MarkTick(int tick);
    void Dirty();

    std::array<Cell, 6> cells_{};
    RoundForecast forecast_;
    bool dirty_ = true;
    bool due_ = false;  // rested since the change: look ahead at the next picture
    int beforePicture_ = 0;
    double changedAt_ = 0;  // unscaled time of the last change
    bool wasPlanning_ = false;
    int markedTick_ = -1;
};
