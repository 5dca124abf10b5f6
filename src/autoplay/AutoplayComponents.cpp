/*
 * Ties the type name "Bot" to the component class that plays the game.
 */
#include "autoplay/AutoplayComponents.h"

#include "autoplay/Bot.h"
#include "platform/engine/ComponentRegistry.h"

namespace sf::autoplay {

void RegisterAutoplayComponents() { ComponentRegistry::Instance().Register<Bot>("Bot"); }

}  // namespace sf::autoplay
