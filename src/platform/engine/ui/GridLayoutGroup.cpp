/*
 * Arranges children as equal cells: the child count gives the columns, the columns give the rows,
 * and the resulting block is aligned as one piece inside the padding. PreferredSize and LayoutNow
 * both rely on ColumnCount, so the measured and the placed grid agree. A flexible grid reads the
 * current width, so the rect must have its width before either is called.
 */
#include "platform/engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Fields.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/UiFields.h"

namespace sf {

int GridLayoutGroup::ColumnCount(int childCount) const {
    const int n = std::max(childCount, 1);
    switch (constraint) {
        case GridConstraint::FixedColumnCount:
            return std::max(constraintCount, 1);
        case GridConstraint::FixedRowCount:
            // Rounds up so that the rows never exceed the constraint: 7 children in 3 rows give (7
            // + 3 - 1) / 3 = 3 columns.
            return (n + std::max(constraintCount, 1) - 1) / std::max(constraintCount, 1);
        case GridConstraint::Flexible:
            break;
    }
    RectTransform* self = Self();
    const float inner = (self ? self->rect().Width() : 0) - padding.left - padding.right;
    // A row of k cells has only k - 1 gaps, so one spacing is added before dividing: width 320,
    // cells 100, spacing 10 give 330 / 110 = 3. The small extra keeps float rounding from losing a
    // column on an exact fit.
    const int fit = static_cast<int>(std::floor((inner + spacing.x + 0.001f) / (cellSize.x + spacing.x)));
    return std::clamp(fit, 1, n);
}

Vector2 GridLayoutGroup::PreferredSize() const {
    const int n = static_cast<int>(LayoutChildren().size());
    // Unused columns are not measured: 2 children with 5 fixed columns are 2 cells wide.
    const int columns = n == 0 ? 0 : std::min(ColumnCount(n), n);
    const int rows = columns == 0 ? 0 : (n + columns - 1) / columns;
    auto span = [](int count, float cell, float gap) { return count > 0 ? count * cell + (count - 1) * gap : 0.0f; };
    return {padding.left + padding.right + span(columns, cellSize.x, spacing.x),
            padding.top + padding.bottom + span(rows, cellSize.y, spacing.y)};
}

void GridLayoutGroup::LayoutNow() {
    RectTransform* self = Self();
    if (!self) return;
    const std::vector<RectTransform*> children = LayoutChildren();
    const int n = static_cast<int>(children.size());
    if (n == 0) return;
    const int columns = ColumnCount(n);
    // The block of cells is placed inside the padded rect by the child alignment.
    const Vector2 block = PreferredSize() - Vector2(padding.left + padding.right, padding.top + padding.bottom);
    const Vector2 inner = self->rect().Size() - Vector2(padding.left + padding.right, padding.top + padding.bottom);
    const Vector2 align = Text::AlignmentFactors(childAlignment);
    // The vertical factor counts from the bottom while offsets run down from the top, hence 1 -
    // align.y.
    const Vector2 start{padding.left + (inner.x - block.x) * align.x, padding.top + (inner.y - block.y) * (1 - align.y)};
    for (int i = 0; i < n; ++i) {
        const int column = i % columns, row = i / columns;
        const Vector2 at = start + Vector2(column * (cellSize.x + spacing.x), row * (cellSize.y + spacing.y));
        PlaceChild(*children[static_cast<size_t>(i)], *self, at, cellSize);
    }
}

void GridLayoutGroup::Load(const Fields& f) {
    LayoutGroup::Load(f);
    f.Get("cellSize", cellSize);
    f.Get("spacing", spacing);
    GetEnum(f, "constraint",
            {{"Flexible", GridConstraint::Flexible}, {"FixedColumnCount", GridConstraint::FixedColumnCount},
             {"FixedRowCount", GridConstraint::FixedRowCount}},
            constraint);
    f.Get("constraintCount", constraintCount);
}

}  // namespace sf
