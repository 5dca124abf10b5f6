/*
 * Scrolls by moving the content's anchored position while the viewport stays still. Drags and the
 * normalized setters both end in SetNormalizedOn and MoveContent, which work on canvas rects, so
 * differing scales of content and viewport are allowed for. No scroll position is stored: it is
 * derived from the two rects whenever it is asked for. Load only records paths, which Awake
 * resolves, so they must be loaded before Awake runs.
 */
#include "platform/engine/ui/ScrollRect.h"

#include <algorithm>

#include "platform/engine/Fields.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/UiPaths.h"

namespace sf {
namespace {
constexpr const char* kDefaultContentPaths[] = {"Viewport/Content", "Content"};
constexpr const char* kDefaultViewportPath = "Viewport";
}  // namespace

RectTransform* ScrollRect::ViewRect() const {
    if (RectTransform* v = viewport.Get()) return v;
    return GetComponent<RectTransform>();
}

float ScrollRect::Overflow(int axis) const {
    RectTransform* view = ViewRect();
    if (!content || !view) return 0;
    return std::max(0.0f, content->WorldRect().Size()[axis] - view->WorldRect().Size()[axis]);
}

float ScrollRect::NormalizedOn(int axis) const {
    const float overflow = Overflow(axis);
    if (overflow <= 0) return 0;
    // A positive overflow implies that both rects exist. With a view at 0..100 and content at
    // -200..100 the overflow is 200 and the result 200 / 200 = 1, the top.
    return (ViewRect()->WorldRect().min[axis] - content->WorldRect().min[axis]) / overflow;
}

void ScrollRect::SetNormalizedOn(int axis, float t) {
    RectTransform* view = ViewRect();
    if (!content || !view) return;
    const UiRect c = content->WorldRect(), v = view->WorldRect();
    // Content that fits rests against the top (vertical) or left (horizontal) edge.
    float targetMin = v.min[axis] - Clamp01(t) * Overflow(axis);
    if (Overflow(axis) <= 0) targetMin = axis == 1 ? v.max.y - c.Height() : v.min.x;
    Vector2 delta{0, 0};
    delta[axis] = targetMin - c.min[axis];
    MoveContent(delta);
}

float ScrollRect::verticalNormalizedPosition() const { return NormalizedOn(1); }
float ScrollRect::horizontalNormalizedPosition() const { return NormalizedOn(0); }

void ScrollRect::SetVerticalNormalizedPosition(float t) {
    SetNormalizedOn(1, t);
    // Listeners run on every call, even when the content did not move.
    onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::SetHorizontalNormalizedPosition(float t) {
    SetNormalizedOn(0, t);
    onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::MoveContent(Vector2 canvasDelta) {
    RectTransform* c = content.Get();
    if (!c || (canvasDelta.x == 0 && canvasDelta.y == 0)) return;
    // A canvas distance becomes an anchored-position distance in the content parent's space.
    Vector2 localDelta = canvasDelta;
    // Subtracting the converted origin cancels the parent's position and leaves only its scale:
    // with a parent scale of 2, a canvas distance of 10 becomes 5.
    if (RectTransform* parent = c->ParentRect())
        localDelta = parent->CanvasToLocal(canvasDelta) - parent->CanvasToLocal({0, 0});
    c->SetAnchoredPosition(c->anchoredPosition() + localDelta);
}

// Not a no-op: NormalizedOn can return values outside 0..1 after a drag, and SetNormalizedOn
// limits them or puts content that fits back at its resting edge.
void ScrollRect::Clamp() {
    if (vertical) SetNormalizedOn(1, NormalizedOn(1));
    if (horizontal) SetNormalizedOn(0, NormalizedOn(0));
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    // The first pointer owns the drag until its own end event; other pointers are ignored
    // meanwhile.
    if (dragging_ || !IsActiveAndEnabled()) return;
    dragging_ = true;
    dragPointer_ = data.pointerId;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    if (!dragging_ || data.pointerId != dragPointer_) return;
    Vector2 d = data.CanvasDelta();
    if (!horizontal) d.x = 0;
    if (!vertical) d.y = 0;
    // Moves freely first, then clamps, so listeners see only the limited position.
    MoveContent(d);
    Clamp();
    onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::OnEndDrag(PointerEventData& data) {
    if (data.pointerId == dragPointer_) dragging_ = false;
}

void ScrollRect::Awake() {
    if (!viewport) {
        const std::string path = viewportPath_.empty() ? kDefaultViewportPath : viewportPath_;
        if (Transform* t = transform()->Find(path)) viewport = t->gameObject()->GetComponent<RectTransform>();
    }
    // A reference set beforehand wins, then the loaded path, then the default paths in order until
    // one yields a rect.
    if (!content && !contentPath_.empty()) content = FindRelativeComponent<RectTransform>(*transform(), contentPath_);
    for (const char* path : kDefaultContentPaths)
        if (!content)
            if (Transform* t = transform()->Find(path)) content = t->gameObject()->GetComponent<RectTransform>();
}

void ScrollRect::Load(const Fields& f) {
    f.Get("horizontal", horizontal);
    f.Get("vertical", vertical);
    f.Get("content", contentPath_);
    f.Get("viewport", viewportPath_);
}

}  // namespace sf
