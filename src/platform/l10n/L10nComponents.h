#pragma once
namespace sf::l10n {
// Registers "Localize" with the component registry, for templates.
void RegisterL10nComponents();
}  // namespace sf::l10n
