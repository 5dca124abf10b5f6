#pragma once
namespace sf::autoplay {
// Registers the bot's component type ("Bot") with the component registry, so a template can
// carry it too.
void RegisterAutoplayComponents();
}  // namespace sf::autoplay
