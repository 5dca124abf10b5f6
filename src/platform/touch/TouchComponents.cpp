/*
 * Ties the control classes to the string names the component registry knows them by, so it has to
 * run before those names are looked up.
 */
#include "platform/touch/TouchComponents.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/touch/TouchJoystickButton.h"
#include "platform/touch/TouchLookPad.h"
#include "platform/touch/TouchWalkStick.h"

namespace sf::touch {

void RegisterTouchComponents() {
    auto& r = ComponentRegistry::Instance();
    r.Register<TouchJoystickButton>("TouchJoystickButton");
    r.Register<TouchWalkStick>("TouchWalkStick");
    r.Register<TouchLookPad>("TouchLookPad");
}

}  // namespace sf::touch
