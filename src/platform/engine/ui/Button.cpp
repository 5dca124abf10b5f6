/*
 * Turns pointer clicks into onClick calls; a non-interactable button leaves the event unused.
 */
#include "platform/engine/ui/Button.h"

namespace sf {

void Button::OnPointerClick(PointerEventData& data) {
    if (!IsInteractable()) return;
    data.used = true;
    onClick.Invoke();
}

void Button::Press() {
    if (IsInteractable()) onClick.Invoke();
}

}  // namespace sf
