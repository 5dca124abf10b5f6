/*
 * Turns anchors, pivot, size and position into rectangles and point conversions. ComputeFrame is
 * the centre: it recurses up to the root and returns the map from local to canvas points, which
 * the rect and conversion methods then apply. Nothing is cached, so a change to an ancestor shows
 * in the next call, at the cost of a walk up the hierarchy each time. The offset setters only
 * rewrite sizeDelta and the anchored position.
 */
#include "platform/engine/ui/RectTransform.h"

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/UiScreen.h"

namespace sf {
namespace {
// A scale of 0 on an axis gives 0 there instead of infinity or NaN.
Vector2 SafeDivide(Vector2 v, Vector2 by) {
    return {by.x != 0 ? v.x / by.x : 0.0f, by.y != 0 ? v.y / by.y : 0.0f};
}
}  // namespace

Vector2 RectTransform::anchoredPosition() const {
    const Vector3& p = transform()->LocalPosition();
    return {p.x, p.y};
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    Vector3 p = transform()->LocalPosition();
    // z is carried over, since only x and y belong to the anchored position.
    transform()->SetLocalPosition({position.x, position.y, p.z});
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - sizeDelta * pivot; }
Vector2 RectTransform::offsetMax() const { return anchoredPosition() + sizeDelta * (Vector2(1) - pivot); }

// Moves one corner and keeps the other. With pivot 0.5, size 100 and position 0 the offsets are
// -50 and 50; setting the minimum to -30 gives change 20, size 80 and position 10, so the maximum
// is still 10 + 40 = 50.
void RectTransform::SetOffsetMin(Vector2 offset) {
    Vector2 change = offset - offsetMin();
    sizeDelta -= change;
    SetAnchoredPosition(anchoredPosition() + change * (Vector2(1) - pivot));
}

void RectTransform::SetOffsetMax(Vector2 offset) {
    Vector2 change = offset - offsetMax();
    sizeDelta += change;
    SetAnchoredPosition(anchoredPosition() + change * pivot);
}

void RectTransform::StretchToParent() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    SetOffsetMin({0, 0});
    SetOffsetMax({0, 0});
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    RectTransform* parent = IsRootCanvas() ? nullptr : ParentRect();
    float parentSize = parent ? parent->rect().Size()[axis] : UiScreen::CanvasSize()[axis];
    // In a parent 400 wide, anchors 0.25 and 0.75 span 200, so a wanted size of 150 stores a
    // sizeDelta of -50.
    sizeDelta[axis] = size - parentSize * (anchorMax[axis] - anchorMin[axis]);
}

bool RectTransform::IsRootCanvas() const {
    Canvas* canvas = GetComponent<Canvas>();
    return canvas && canvas->IsRootCanvas();
}

RectTransform* RectTransform::ParentRect() const {
    Transform* parent = transform()->Parent();
    return parent ? parent->gameObject()->GetComponent<RectTransform>() : nullptr;
}

RectTransform::Frame RectTransform::ComputeFrame() const {
    RectTransform* parent = IsRootCanvas() ? nullptr : ParentRect();
    if (!parent && (IsRootCanvas() || !transform()->Parent())) {
        // A root canvas (or a loose rect without a parent) covers the whole canvas.
        Vector2 size = UiScreen::CanvasSize();
        Frame f;
        // Puts the lower-left corner at canvas point (0, 0) for any pivot.
        f.origin = pivot * size;
        f.local = {-pivot * size, (Vector2(1) - pivot) * size};
        return f;
    }
    Frame pf;
    if (parent) {
        pf = parent->ComputeFrame();
    } else {
        // The parent has no RectTransform: the anchors then refer to the whole canvas, with origin
        // 0 and scale 1.
        Vector2 size = UiScreen::CanvasSize();
        pf.local = {{0, 0}, size};
    }
    const Vector2 parentSize = pf.local.Size();
    // The parent's local space has its pivot at 0, so its minimum is usually negative: a parent
    // 400 wide with pivot 0.5 starts at -200, and an anchor of 0.25 lies at -100.
    const Vector2 boxMin = pf.local.min + anchorMin * parentSize;
    const Vector2 boxMax = pf.local.min + anchorMax * parentSize;
    const Vector2 size = (boxMax - boxMin) + sizeDelta;
    const Vector2 pivotPosition = boxMin + (boxMax - boxMin) * pivot + anchoredPosition();
    const Vector3& s = transform()->LocalScale();
    Frame f;
    // The pivot position is in the parent's local units, so the parent's accumulated scale applies
    // to it; this object's own scale affects only what lies around the pivot.
    f.origin = pf.origin + pf.scale * pivotPosition;
    f.scale = pf.scale * Vector2(s.x, s.y);
    f.local = {-pivot * size, (Vector2(1) - pivot) * size};
    return f;
}

UiRect RectTransform::rect() const { return ComputeFrame().local; }

UiRect RectTransform::WorldRect() const {
    Frame f = ComputeFrame();
    Vector2 a = f.origin + f.scale * f.local.min;
    Vector2 b = f.origin + f.scale * f.local.max;
    // A negative scale swaps the corners, so they are sorted again.
    return {glm::min(a, b), glm::max(a, b)};
}

UiRect RectTransform::ScreenRect() const {
    UiRect r = WorldRect();
    return {UiScreen::CanvasToScreen(r.min), UiScreen::CanvasToScreen(r.max)};
}

UiRect RectTransform::ParentWorldRect() const {
    if (RectTransform* parent = IsRootCanvas() ? nullptr : ParentRect()) return parent->WorldRect();
    return {{0, 0}, UiScreen::CanvasSize()};
}

Vector2 RectTransform::CanvasToLocal(Vector2 canvasPoint) const {
    Frame f = ComputeFrame();
    // Inverse of LocalToCanvas, except on an axis whose scale is 0, where the result is 0.
    return SafeDivide(canvasPoint - f.origin, f.scale);
}

Vector2 RectTransform::LocalToCanvas(Vector2 localPoint) const {
    Frame f = ComputeFrame();
    return f.origin + f.scale * localPoint;
}

Vector2 RectTransform::ScreenToLocal(Vector2 screenPoint) const {
    return CanvasToLocal(UiScreen::ScreenToCanvas(screenPoint));
}

Vector2 RectTransform::LocalToScreen(Vector2 localPoint) const {
    return UiScreen::CanvasToScreen(LocalToCanvas(localPoint));
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const {
    return WorldRect().Contains(UiScreen::ScreenToCanvas(screenPoint));
}

Canvas* RectTransform::GetCanvas() const { return gameObject()->GetComponentInParent<Canvas>(); }

void RectTransform::Load(const Fields& f) {
    f.Get("anchorMin", anchorMin);
    f.Get("anchorMax", anchorMax);
    f.Get("pivot", pivot);
    f.Get("sizeDelta", sizeDelta);
    Vector2 position = anchoredPosition();
    f.Get("anchoredPosition", position);
    SetAnchoredPosition(position);
    // Replaces the anchors, size and position read above but keeps the pivot. An offsetMin of (10,
    // 10) read afterwards insets the stretched rect, leaving a sizeDelta of (-10, -10).
    if (f.Bool("stretch", false)) StretchToParent();
    // Offsets last: they are relative to the anchors and pivot just read.
    if (f.Has("offsetMin")) {
        Vector2 v;
        f.Get("offsetMin", v);
        SetOffsetMin(v);
    }
    if (f.Has("offsetMax")) {
        Vector2 v;
        f.Get("offsetMax", v);
        SetOffsetMax(v);
    }
}

}  // namespace sf
