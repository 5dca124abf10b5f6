/*
 * Passes pointer, text and key input on to UiInput, turning this layer's actions and key names
 * into the calls and key codes the interface uses. It keeps no state of its own.
 */
#include "platform/engine/window/UiPointerForwarding.h"

#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/UiInput.h"
#include "platform/engine/window/KeyNames.h"

namespace sf::uiforward {

// The result is dropped on purpose: the call is made only for its effect.
void Attach() { EventSystem::Get(); }

void Pointer(PointerAction action, int pointerId, Vector2 screenPos) {
    switch (action) {
        case PointerAction::Down: UiInput::PointerDown(pointerId, screenPos); break;
        case PointerAction::Move: UiInput::PointerMove(pointerId, screenPos); break;
        case PointerAction::Up: UiInput::PointerUp(pointerId, screenPos); break;
    }
}

void Text(const std::string& utf8) { UiInput::TextInput(utf8); }

// Names are compared in lower case, exactly as SdlInputTranslator::KeyName writes them.
void Key(const std::string& keyName) {
    if (keyName == keys::kBackspace) UiInput::KeyDown(UiKey::Backspace);
    else if (keyName == keys::kReturn) UiInput::KeyDown(UiKey::Return);
    else if (keyName == keys::kEscape) UiInput::KeyDown(UiKey::Escape);
}

}  // namespace sf::uiforward
