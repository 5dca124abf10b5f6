#pragma once
namespace sf::touch {
// Registers the package's controls with the component registry: TouchJoystickButton,
// TouchWalkStick, TouchLookPad.
void RegisterTouchComponents();
}  // namespace sf::touch
