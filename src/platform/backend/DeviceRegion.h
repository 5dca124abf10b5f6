#pragma once
// The region the device is set to, from its locale ("pt_BR.UTF-8" -> "BR"): the backend falls
// back to it for the player's country when the client's address tells it nothing.
#include <string>

namespace sf::backend {

// Two upper-case letters, or empty when the locale names no region.
std::string DeviceRegion();
// The region part of a locale text (exposed for tests).
std::string RegionOfLocale(const std::string& locale);

}  // namespace sf::backend
