#pragma once
// Places children in a grid of equal cells from the upper-left corner, left to right and then
// down, in sibling order (the level grid, the shop's weapon list).
#include "platform/engine/ui/LayoutGroup.h"

namespace sf {

enum class GridConstraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

class GridLayoutGroup : public LayoutGroup {
public:
    Vector2 cellSize{100, 100};
    Vector2 spacing{0, 0};
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;

    void LayoutNow() override;
    Vector2 PreferredSize() const override;
    // Columns used for `childCount` children in the current rect.
    int ColumnCount(int childCount) const;

protected:
    void Load(const Fields& f) override;
};

}  // namespace sf
