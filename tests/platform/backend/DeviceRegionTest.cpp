// The device's region from its locale, which the backend falls back to for the country.
#include <gtest/gtest.h>

#include "platform/backend/DeviceRegion.h"

namespace {

TEST(DeviceRegion, TheRegionPartOfALocale) {
    const struct {
        const char* locale;
        const char* region;
    } cases[] = {
        {"pt_BR.UTF-8", "BR"}, {"ja_JP", "JP"}, {"zh_tw.utf8", "TW"}, {"de_DE@euro", "DE"},
        {"C", ""},             {"POSIX", ""},   {"en", ""},           {"en_", ""},
        {"en_U", ""},          {"en_USA", ""},  {"en_1X", ""},        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(sf::backend::RegionOfLocale(c.locale), c.region) << c.locale;
}

}  // namespace
