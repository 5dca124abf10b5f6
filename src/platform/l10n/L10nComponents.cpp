/*
 * Makes Localize available to the component registry under the type name "Localize".
 */
#include "platform/l10n/L10nComponents.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/l10n/Localize.h"

namespace sf::l10n {

void RegisterL10nComponents() { ComponentRegistry::Instance().Register<Localize>("Localize"); }

}  // namespace sf::l10n
