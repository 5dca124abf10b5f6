#pragma once
// A scroll view: dragging moves `content` inside `viewport` (this object's rect when not set),
// clamped so the content never leaves a gap. Normalized positions are 0 at the bottom / left
// and 1 at the top / right, as the level grid and leaderboards use them.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/PointerHandlers.h"
#include "platform/engine/ui/UiEvent.h"

namespace sf {

class RectTransform;

class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = false;
    bool vertical = true;
    UiEvent<Vector2> onValueChanged;

    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float t);
    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float t);
    Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    bool IsDragging() const { return dragging_; }

    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

protected:
    void Load(const Fields& f) override;
    void Awake() override;

private:
    RectTransform* ViewRect() const;
    // How far content can move along an axis beyond the viewport (0 when it fits).
    float Overflow(int axis) const;
    float NormalizedOn(int axis) const;
    void SetNormalizedOn(int axis, float t);
    void MoveContent(Vector2 canvasDelta);
    void Clamp();

    bool dragging_ = false;
    int dragPointer_ = 0;
    std::string contentPath_;
    std::string viewportPath_;
};

}  // namespace sf
