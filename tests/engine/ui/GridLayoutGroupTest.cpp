// Grid layout: cells from the settings, hidden children take none, and a layout only when something changed.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/ui/GridLayoutGroup.h"
#include "support/HeadlessWorld.h"
#include "UiCoreKit.h"

using namespace engine;
using testing_support::HeadlessWorld;
using ui_core_kit::Placement;
using Corner = GridLayoutGroup::Corner;
using Axis = GridLayoutGroup::Axis;
using Constraint = GridLayoutGroup::Constraint;

namespace {

using Cells = std::vector<std::pair<int, int>>;  // (column, row) per active child

// A 400x300 group, cells 100x50, spacing (10, 20), 5 px from the left and 7 px from the top, with five
// children of assorted pivots of which the second is hidden.
class Grid : public ::testing::Test {
protected:
    // The group has an off-centre pivot (0.3, 0.6) and the children have five different pivots, so
    // a layout that confused a pivot with a corner would miss the expected offsets.
    Grid() {
        group = ui_core_kit::Rect("Grid", ui_core_kit::RootCanvas()->transform(),
                                  {{0, 0}, {0, 0}, {0.3f, 0.6f}, {200, 100}, {400, 300}});
        grid = group->gameObject()->AddComponent<GridLayoutGroup>();
        grid->cellSize = {100, 50};
        grid->spacing = {10, 20};
        // The first number is the left padding and the third the top one, which is where the
        // default origin (5, 7) in ExpectCells comes from.
        grid->padding = {5, 0, 7, 0};
        const Vector2 pivots[] = {{0.5f, 0.5f}, {0, 0}, {1, 1}, {0.2f, 0.8f}, {0, 1}};
        for (int i = 0; i < 5; ++i) {
            Placement p;
            p.pivot = pivots[i];
            // Deliberately not the cell size: the 100 x 50 checks can pass only once the grid has
            // resized the child.
            p.sizeDelta = {33, 33};
            children.push_back(ui_core_kit::Rect("C" + std::to_string(i), group, p));
        }
        // The hidden child stays in the vector, so the first expected cells belong to children 0,
        // 2, 3 and 4.
        children[1]->gameObject()->SetActive(false);
    }

    // A child's upper-left corner from the group's upper-left corner, x right and y down.
    Vector2 Offset(const RectTransform* child) const {
        // Corners run clockwise from the lower left, so index 1 is the upper left. World y points
        // up, hence the swapped subtraction for y.
        Vector3 g[4], c[4];
        group->GetWorldCorners(g);
        child->GetWorldCorners(c);
        return {c[1].x - g[1].x, g[1].y - c[1].y};
    }
    // Keeps the order of creation, not the sibling order, so it matches the grid's order only
    // while no child has been moved among its siblings.
    std::vector<RectTransform*> Active() const {
        std::vector<RectTransform*> out;
        for (RectTransform* c : children)
            if (c->gameObject()->activeSelf()) out.push_back(c);
        return out;
    }
    // One step is cell plus spacing: 100 + 10 across and 50 + 20 down. Cell (2, 1) from the
    // default origin is therefore expected at (225, 77).
    void ExpectCells(const Cells& cells, Vector2 origin = {5, 7}) const {
        const auto active = Active();
        // Guards the indexing below. A failure here leaves only this helper, and the calling test
        // goes on.
        ASSERT_EQ(active.size(), cells.size());
        for (size_t i = 0; i < cells.size(); ++i) {
            SCOPED_TRACE(active[i]->name());
            const Vector2 at = Offset(active[i]);
            EXPECT_NEAR(at.x, origin.x + 110 * float(cells[i].first), 1e-3);
            EXPECT_NEAR(at.y, origin.y + 70 * float(cells[i].second), 1e-3);
            EXPECT_NEAR(active[i]->rect().width, 100, 1e-4);
            EXPECT_NEAR(active[i]->rect().height, 50, 1e-4);
        }
    }

    // Built before the constructor body runs, which creates its objects in this world.
    HeadlessWorld w;
    RectTransform* group = nullptr;
    GridLayoutGroup* grid = nullptr;
    std::vector<RectTransform*> children;
};

}  // namespace

