#include <gtest/gtest.h>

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
