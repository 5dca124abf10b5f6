#pragma once
// Stacks children in one line (VerticalLayoutGroup top to bottom, HorizontalLayoutGroup left to
// right) with spacing. Each child keeps its size along the line (or its LayoutElement preferred
// size); with childControlWidth / childControlHeight the layout also sets the child's size
// across the line to fill the padded rect.
#include "platform/engine/ui/LayoutGroup.h"

namespace sf {

class LinearLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;
    bool childControlWidth = false;
    bool childControlHeight = false;

    void LayoutNow() override;
    Vector2 PreferredSize() const override;

protected:
    explicit LinearLayoutGroup(int axis) : axis_(axis) {}
    void Load(const Fields& f) override;

private:
    Vector2 ChildSize(const RectTransform& child, Vector2 inner) const;
    int axis_;  // 0: horizontal, 1: vertical
};

}  // namespace sf
