#include <gtest/gtest.h>

#include "platform/engine/Log.h"
#include "platform/engine/Os.h"

TEST(Os, LocaleNamesMapToTheFiveGameLanguages) {
    struct Case { const char* locale; const char* language; };
    const Case cases[] = {
        {"en_US.UTF-8", "English"},      {"zh_CN.UTF-8", "ChineseSimplified"},
        {"zh_TW", "ChineseTraditional"}, {"zh_Hant_HK", "ChineseTraditional"},
        {"ja_JP.UTF-8", "Japanese"},     {"pt_BR", "Portuguese"},
        {"C", "English"},                {"de_DE", "German"},
    };
    for (const auto& c : cases) EXPECT_EQ(sf::os::LanguageFromLocale(c.locale), c.language) << c.locale;
}

#include "support/EngineFixture.h"

TEST(Os, DeviceIdentifierIsGeneratedOnceAndKeptInTheDataFolder) {
    sftest::TempDir dir;
    sf::os::SetDataFolder(dir.path());
    const std::string first = sf::os::DeviceUniqueIdentifier();
    EXPECT_EQ(first.size(), 32u);
    sf::os::SetDataFolder(dir.path());  // as a new run would
    EXPECT_EQ(sf::os::DeviceUniqueIdentifier(), first);
    sftest::TempDir other;
    sf::os::SetDataFolder(other.path());
    EXPECT_NE(sf::os::DeviceUniqueIdentifier(), first);
}

TEST(Os, OnlyWebAndMailAddressesAreOpened) {
    std::vector<std::string> opened;
    sf::os::SetOpenUrlHandler([&](const std::string& u) { opened.push_back(u); });
    const std::vector<std::string> allowed = {"https://sevenfront.example/rate", "http://sevenfront.example/",
                                              "mailto:support@sevenfront.example"};
    const char* refused[] = {"file:///etc/passwd", "javascript:alert(1)", "data:text/html,<b>x</b>",
                             "ftp://sevenfront.example/", "--help", " https://sevenfront.example/", "",
                             "httpx://sevenfront.example/", "/usr/bin/xterm"};
    sf::log::Capture capture;
    for (const char* url : refused) sf::os::OpenURL(url);
    EXPECT_TRUE(opened.empty()) << opened.front();
    EXPECT_EQ(capture.Count("Refusing"), std::size(refused));
    for (const std::string& url : allowed) sf::os::OpenURL(url);
    sf::os::SetOpenUrlHandler(nullptr);
    EXPECT_EQ(opened, allowed);
}
