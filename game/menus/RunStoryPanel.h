#pragma once
// The run in numbers ("本局回顾"): floors walked, rooms by kind, the health each side lost, the cards
// gained and removed by name, and a chart of the player's health after every room, drawn with lines
// (the axes, the maximum health dashed, the health itself) and a dot per sample. It is shown after the
// closing text and on the start menu after a death; a tap anywhere on it, or on its button, closes it
// and runs what the opener asked for. The lowest 160 pixels of the screen stay free of it.
//
//   RunStoryPanel::Show([] { /* the wait for the start menu begins */ });
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/framework/BasePanel.h"

namespace engine {
class LineRenderer;
class RectTransform;
}  // namespace engine
class RunStory;

class RunStoryPanel : public BasePanel {
public:
    static constexpr const char* kName = "RunStoryPanel";

    // Shows the panel on the top layer with the run store's story; `closed` runs once it is tapped away.
    static void Show(std::function<void()> closed = {});
    // True while the panel is shown.
    static bool Shown();
    // The template the panel is made from exists (a bare asset root may lack it).
    static bool Available();

    // The chart's points in the chart's own space, one per sample, oldest first.
    const std::vector<engine::Vector3>& ChartPoints() const { return chartPoints_; }

    // Fills the labels and the chart from a story.
    void Refresh(const RunStory& story);
    void Close();

protected:
    void OnClick(const std::string& btnName) override;

private:
    void DrawChart(const RunStory& story);

    std::function<void()> onClosed_;
    std::vector<engine::Vector3> chartPoints_;
};
