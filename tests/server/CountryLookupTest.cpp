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

// The built-in server only ever sees loopback: it must not hold the country data.
TEST(CountryLookup, LocalAddressesLeaveTheDataUnread) {
    sfserver::CountryLookup countries;
    for (const char* local : {"127.0.0.1", "10.1.2.3", "172.16.0.9", "172.31.255.1", "192.168.1.20", "169.254.3.4",
                              "::1", "::ffff:127.0.0.1", "::ffff:192.168.0.1", "fd12:3456::1", "fe80::1", "", "x"})
        EXPECT_EQ(countries.CountryOf(local), "") << local;
    EXPECT_FALSE(countries.Loaded());
    if (!std::filesystem::exists("/usr/share/GeoIP/GeoIP.dat")) GTEST_SKIP() << "no GeoIP country data installed";
    // Neighbours of the private ranges are public.
    countries.CountryOf("172.32.0.1");
    EXPECT_TRUE(countries.Loaded());
}
