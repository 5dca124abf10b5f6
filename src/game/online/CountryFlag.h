#pragma once
// A flag picture for a country code: shown when the game has a flag for it, hidden otherwise
// ("UnKnown", a code the backend made up, an empty one).
#include <string>

namespace sf {
class Image;
}

void ShowCountryFlag(sf::Image* flag, const std::string& countryCode);
