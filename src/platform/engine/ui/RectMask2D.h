#pragma once
// Clips the object's children to its rectangle: drawn pixels and touches outside it are dropped
// (scroll view viewports).
#include "platform/engine/Component.h"
#include "platform/engine/ui/UiRect.h"

namespace sf {

class GameObject;

class RectMask2D : public Component {
public:
    // The canvas area left visible to `object` by the masks on its ancestors; `clipped` tells
    // whether any mask applies.
    static UiRect ClipRect(const GameObject* object, bool* clipped);
};

}  // namespace sf
