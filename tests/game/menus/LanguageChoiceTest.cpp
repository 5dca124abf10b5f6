/*
 * Runs a table of device language names through ChooseLanguage and checks both results, the game's
 * own language and the name handed to localization.
 */
#include <gtest/gtest.h>

#include "game/menus/LanguageChoice.h"

namespace {

TEST(LanguageChoice, DeviceLanguagesMapToTheGameLanguageAndTheLocalizationLanguage) {
    struct Case { const char* device; GameLanguage game; const char* localization; };
    // The two results can differ in detail: "ChineseSimplified" gives the localization name
    // "Chinese", while "ChineseTraditional" keeps its own. Names without an entry of their own,
    // the empty one included, fall back to English.
    const Case cases[] = {
        {"Chinese", GameLanguage::ChineseSimplified, "Chinese"},
        {"ChineseSimplified", GameLanguage::ChineseSimplified, "Chinese"},
        {"ChineseTraditional", GameLanguage::ChineseTraditional, "ChineseTraditional"},
        {"Japanese", GameLanguage::Japanese, "Japanese"},
        {"Portuguese", GameLanguage::Portuguese, "Portuguese"},
        {"English", GameLanguage::English, "English"},
        {"Korean", GameLanguage::English, "English"},
        {"German", GameLanguage::English, "English"},
        {"japanese", GameLanguage::English, "English"},  // device names are exact
        {"", GameLanguage::English, "English"},
    };
    for (const auto& c : cases) {
        const LanguageChoice choice = ChooseLanguage(c.device);
        EXPECT_EQ(choice.gameLanguage, c.game) << c.device;
        EXPECT_EQ(choice.localizationLanguage, c.localization) << c.device;
    }
}

}  // namespace
