/*
 * Compares a placement's start with a small table and returns the format of the first match.
 */
#include "platform/adbridge/AdFormat.h"

namespace sf::adbridge {
namespace {

struct Prefix {
    std::string_view word;
    AdFormat format;
};
constexpr Prefix kPrefixes[] = {
    {"BANNER_", AdFormat::Banner},
    {"NATIVE_", AdFormat::Native},
    {"INTERSTITIAL_", AdFormat::Interstitial},
    {"REWARD_", AdFormat::Rewarded},
};

}  // namespace

// Matching needs the underscore and exact case: BANNER_01 is a banner, while BANNER alone yields
// nothing.
std::optional<AdFormat> FormatOfPlacement(std::string_view placement) {
    for (const Prefix& p : kPrefixes)
        if (placement.starts_with(p.word)) return p.format;
    return std::nullopt;
}

}  // namespace sf::adbridge
