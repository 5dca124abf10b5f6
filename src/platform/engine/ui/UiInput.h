#pragma once
// The one way pointers and typed text reach the interface. The window layer (touches, mouse)
// and the automation (UiDriver) both queue here; the event system dispatches the queue in order
// at the start of the next frame. Positions are screen points (UiScreen).
#include <string>

#include "platform/engine/Math.h"

namespace sf {

enum class UiKey { Backspace, Return, Escape };

class UiInput {
public:
    static void PointerDown(int pointerId, Vector2 screenPos);
    static void PointerMove(int pointerId, Vector2 screenPos);
    static void PointerUp(int pointerId, Vector2 screenPos);
    // Text typed on the keyboard (UTF-8), for the focused input field.
    static void TextInput(const std::string& utf8);
    static void KeyDown(UiKey key);
};

}  // namespace sf
