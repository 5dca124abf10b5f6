/*
 * Records pointer state in two flags and derives the tint from them on demand. The flags are set
 * even while the control is not interactable; the queries check IsInteractable themselves, so a
 * change there takes effect without another event.
 */
#include "platform/engine/ui/Selectable.h"

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/CanvasGroup.h"

namespace sf {

bool Selectable::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

Color Selectable::CurrentTint() const {
    // The order is the priority: a control both hovered and pressed shows the pressed color.
    if (!IsInteractable()) return disabledColor;
    if (pressed_) return pressedColor;
    if (hovered_) return highlightedColor;
    return normalColor;
}

void Selectable::OnPointerDown(PointerEventData&) { pressed_ = true; }
void Selectable::OnPointerUp(PointerEventData&) { pressed_ = false; }
void Selectable::OnPointerEnter(PointerEventData&) { hovered_ = true; }
void Selectable::OnPointerExit(PointerEventData&) { hovered_ = false; }

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnDisable() {
    // An up or exit event may not reach a disabled component, so stale flags would otherwise
    // survive until it is enabled again.
    pressed_ = false;
    hovered_ = false;
}

void Selectable::Load(const Fields& f) {
    f.Get("interactable", interactable);
    f.Get("normalColor", normalColor);
    f.Get("highlightedColor", highlightedColor);
    f.Get("pressedColor", pressedColor);
    f.Get("disabledColor", disabledColor);
}

}  // namespace sf
