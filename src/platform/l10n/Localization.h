#pragma once
// The localization of scene texts: the language set at launch and the term table from content/.
// Get(term) answers the text in the current language, else the English text, else the term
// itself (each gap logged once). Localize components on labels follow the current language.
// Main thread only.
#include <array>
#include <initializer_list>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/l10n/TermTable.h"

namespace sf::l10n {

inline constexpr const char* kTermsResource = "Localization/Terms";

// The language names the game sets; every term has a text in each.
inline constexpr const char* kEnglish = "English";
inline constexpr const char* kChinese = "Chinese";  // simplified characters
inline constexpr const char* kChineseTraditional = "ChineseTraditional";
inline constexpr const char* kJapanese = "Japanese";
inline constexpr const char* kPortuguese = "Portuguese";
inline constexpr std::array<const char*, 5> kLanguages{kEnglish, kChinese, kChineseTraditional, kJapanese, kPortuguese};

class Localize;

class Localization {
public:
    static Localization& Instance();

    const std::string& CurrentLanguage() const { return language_; }
    // Sets the language and re-labels every enabled Localize when it changed.
    void SetCurrentLanguage(const std::string& language);

    std::string Get(std::string_view term);
    // The text with its "{0}" ... placeholders filled.
    std::string Get(std::string_view term, std::initializer_list<std::string_view> values);

    // The shipped table (loaded from kTermsResource on first use), or the one given to UseTable.
    const TermTable& Table();
    void UseTable(TermTable table);
    // Back to English and the shipped table, nothing logged yet (a new run).
    void Reset();

    // Localize components register while enabled.
    void Watch(Localize* label);
    void Unwatch(Localize* label);

private:
    void LogOnce(std::string_view term, const std::string& message);

    std::string language_ = kEnglish;
    TermTable table_;
    bool loaded_ = false;
    std::set<std::pair<std::string, std::string>> logged_;  // (term, language) gaps already reported
    std::vector<Ref<Localize>> labels_;
};

// Shortcuts onto the one Localization.
inline std::string Get(std::string_view term) { return Localization::Instance().Get(term); }
inline std::string Get(std::string_view term, std::initializer_list<std::string_view> values) {
    return Localization::Instance().Get(term, values);
}

}  // namespace sf::l10n
