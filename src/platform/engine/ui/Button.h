#pragma once
// A push button: a click (press and release over it) calls its onClick handlers in order.
#include "platform/engine/ui/Selectable.h"
#include "platform/engine/ui/UiEvent.h"

namespace sf {

class Button : public Selectable, public IPointerClickHandler {
public:
    UiEvent<> onClick;

    void OnPointerClick(PointerEventData& data) override;
    // Clicks the button from code, with the same interactable rule as a finger.
    void Press();
};

}  // namespace sf
