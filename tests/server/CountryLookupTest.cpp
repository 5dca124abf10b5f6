// The country a login comes from, for the player's location.
#include <gtest/gtest.h>

#include <filesystem>

#include "CountryLookup.h"

TEST(CountryLookup, PublicAddressesHaveACountryLoopbackNone) {
    if (!std::filesystem::exists("/usr/share/GeoIP/GeoIP.dat")) GTEST_SKIP() << "no GeoIP country data installed";
    sfserver::CountryLookup countries;
    EXPECT_EQ(countries.CountryOf("8.8.8.8"), "US");
    EXPECT_EQ(countries.CountryOf("127.0.0.1"), "");
    EXPECT_EQ(countries.CountryOf("::1"), "");
    EXPECT_EQ(countries.CountryOf("not an address"), "");
}
