#pragma once
// The rectangle of an interface object: anchors into the parent's rectangle, a pivot, a position
// and a size, as the game's layouts are authored. Rectangles are computed in canvas reference
// pixels (see UiScreen).
//
//   anchor box      = parent rect between anchorMin and anchorMax (fractions of the parent)
//   size            = anchor box size + sizeDelta
//   pivot position  = the point of the anchor box at `pivot`, plus anchoredPosition
//   rect            = the rectangle of that size placed so its pivot sits on the pivot position
//
// The anchored position is the transform's local position (x, y), so code that moves an interface
// object through its transform and code that sets anchoredPosition agree; the transform's local
// scale (x, y) scales the rectangle and its children around the pivot. Rotation is not used.
// The rectangle of a root canvas is the whole canvas whatever its own values say.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/ui/UiRect.h"

namespace sf {

class Canvas;

class RectTransform : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100.0f, 100.0f};

    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    // Offsets of the rect's lower-left and upper-right corners from the anchor box's corners.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(Vector2 offset);
    void SetOffsetMax(Vector2 offset);
    // Anchors at both corners of the parent with zero offsets: the rect covers its parent.
    void StretchToParent();
    // Sets sizeDelta so the rect has this size along an axis (0 x, 1 y) whatever the anchors.
    void SetSizeWithCurrentAnchors(int axis, float size);

    // The rect in its own local space: the pivot is at (0, 0).
    UiRect rect() const;
    // The rect on the canvas, in reference pixels.
    UiRect WorldRect() const;
    UiRect ScreenRect() const;
    Vector2 WorldCenter() const { return WorldRect().Center(); }
    // The parent's rect on the canvas (the canvas for a root).
    UiRect ParentWorldRect() const;

    // Point conversions between screen points, canvas points and this rect's local space
    // (pivot at the origin, reference pixels before this object's scale).
    Vector2 ScreenToLocal(Vector2 screenPoint) const;
    Vector2 LocalToScreen(Vector2 localPoint) const;
    Vector2 CanvasToLocal(Vector2 canvasPoint) const;
    Vector2 LocalToCanvas(Vector2 localPoint) const;
    bool ContainsScreenPoint(Vector2 screenPoint) const;

    // The canvas this object draws on (nearest in itself or its ancestors), or null.
    Canvas* GetCanvas() const;
    RectTransform* ParentRect() const;

protected:
    void Load(const Fields& f) override;

private:
    // Maps local points of this rect to canvas points: canvas = origin + scale * local.
    struct Frame {
        Vector2 origin{0, 0};
        Vector2 scale{1, 1};
        UiRect local;
    };
    Frame ComputeFrame() const;
    bool IsRootCanvas() const;
};

}  // namespace sf
