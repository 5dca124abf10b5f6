// Display names: how a name is stored, the name a nameless or short-named player is given at
// login, and a name change that changes nothing sends nothing.
#include <gtest/gtest.h>

#include "OnlineFixture.h"
#include "game/foundation/ArchiveData.h"

namespace {

using ProfileNamesTest = sftest::OnlineTest;

TEST_F(ProfileNamesTest, ANameIsStoredPaddedOrCut) {
    IdOf(kDevice);
    const std::string thirty(30, 'n');
    const struct {
        std::string typed, stored;
    } cases[] = {
        {"", "Guest"},
        {"a", "a   "},
        {"ab", "ab   "},
        {"abc", "abc"},
        {thirty, std::string(24, 'n')},
        {"狙击手狙击手狙击手狙击手狙击手狙击手狙击手狙击手狙击手", "狙击手狙击手狙击手狙击手狙击手狙击手狙击手狙击手"},  // 27 -> 24 characters
    };
    BackendManager& manager = StartRun();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        manager.UpdateDisplayName(c.typed, true);
        EXPECT_EQ(manager.GetSelfDisPlayName(), c.stored);  // applied at once
        ASSERT_TRUE(Settle());
        EXPECT_EQ(ServerName(kDevice), c.stored);
        EXPECT_EQ(ArchiveData::GetInstance().GetSelfName(), c.stored);
    }
}

TEST_F(ProfileNamesTest, TheCurrentNameIsNotSentAgain) {
    BackendManager& manager = StartRun();
    const std::string current = manager.GetSelfDisPlayName();
    manager.UpdateDisplayName(current, false);
    EXPECT_EQ(sf::backend::GameBackend()->InFlight(), 0u);
    manager.UpdateDisplayName(current, true);
    EXPECT_EQ(sf::backend::GameBackend()->InFlight(), 1u);
}

// What the backend holds at login -> whether the player keeps it.
TEST_F(ProfileNamesTest, ANameBelowFourCharactersOrEqualToTheIdIsReplacedAtTheNextStart) {
    const std::string id = IdOf(kDevice);
    const struct {
        std::string held;
        bool kept;
    } cases[] = {{"Rook", true}, {"abc", false}, {id, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.held);
        const std::string ticket = api.Login(kDevice);
        ASSERT_EQ(api.Post("/v1/display-name", nlohmann::json{{"displayName", c.held}}, ticket).status, 200);
        BackendManager& manager = RestartRun();
        if (c.kept) {
            EXPECT_EQ(manager.GetSelfDisPlayName(), c.held);
        } else {
            EXPECT_EQ(manager.GetSelfDisPlayName().rfind("Player", 0), 0u) << manager.GetSelfDisPlayName();
            EXPECT_EQ(ServerName(kDevice), manager.GetSelfDisPlayName());
        }
    }
}

// The server answers the country from the address when its country data knows it; on loopback
// it does not, so the device's region decides, and without one the country is unknown.
TEST_F(ProfileNamesTest, TheCountryComesFromTheDeviceRegionOnLoopback) {
    const struct {
        const char* lang;
        const char* country;
    } cases[] = {{"pt_BR.UTF-8", "BR"}, {"ja_JP", "JP"}, {"C", "UnKnown"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lang);
        TearDown();
        SetUp();
        sf::backend::SetDeviceIdOverride(std::string("country-") + c.lang);
        setenv("LC_ALL", c.lang, 1);
        StartRun();
        unsetenv("LC_ALL");
        EXPECT_EQ(ArchiveData::GetInstance().GetSelfCountryCode(), c.country);
    }
}

}  // namespace
