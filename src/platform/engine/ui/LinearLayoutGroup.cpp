/*
 * Lines children up along one axis, serving both directions with the same code by indexing vectors
 * with axis_ and its opposite. PreferredSize adds sizes along the line and takes the largest
 * across it; LayoutNow uses that total to align the line. Both take child sizes from ChildSize, so
 * measuring and placing agree.
 */
#include "platform/engine/ui/LinearLayoutGroup.h"

#include <algorithm>

#include "platform/engine/Fields.h"
#include "platform/engine/ui/LayoutElement.h"
#include "platform/engine/ui/RectTransform.h"

namespace sf {

Vector2 LinearLayoutGroup::ChildSize(const RectTransform& child, Vector2 inner) const {
    Vector2 size = child.rect().Size();
    if (LayoutElement* e = child.GetComponent<LayoutElement>(); e && e->Enabled()) {
        if (e->preferredWidth >= 0) size.x = e->preferredWidth;
        if (e->preferredHeight >= 0) size.y = e->preferredHeight;
    }
    // Stretching works only across the line and then overrides a preferred size: a horizontal
    // group ignores childControlWidth, a vertical one childControlHeight.
    if (childControlWidth) size.x = axis_ == 0 ? size.x : inner.x;
    if (childControlHeight) size.y = axis_ == 1 ? size.y : inner.y;
    return size;
}

Vector2 LinearLayoutGroup::PreferredSize() const {
    RectTransform* self = Self();
    const Vector2 inner = self ? self->rect().Size() - Vector2(padding.left + padding.right, padding.top + padding.bottom)
                               : Vector2(0);
    const int cross = 1 - axis_;
    Vector2 total{0, 0};
    const auto children = LayoutChildren();
    for (size_t i = 0; i < children.size(); ++i) {
        const Vector2 s = ChildSize(*children[i], inner);
        // The gap precedes each child but the first: three children 50 long with spacing 10 need
        // 50 + 60 + 60 = 170.
        total[axis_] += s[axis_] + (i > 0 ? spacing : 0.0f);
        // A stretched child reports the inner size here, so the preferred size across the line
        // then follows the group's current rect.
        total[cross] = std::max(total[cross], s[cross]);
    }
    return total + Vector2(padding.left + padding.right, padding.top + padding.bottom);
}

void LinearLayoutGroup::LayoutNow() {
    RectTransform* self = Self();
    if (!self) return;
    const Vector2 pad{padding.left + padding.right, padding.top + padding.bottom};
    const Vector2 inner = self->rect().Size() - pad;
    // PreferredSize includes the padding, which must come off before comparing with inner.
    const Vector2 used = PreferredSize() - pad;
    const Vector2 align = Text::AlignmentFactors(childAlignment);
    const int cross = 1 - axis_;
    // Along the line the whole row of children is aligned; across it, each child on its own.
    float along = axis_ == 0 ? padding.left + (inner.x - used.x) * align.x : padding.top + (inner.y - used.y) * (1 - align.y);
    for (RectTransform* child : LayoutChildren()) {
        const Vector2 size = ChildSize(*child, inner);
        Vector2 at;
        at[axis_] = along;
        // The vertical factor counts from the bottom: with inner height 100 and a child 40 high,
        // factor 1 adds nothing to the top padding and factor 0 adds 60.
        at[cross] = cross == 0 ? padding.left + (inner.x - size.x) * align.x : padding.top + (inner.y - size.y) * (1 - align.y);
        PlaceChild(*child, *self, at, size);
        along += size[axis_] + spacing;
    }
}

void LinearLayoutGroup::Load(const Fields& f) {
    LayoutGroup::Load(f);
    f.Get("spacing", spacing);
    f.Get("childControlWidth", childControlWidth);
    f.Get("childControlHeight", childControlHeight);
}

}  // namespace sf
