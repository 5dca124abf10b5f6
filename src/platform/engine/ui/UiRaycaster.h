#pragma once
// Draw order and touch hit tests of the interface.
//
// Draw order, back to front: canvases by effective sorting order (lower first); within one order,
// depth-first hierarchy order (a parent before its children, earlier siblings before later
// ones); root canvases of equal order by creation. Inactive objects and disabled graphics are
// not drawn. A hit test returns the front-most graphic under the point that is a raycast target,
// not clipped away by a RectMask2D and not under a canvas group that lets touches through.
#include <vector>

#include "platform/engine/Math.h"

namespace sf {

class Graphic;
class GameObject;

class UiRaycaster {
public:
    // Every visible graphic, back to front.
    static std::vector<Graphic*> DrawList();
    // Raycast targets under the screen point, front-most first.
    static std::vector<Graphic*> RaycastAll(Vector2 screenPoint);
    // The object of the front-most raycast target under the point, or null.
    static GameObject* Raycast(Vector2 screenPoint);
};

}  // namespace sf
