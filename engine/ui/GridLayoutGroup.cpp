/*
 * Arranges the active child rectangles of an object in a grid of equal cells. While the group is
 * enabled, a hook in the late phase of the frame compares the settings, the group's size and the
 * child list with those of the last layout, and lays out again when something differs. Measure
 * turns the child count into columns and rows; Apply places the children from them and stores the
 * snapshot for the next comparison. Padding is read from JSON by the codec near the end.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Rounds up for a count of zero or more: 7 children in lines of 3 give (7 + 2) / 3 = 3 lines.
int CeilDiv(int a, int b) { return b <= 0 ? a : (a + b - 1) / b; }

// How many cells of `cell` with `gap` between them fit in `length`; at least one.
int Fit(float length, float cell, float gap) {
    // A gap negative enough to cancel the cell would make the division below meaningless.
    if (cell + gap <= 0) return 1;
    // n cells take n cells plus n - 1 gaps, so one gap is added to the length before dividing: 320
    // with cells of 100 and gaps of 10 gives 330 / 110 = 3. The 0.001 keeps a rounding error from
    // losing a cell that just fits.
    return std::max(1, int(std::floor((length + gap + 0.001f) / (cell + gap))));
}

// The share of the spare width that goes to the left of the grid.
float ColumnFraction(TextAnchor a) {
    switch (a) {
        case TextAnchor::UpperCenter: case TextAnchor::MiddleCenter: case TextAnchor::LowerCenter: return 0.5f;
        case TextAnchor::UpperRight: case TextAnchor::MiddleRight: case TextAnchor::LowerRight: return 1;
        default: return 0;
    }
}

float RowFraction(TextAnchor a) {  // from the top
    switch (a) {
        case TextAnchor::MiddleLeft: case TextAnchor::MiddleCenter: case TextAnchor::MiddleRight: return 0.5f;
        case TextAnchor::LowerLeft: case TextAnchor::LowerCenter: case TextAnchor::LowerRight: return 1;
        default: return 0;
    }
}

Vector2 SizeOf(const Transform* t) {
    const auto* rt = AsRect(t);
    if (!rt) return {};
    const Rect r = rt->rect();
    return {r.width, r.height};
}

}  // namespace

void GridLayoutGroup::CollectChildren(std::vector<RectTransform*>& out) const {
    out.clear();
    // Tests the child's own active flag, so inactive children leave no empty cell, while the
    // result does not depend on whether the group's parents are active.
    for (Transform* child : transform()->children())
        if (auto* rt = AsRect(child); rt && child->gameObject()->activeSelf()) out.push_back(rt);
}

GridLayoutGroup::Grid GridLayoutGroup::Measure(int n) const {
    int columns = 1, rows = 1;
    if (constraint == Constraint::FixedColumnCount) {
        columns = std::max(1, constraintCount);
        rows = std::max(1, CeilDiv(n, columns));
    } else if (constraint == Constraint::FixedRowCount) {
        rows = std::max(1, constraintCount);
        columns = std::max(1, CeilDiv(n, rows));
    } else {
        const Vector2 size = SizeOf(transform());
        columns = Fit(size.x - float(padding.horizontal()), cellSize.x, spacing.x);
        rows = Fit(size.y - float(padding.vertical()), cellSize.y, spacing.y);
    }
    Grid g;
    // Counted as at least one so that an empty group still measures as one cell.
    const int count = std::max(1, n);
    if (startAxis == Axis::Horizontal) {
        g.perMainAxis = columns;
        // The block shrinks to the children present so that alignment works on what is there: 2
        // children with room for 5 columns give 2 columns, while perMainAxis stays 5.
        g.columns = std::min(columns, count);
        g.rows = std::max(1, CeilDiv(n, columns));  // overflowing children go on below the rectangle
    } else {
        g.perMainAxis = rows;
        g.rows = std::min(rows, count);
        g.columns = std::max(1, CeilDiv(n, rows));
    }
    return g;
}

int GridLayoutGroup::columnCount() const {
    std::vector<RectTransform*> children;
    CollectChildren(children);
    return Measure(int(children.size())).columns;
}

int GridLayoutGroup::rowCount() const {
    std::vector<RectTransform*> children;
    CollectChildren(children);
    return Measure(int(children.size())).rows;
}

void GridLayoutGroup::Apply(bool horizontal, bool vertical) {
    CollectChildren(scratch_);
    const int n = int(scratch_.size());
    const Grid g = Measure(n);
    const Vector2 size = SizeOf(transform());
    // The size of the whole block, with one gap fewer than cells along each axis.
    const Vector2 used{float(g.columns) * cellSize.x + float(g.columns - 1) * spacing.x,
                       float(g.rows) * cellSize.y + float(g.rows - 1) * spacing.y};
    // With a width of 400, padding of 10 on both sides and a block of 320, the spare width is 60;
    // centred, the grid starts at 10 + 30 = 40. An overflowing block makes the spare width
    // negative, so a centred one spills over both sides.
    const float startX = float(padding.left) + (size.x - float(padding.horizontal()) - used.x) * ColumnFraction(childAlignment);
    const float startTop = float(padding.top) + (size.y - float(padding.vertical()) - used.y) * RowFraction(childAlignment);
    const bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    const bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;

    for (int i = 0; i < n; ++i) {
        // With 3 per line along the horizontal axis, child 5 lands in column 2 of row 1.
        int column = startAxis == Axis::Horizontal ? i % g.perMainAxis : i / g.perMainAxis;
        int row = startAxis == Axis::Horizontal ? i / g.perMainAxis : i % g.perMainAxis;
        // Mirrored within the columns in use, so the first child takes the last used column and
        // the block itself does not move.
        if (fromRight) column = g.columns - 1 - column;
        if (fromBottom) row = g.rows - 1 - row;
        RectTransform* child = scratch_[size_t(i)];
        // Anchored to the group's upper-left corner, so the positions below are offsets from it.
        if (horizontal) {
            child->SetAnchorMin(child->anchorMin().WithX(0));
            child->SetAnchorMax(child->anchorMax().WithX(0));
            child->SetSizeDelta(child->sizeDelta().WithX(cellSize.x));
            // The anchored position is that of the pivot, hence the last term: start 40, column 1,
            // cell 100, gap 10 and pivot 0.5 give 40 + 110 + 50 = 200.
            child->SetAnchoredPosition(child->anchoredPosition().WithX(startX + float(column) * (cellSize.x + spacing.x) + cellSize.x * child->pivot().x));
        }
        if (vertical) {
            child->SetAnchorMin(child->anchorMin().WithY(1));
            child->SetAnchorMax(child->anchorMax().WithY(1));
            child->SetSizeDelta(child->sizeDelta().WithY(cellSize.y));
            // Y grows upward, so the distance down from the top edge is negated, and the pivot
            // lies 1 - pivot.y of a cell below the cell's top.
            child->SetAnchoredPosition(child->anchoredPosition().WithY(-(startTop + float(row) * (cellSize.y + spacing.y) + cellSize.y * (1 - child->pivot().y))));
        }
    }
    laidOut_ = scratch_;
    // The order of values must match the snapshot built in Changed.
    last_ = {padding, cellSize, spacing, size, startCorner, startAxis, childAlignment, constraint, constraintCount};
    dirty_ = false;
}

bool GridLayoutGroup::Changed() {
    CollectChildren(scratch_);
    const Snapshot now{padding,   cellSize,       spacing,    SizeOf(transform()), startCorner,
                       startAxis, childAlignment, constraint, constraintCount};
    // The child lists are compared in order, so adding, removing, hiding or reordering a child
    // counts as a change. A child's own position and size are not looked at.
    return !(now == last_) || scratch_ != laidOut_;
}

void GridLayoutGroup::LateLayout() {
    if (!isActiveAndEnabled()) return;
    if (dirty_ || Changed()) Layout();
}

void GridLayoutGroup::OnEnable() {
    // Forces a layout on the first late phase after enabling, even if the snapshot still matches.
    dirty_ = true;
    // The hook holds a Ref rather than a bare this, so a call after the group is gone finds null
    // and does nothing.
    hook_ = World::Current().AddFrameHook(FramePhase::Late, [self = Ref<GridLayoutGroup>(this)] {
        if (GridLayoutGroup* g = self.get()) g->LateLayout();
    });
}

void GridLayoutGroup::OnDisable() {
    if (hook_ >= 0) World::Current().RemoveFrameHook(hook_);
    // -1 means no hook is held, so disabling again removes nothing.
    hook_ = -1;
}

bool FieldCodec<RectOffset>::Read(const Json& value, RectOffset& out, FieldReader& reader) {
    int* parts[4] = {&out.left, &out.right, &out.top, &out.bottom};
    static constexpr const char* kNames[4] = {"left", "right", "top", "bottom"};
    // Accepts a float with no fraction, so 4.0 passes and 4.5 is refused.
    auto whole = [](const Json& v) { return v.is_number_integer() || (v.is_number() && std::floor(v.get<double>()) == v.get<double>()); };
    if (value.is_array()) {
        if (value.size() != 4) return reader.Fail("expected [left, right, top, bottom], " + Got(value));
        for (size_t i = 0; i < 4; ++i) {
            if (!whole(value[i])) return reader.Fail("expected whole numbers, " + Got(value[i]));
            *parts[i] = value[i].get<int>();
        }
        return true;
    }
    if (!value.is_object()) return reader.Fail("expected [left, right, top, bottom] or an object, " + Got(value));
    // Sides that the object does not name keep the values already in out.
    for (auto& [key, v] : value.items()) {
        const auto* name = std::find_if(std::begin(kNames), std::end(kNames), [&](const char* n) { return key == n; });
        if (name == std::end(kNames)) return reader.Fail("unknown side \"" + key + "\"");
        if (!whole(v)) return reader.Fail("expected a whole number for \"" + key + "\", " + Got(v));
        *parts[name - std::begin(kNames)] = v.get<int>();
    }
    return true;
}

}  // namespace engine

using engine::GridLayoutGroup;
REGISTER_ENUM(GridLayoutGroup::Corner, UpperLeft, UpperRight, LowerLeft, LowerRight)
REGISTER_ENUM(GridLayoutGroup::Axis, Horizontal, Vertical)
REGISTER_ENUM(GridLayoutGroup::Constraint, Flexible, FixedColumnCount, FixedRowCount)
REGISTER_COMPONENT(GridLayoutGroup, FIELD(padding), FIELD(cellSize), FIELD(spacing), FIELD(startCorner), FIELD(startAxis),
                   FIELD(childAlignment), FIELD(constraint), FIELD(constraintCount))
