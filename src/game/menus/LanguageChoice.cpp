/*
 * Maps the device's language name to the game's language and the localization name through a fixed
 * table, read from the top.
 */
#include "game/menus/LanguageChoice.h"

#include "platform/l10n/Localization.h"

namespace {

// Each row sets both languages together, so code-built and scene texts cannot drift apart.
struct LanguageRow {
    const char* deviceLanguage;
    GameLanguage gameLanguage;
    const char* localizationLanguage;
};

// First match wins. A device that names no script ("Chinese") reads simplified characters.
constexpr LanguageRow kLanguageRows[] = {
    {"Chinese", GameLanguage::ChineseSimplified, sf::l10n::kChinese},
    {"ChineseSimplified", GameLanguage::ChineseSimplified, sf::l10n::kChinese},
    {"ChineseTraditional", GameLanguage::ChineseTraditional, sf::l10n::kChineseTraditional},
    {"Japanese", GameLanguage::Japanese, sf::l10n::kJapanese},
    {"Portuguese", GameLanguage::Portuguese, sf::l10n::kPortuguese},
};

}  // namespace

LanguageChoice ChooseLanguage(std::string_view deviceLanguage) {
    // Names must match whole and in the same case: "japanese" would fall through to English.
    for (const LanguageRow& row : kLanguageRows)
        if (deviceLanguage == row.deviceLanguage) return {row.gameLanguage, row.localizationLanguage};
    return {GameLanguage::English, sf::l10n::kEnglish};
}
