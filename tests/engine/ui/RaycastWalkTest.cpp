// The pointer's own walk of the interface against the paint order it must agree with, over busy real
// screens: at every point of a grid and at the corners and centre of every graphic, the walk offers the
// same items, with the same numbers, front to back, and the frontmost-hit shortcut finds the same object.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/resources/Resources.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "game/battle/CardManager.h"
#include "game/battle/ScreenPointer.h"
#include "game/battle/ScriptedPlayer.h"
#include "tests/game/framework/FrameworkFixture.h"

namespace {

using engine::UiDrawItem;
using engine::Vector2;

bool SameBits(const void* a, const void* b, size_t n) { return std::memcmp(a, b, n) == 0; }

bool SameItem(const UiDrawItem& a, const UiDrawItem& b) {
    return a.graphic == b.graphic && a.alpha == b.alpha && a.interactable == b.interactable &&
           a.clipped == b.clipped && (!a.clipped || SameBits(&a.clipWorld, &b.clipWorld, sizeof a.clipWorld)) &&
           a.canvasOrder == b.canvasOrder && SameBits(&a.rect, &b.rect, sizeof a.rect) &&
           SameBits(&a.localToWorld, &b.localToWorld, sizeof a.localToWorld) &&
           SameBits(a.worldCorners, b.worldCorners, sizeof a.worldCorners);
}

// The points to try: a grid over the screen, and each graphic's corners and centre, where edges meet.
std::vector<Vector2> ProbePoints(const std::vector<UiDrawItem>& items) {
    std::vector<Vector2> points;
    for (float y = -20; y <= 1100; y += 23)
        for (float x = -20; x <= 1940; x += 29) points.push_back({x, y});
    for (const UiDrawItem& item : items) {
        if (!item.hasRect) continue;
        const auto& c = item.worldCorners;
        for (int i = 0; i < 4; ++i) points.push_back(Vector2(c[i]));
        points.push_back({(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2});
    }
    return points;
}

struct Tally {
    int points = 0, hits = 0, offered = 0;
};

// Checks every probe point of the screen as it stands; what was hit, for the caller to judge the screen busy.
Tally CompareEverywhere() {
    std::vector<UiDrawItem> drawn;
    engine::CollectUiDrawOrder(drawn);
    Tally tally;
    for (const Vector2 p : ProbePoints(drawn)) {
        std::vector<const UiDrawItem*> expected;
        for (auto it = drawn.rbegin(); it != drawn.rend(); ++it) {
            const UiDrawItem& item = *it;
            const auto& c = item.clipWorld;
            const bool clipHolds = !item.clipped || (p.x >= c.x && p.x <= c.x + c.width && p.y >= c.y &&
                                                     p.y <= c.y + c.height);
            if (item.graphic->raycastTarget && item.blocksRaycasts && item.hasRect && clipHolds)
                expected.push_back(&item);
        }
        std::vector<UiDrawItem> offered;
        engine::WalkUiRaycastTargets(p, [&](const UiDrawItem& item) {
            offered.push_back(item);
            return false;
        });
        EXPECT_EQ(offered.size(), expected.size()) << "at " << p.x << "," << p.y;
        for (size_t i = 0; i < std::min(offered.size(), expected.size()); ++i)
            EXPECT_TRUE(SameItem(offered[i], *expected[i]))
                << "at " << p.x << "," << p.y << " item " << i << ": " << offered[i].graphic->name() << " for "
                << expected[i]->graphic->name();

        std::vector<engine::RaycastResult> all;
        engine::EventSystem::RaycastAll(p, all);
        const engine::RaycastResult front = engine::EventSystem::Raycast(p);
        EXPECT_EQ(front.gameObject.get(), all.empty() ? nullptr : all.front().gameObject.get());
        ++tally.points;
        tally.hits += all.empty() ? 0 : 1;
        tally.offered += static_cast<int>(offered.size());
        if (::testing::Test::HasFailure()) break;  // one point's story is enough
    }
    return tally;
}

}  // namespace

TEST(RaycastWalk, AgreesWithThePaintOrderAllOverTheBattleScreen) {
    game_test::ResetServices();
    {
        auto fight = std::make_unique<battle_script::Fight>(1, 3);
        ASSERT_TRUE(fight->Ready());
        fight->w.Play(1.2);
        const Tally calm = CompareEverywhere();
        EXPECT_GT(calm.hits, calm.points / 4) << "the screen is mostly things to touch";
        EXPECT_GT(calm.offered, calm.points) << "points under several targets at once";

        // A hovered card is turned upright and brought to the front over its neighbours.
        ASSERT_FALSE(CardManager::Instance().GetCards().empty());
        const auto at = screen_pointer::VisiblePointOf(CardManager::Instance().GetCards().front()->gameObject());
        ASSERT_TRUE(at.has_value());
        screen_pointer::MoveTo(fight->w, *at, 10);
        CompareEverywhere();
    }
    game_test::ResetServices();
}

TEST_F(FrameworkTest, RaycastWalkAgreesWithThePaintOrderAllOverTheGallery) {
    engine::Resources::SetRoot(TICKDECK_ASSET_DIR);
    w.LoadScene("Gallery");
    w.Play(1.2);
    const Tally t = CompareEverywhere();
    EXPECT_GT(t.hits, t.points / 4);
}