// Cells are written as seen from the upper left whatever the start corner. With two columns from
// the lower left, the first child is thus expected at (0, 1), the bottom row.
TEST_F(Grid, SettingsPlaceTheActiveChildren) {
    struct Case {
        const char* name;
        Constraint constraint;
        int count;
        Corner corner;
        Axis axis;
        Cells cells;
    };
    const Case cases[] = {
        // (400 - 5 + 10) / 110: three columns fit
        {"FlexibleRowsFirst", Constraint::Flexible, 0, Corner::UpperLeft, Axis::Horizontal, {{0, 0}, {1, 0}, {2, 0}, {0, 1}}},
        // (300 - 7 + 20) / 70: four rows fit
        {"FlexibleColumnsFirst", Constraint::Flexible, 0, Corner::UpperLeft, Axis::Vertical, {{0, 0}, {0, 1}, {0, 2}, {0, 3}}},
        {"TwoColumns", Constraint::FixedColumnCount, 2, Corner::UpperLeft, Axis::Horizontal, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}},
        {"ThreeRowsColumnsFirst", Constraint::FixedRowCount, 3, Corner::UpperLeft, Axis::Vertical, {{0, 0}, {0, 1}, {0, 2}, {1, 0}}},
        {"FromUpperRight", Constraint::Flexible, 0, Corner::UpperRight, Axis::Horizontal, {{2, 0}, {1, 0}, {0, 0}, {2, 1}}},
        {"FromLowerLeftTwoColumns", Constraint::FixedColumnCount, 2, Corner::LowerLeft, Axis::Horizontal, {{0, 1}, {1, 1}, {0, 0}, {1, 0}}},
        {"FromLowerRightColumnsFirst", Constraint::FixedRowCount, 2, Corner::LowerRight, Axis::Vertical, {{1, 1}, {1, 0}, {0, 1}, {0, 0}}},
        {"ZeroColumnsMeansOne", Constraint::FixedColumnCount, 0, Corner::UpperLeft, Axis::Horizontal, {{0, 0}, {0, 1}, {0, 2}, {0, 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All four settings are written for each case, because the cases share one grid and would
        // otherwise inherit from the one before.
        grid->constraint = c.constraint;
        grid->constraintCount = c.count;
        grid->startCorner = c.corner;
        grid->startAxis = c.axis;
        w.Step();
        ExpectCells(c.cells);
    }
}

// The free space is 395 - 210 = 185 across and 293 - 120 = 173 down. Centring adds half of it to
// the padding, the lower right all of it.
TEST_F(Grid, AlignmentPlacesTheUsedCellsInTheFreeSpace) {
    grid->constraint = Constraint::FixedColumnCount;
    grid->constraintCount = 2;
    const Cells cells{{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    // The cells use 210 x 120 of the 395 x 293 inside the padding.
    const std::pair<TextAnchor, Vector2> cases[] = {
        {TextAnchor::MiddleCenter, {5 + 92.5f, 7 + 86.5f}},
        {TextAnchor::LowerRight, {5 + 185, 7 + 173}},
        {TextAnchor::UpperCenter, {5 + 92.5f, 7}},
    };
    for (const auto& [anchor, origin] : cases) {
        SCOPED_TRACE(int(anchor));
        grid->childAlignment = anchor;
        // Lays out at once, so no world step is needed before the check.
        grid->Layout();
        ExpectCells(cells, origin);
    }
}

TEST_F(Grid, HiddenChildrenTakeNoPlaceAndShowingOneLaysOutAgain) {
    w.Step();
    ExpectCells({{0, 0}, {1, 0}, {2, 0}, {0, 1}});
    EXPECT_EQ(grid->columnCount(), 3);
    EXPECT_EQ(grid->rowCount(), 2);
    children[1]->gameObject()->SetActive(true);
    // One child is shown and another hidden, so the number of active children stays four. A grid
    // that watched only the count would miss this change.
    children[3]->gameObject()->SetActive(false);
    w.Step();
    ExpectCells({{0, 0}, {1, 0}, {2, 0}, {0, 1}});
    EXPECT_NEAR(Offset(children[1]).x, 5 + 110, 1e-3);
    // The sibling order becomes 4, 0, 1, 2 with 3 hidden. The vector keeps its old order, so the
    // offsets are checked directly instead of through ExpectCells.
    children[4]->SetAsFirstSibling();
    w.Step();
    EXPECT_NEAR(Offset(children[4]).x, 5, 1e-3);
    EXPECT_NEAR(Offset(children[0]).x, 5 + 110, 1e-3);
}

TEST_F(Grid, AChildMovedByHandStaysUntilTheGridChanges) {
    w.Step();
    children[0]->SetAnchoredPosition({-999, -999});  // a tween, say
    // No setting or child list changed since the last step, so the grid must leave the position
    // alone.
    w.Step();
    EXPECT_EQ(children[0]->anchoredPosition(), (Vector2{-999, -999}));
    // A changed setting brings a full layout, which takes the child back to column 0 and gives it
    // the new width.
    grid->cellSize = {90, 50};
    w.Step();
    EXPECT_NEAR(Offset(children[0]).x, 5, 1e-3);
    EXPECT_NEAR(children[0]->rect().width, 90, 1e-4);
}

TEST_F(Grid, LayoutOnDemandAndPerAxis) {
    // Read before any step, so the child still has its hand-made placement. It is the second
    // active child, bound for column 1, row 0.
    const Vector2 before = Offset(children[2]);
    grid->SetLayoutHorizontal();
    EXPECT_NEAR(Offset(children[2]).x, 5 + 110, 1e-3);
    EXPECT_NEAR(Offset(children[2]).y, before.y, 1e-3);
    grid->SetLayoutVertical();
    EXPECT_NEAR(Offset(children[2]).y, 7, 1e-3);
}
