#pragma once
// Places the active children of a layout rectangle in a grid of equal cells. Each child is anchored
// to the group's upper-left corner and sized to the cell; hidden children take no cell.
//
// The grid is laid out at the end of every frame in which something it depends on changed (the
// active children or their order, the group's size, its settings), so a tween that moves a child
// keeps the child until the grid itself changes; Layout() lays it out at once.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/resources/FieldCodec.h"
#include "engine/ui/Graphic.h"

namespace engine {

class RectTransform;

// Space kept free inside the group's rectangle, in canvas pixels.
struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
    bool operator==(const RectOffset&) const = default;
};

class GridLayoutGroup : public Behaviour {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    RectOffset padding;
    Vector2 cellSize{100, 100};
    Vector2 spacing;
    Corner startCorner = Corner::UpperLeft;  // where the first child goes
    Axis startAxis = Axis::Horizontal;       // fill rows first (Horizontal) or columns first
    TextAnchor childAlignment = TextAnchor::UpperLeft;  // where the used cells sit when they do not fill the rectangle
    Constraint constraint = Constraint::Flexible;  // Flexible: as many columns/rows as the rectangle holds
    int constraintCount = 2;

    void SetLayoutHorizontal() { Apply(true, false); }
    void SetLayoutVertical() { Apply(false, true); }
    void Layout() { Apply(true, true); }

    // Columns and rows the children occupy at the current settings and size.
    int columnCount() const;
    int rowCount() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Grid {
        int columns = 1, rows = 1;
        int perMainAxis = 1;  // cells along the start axis before the next row/column
    };
    Grid Measure(int children) const;
    void CollectChildren(std::vector<RectTransform*>& out) const;
    void Apply(bool horizontal, bool vertical);
    void LateLayout();
    bool Changed();

    int hook_ = -1;
    // What the last layout used, to tell whether the next frame must lay out again.
    std::vector<RectTransform*> laidOut_;
    std::vector<RectTransform*> scratch_;
    struct Snapshot {
        RectOffset padding;
        Vector2 cellSize, spacing, size;
        Corner startCorner{};
        Axis startAxis{};
        TextAnchor childAlignment{};
        Constraint constraint{};
        int constraintCount = 0;
        bool operator==(const Snapshot&) const = default;
    } last_;
    bool dirty_ = true;
};

// [left, right, top, bottom] or {"left": .., "right": .., "top": .., "bottom": ..} (missing keys 0).
template <> struct FieldCodec<RectOffset> : PlainCodec<RectOffset> {
    static bool Read(const Json& value, RectOffset& out, FieldReader& reader);
};

}  // namespace engine
