/*
 * Checks how a language is chosen from locale names, environment variables or an override, how the
 * device identifier is kept, and which addresses are passed on for opening. The functions work on
 * state of the whole process: the environment, the language override, the data folder and the open
 * handler. A test that changes the language or the handler therefore puts it back at its end, so
 * that later tests do not depend on the order of running.
 */
#include <gtest/gtest.h>

#include "platform/engine/Log.h"
#include "platform/engine/Os.h"

#include <cstdlib>

TEST(Os, LocaleNamesMapToTheGamesLanguageNames) {
    struct Case { const char* locale; const char* language; };
    // An encoding after the dot and a modifier after the @ make no difference: pt_PT.UTF-8@euro is
    // Portuguese. For zh the region picks the script, TW, HK and MO giving Traditional, CN and SG
    // Simplified; with neither region nor script it stays plain Chinese.
    const Case cases[] = {
        {"en_US.UTF-8", "English"},          {"C.UTF-8", "English"},
        {"zh_CN.UTF-8", "ChineseSimplified"}, {"zh_SG", "ChineseSimplified"},
        {"zh_TW", "ChineseTraditional"},     {"zh_HK.UTF-8", "ChineseTraditional"},
        {"zh_MO", "ChineseTraditional"},     {"zh_Hant_HK", "ChineseTraditional"},
        {"zh", "Chinese"},                   {"zh.UTF-8", "Chinese"},
        {"ja_JP.UTF-8", "Japanese"},         {"pt_BR", "Portuguese"},
        {"pt_PT.UTF-8@euro", "Portuguese"},  {"ko_KR.UTF-8", "Korean"},
        {"de_DE", "German"},                 {"chinesetraditional", "ChineseTraditional"},
        {"zh_Hans_MO", "ChineseSimplified"},  // the script tag outweighs the region
    };
    for (const auto& c : cases) EXPECT_EQ(sf::os::LanguageFromLocale(c.locale), c.language) << c.locale;
}

// The locale variables in the order the system reads them for messages.
TEST(Os, DeviceLanguageComesFromTheFirstLocaleVariableSet) {
    const char* vars[] = {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"};
    // Holds copies, because the pointers from getenv may become invalid once the environment is
    // changed. Variables that were not set get no entry and so stay unset after the test.
    std::vector<std::pair<std::string, std::string>> saved;
    for (const char* v : vars)
        if (const char* value = std::getenv(v)) saved.emplace_back(v, value);
    for (const char* v : vars) unsetenv(v);
    // An override still in force would hide the variables set below.
    sf::os::SetLanguageOverride("");

    EXPECT_EQ(sf::os::DeviceLanguage(), "English");
    // The variables are added from weakest to strongest and none is removed, so each new answer
    // shows that the latest one outranks those before it: LANG, then LC_MESSAGES, then LC_ALL.
    setenv("LANG", "ja_JP.UTF-8", 1);
    EXPECT_EQ(sf::os::DeviceLanguage(), "Japanese");
    setenv("LC_MESSAGES", "zh_TW.UTF-8", 1);
    EXPECT_EQ(sf::os::DeviceLanguage(), "ChineseTraditional");
    setenv("LC_ALL", "pt_BR.UTF-8", 1);
    EXPECT_EQ(sf::os::DeviceLanguage(), "Portuguese");

    for (const char* v : vars) unsetenv(v);
    for (const auto& [name, value] : saved) setenv(name.c_str(), value.c_str(), 1);
}

TEST(Os, LanguageOverrideTakesTheGamesNamesAndShortFormsAndFallsBackToEnglish) {
    struct Case { const char* name; bool known; const char* language; };
    // Letter case does not matter, as zh_tw and PORTUGUESE show. The override accepts fewer
    // languages than the locale mapping: ko_KR is Korean there, while ko is reported as unknown
    // here and gives English.
    const Case cases[] = {
        {"en", true, "English"},           {"zh_CN", true, "ChineseSimplified"},
        {"zh_tw", true, "ChineseTraditional"}, {"JA", true, "Japanese"},
        {"pt", true, "Portuguese"},        {"Chinese", true, "Chinese"},
        {"chinesesimplified", true, "ChineseSimplified"}, {"ChineseTraditional", true, "ChineseTraditional"},
        {"Japanese", true, "Japanese"},    {"PORTUGUESE", true, "Portuguese"},
        {"English", true, "English"},      {"klingon", false, "English"},
        {"ko", false, "English"},          {"C", false, "English"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sf::os::SetLanguageOverride(c.name), c.known) << c.name;
        EXPECT_EQ(sf::os::DeviceLanguage(), c.language) << c.name;
    }
    sf::os::SetLanguageOverride("");
}

#include "support/EngineFixture.h"

TEST(Os, DeviceIdentifierIsGeneratedOnceAndKeptInTheDataFolder) {
    sftest::TempDir dir;
    sf::os::SetDataFolder(dir.path());
    const std::string first = sf::os::DeviceUniqueIdentifier();
    EXPECT_EQ(first.size(), 32u);
    // Setting the folder again must lead back to the same identifier, so it has to be read from
    // what the first call stored there.
    sf::os::SetDataFolder(dir.path());  // as a new run would
    EXPECT_EQ(sf::os::DeviceUniqueIdentifier(), first);
    sftest::TempDir other;
    sf::os::SetDataFolder(other.path());
    // A different folder gives a different identifier, so the value is neither fixed nor
    // remembered across a change of folder.
    EXPECT_NE(sf::os::DeviceUniqueIdentifier(), first);
}

TEST(Os, OnlyWebMailAndStoreAddressesAreOpened) {
    std::vector<std::string> opened;
    // Collects the addresses instead of opening them, so the test can compare what got through.
    sf::os::SetOpenUrlHandler([&](const std::string& u) { opened.push_back(u); });
    const std::vector<std::string> allowed = {"https://sevenfront.example/rate", "http://sevenfront.example/",
                                              "mailto:support@sevenfront.example",
                                              "market://details?id=sevenfront.example"};
    // The start of the text has to match exactly: a leading space or a longer scheme such as httpx
    // is enough for a refusal.
    const char* refused[] = {"file:///etc/passwd", "javascript:alert(1)", "data:text/html,<b>x</b>",
                             "ftp://sevenfront.example/", "--help", " https://sevenfront.example/", "",
                             "httpx://sevenfront.example/", "/usr/bin/xterm"};
    sf::log::Capture capture;
    for (const char* url : refused) sf::os::OpenURL(url);
    // The message is evaluated only if the check fails, when the list has a first element.
    EXPECT_TRUE(opened.empty()) << opened.front();
    EXPECT_EQ(capture.Count("Refusing"), std::size(refused));
    for (const std::string& url : allowed) sf::os::OpenURL(url);
    // The handler refers to the local list, so it must be removed before the test returns.
    sf::os::SetOpenUrlHandler(nullptr);
    EXPECT_EQ(opened, allowed);
}
