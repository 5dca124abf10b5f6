#pragma once
// The four kinds of ad the desktop bridge can stand in for, chosen by the placement's text.
#include <optional>
#include <string_view>

namespace sf::adbridge {

enum class AdFormat { Banner, Native, Interstitial, Rewarded };

// The format of a placement ("BANNER_01" is a banner ...): the leading word of its text.
// Empty for a placement the desktop bridge has no format for.
std::optional<AdFormat> FormatOfPlacement(std::string_view placement);

}  // namespace sf::adbridge
