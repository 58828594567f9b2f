// The run's story panel's chart on a story made by hand: one point (and one dot) per sample of the
// run's health, under the highest maximum.
#include "engine/render/LineRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/UIManager.h"
#include "game/menus/RunStoryPanel.h"
#include "game/rundata/RunStory.h"
#include "support/HeadlessWorld.h"
#include "tests/game/GameServices.h"

#include <gtest/gtest.h>

namespace {

// The chart of a story made by hand: 80 of 80, 50 of 80, 60 of 90 after a rest that raised the
// maximum, and a death.
TEST(RunStoryChart, OnePointAndOneDotPerSampleUnderTheHighestMaximum) {
    game_test::ResetServices();
    {
        testing_support::HeadlessWorld w;
        engine::Resources::SetRoot(TICKDECK_ASSET_DIR);
        RunStoryPanel::Show();
        ASSERT_TRUE(w.RunUntil(RunStoryPanel::Shown, 1));
        auto* panel = UIManager::GetInstance().GetPanel<RunStoryPanel>(RunStoryPanel::kName);
        RunStory story;
        story.health = {{80, 80}, {50, 80}, {60, 90}, {0, 90}};
        panel->Refresh(story);
        w.Step(2);

        const auto* chart = static_cast<engine::RectTransform*>(panel->GetChildObject("Chart")->transform());
        const engine::Rect r = chart->rect();
        const auto& points = panel->ChartPoints();
        ASSERT_EQ(points.size(), 4u);
        const float ys[] = {80.0f / 90, 50.0f / 90, 60.0f / 90, 0};
        for (size_t i = 0; i < points.size(); ++i) {
            EXPECT_NEAR(points[i].x, r.x + r.width * static_cast<float>(i) / 3, 0.01f) << i;
            EXPECT_NEAR(points[i].y, r.y + r.height * ys[i], 0.01f) << i;
        }
        auto* line = panel->GetChildObject("HealthLine")->GetComponent<engine::LineRenderer>();
        EXPECT_EQ(line->positions, points);
        auto* maximum = panel->GetChildObject("MaxLine")->GetComponent<engine::LineRenderer>();
        ASSERT_EQ(maximum->positionCount(), 4);
        EXPECT_NEAR(maximum->GetPosition(0).y, r.y + r.height * 80 / 90, 0.01f);
        EXPECT_NEAR(maximum->GetPosition(3).y, r.y + r.height, 0.01f) << "the highest maximum is the chart's top";
        EXPECT_EQ(panel->GetControl<engine::Text>("ChartTop")->text, "90");
        EXPECT_EQ(panel->GetChildObject("Dots")->transform()->children().size(), 4u);

        // Shown again with fewer samples, the old dots go.
        story.health.resize(2);
        panel->Refresh(story);
        w.Step(1);
        EXPECT_EQ(panel->ChartPoints().size(), 2u);
        EXPECT_EQ(panel->GetChildObject("Dots")->transform()->children().size(), 2u);
        for (const auto& e : w.Errors()) ADD_FAILURE() << e;
    }
    game_test::ResetServices();
}

}  // namespace
