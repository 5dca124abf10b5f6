// The term table the game ships: every term in all five languages, every character in the game's
// font, the same placeholders in every language, and every term a template names in the table.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/Resources.h"
#include "platform/engine/render/FontCache.h"
#include "platform/l10n/Localization.h"
#include "platform/l10n/TermTable.h"

namespace {

using sf::l10n::TermTable;

// Loaded on the first call and then shared by the tests in this file, which only read it.
const TermTable& Shipped() {
    static const TermTable table = TermTable::FromResource(sf::l10n::kTermsResource);
    return table;
}

// Turns characters into code points for the failure message, since those the font lacks may not be
// readable there. U+E000 becomes " U+E000", and no characters give an empty string, which is what
// the font test expects.
std::string CodePoints(const std::u32string& characters) {
    std::string out;
    // Room to spare: " U+", at most eight hex digits and the closing zero need 12 bytes.
    char buffer[16];
    for (char32_t c : characters) {
        std::snprintf(buffer, sizeof buffer, " U+%04X", static_cast<unsigned>(c));
        out += buffer;
    }
    return out;
}

// A multiset ignores order but keeps repeats. "{1} of {0}" matches a translation that puts {0}
// first, while "{0}{0}" does not match a single "{0}".
std::multiset<std::string> Placeholders(const std::string& text) {
    static const std::regex placeholder(R"(\{[0-9]+\})");
    std::multiset<std::string> out;
    // The iterator refers to both text and the regex, so neither may be a temporary; a
    // default-made iterator marks the end.
    for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator(); ++it)
        out.insert(it->str());
    return out;
}

TEST(ShippedTerms, EveryTermHasAFilledTextInEveryLanguageWithTheSamePlaceholders) {
    // With an empty table the loop below would check nothing and the test would pass.
    ASSERT_FALSE(Shipped().Empty());
    for (const auto& [term, texts] : Shipped().All()) {
        const std::string* english = Shipped().Find(term, sf::l10n::kEnglish);
        // Stops the test, because the English text is dereferenced below as the reference for the
        // placeholders.
        ASSERT_NE(english, nullptr) << term << " has no English text";
        for (const char* language : sf::l10n::kLanguages) {
            const std::string* text = Shipped().Find(term, language);
            // Recorded without stopping, so that one run lists every missing translation.
            if (!text) {
                ADD_FAILURE() << term << " has no " << language << " text";
                continue;
            }
            EXPECT_FALSE(text->empty()) << term << " has an empty " << language << " text";
            EXPECT_EQ(Placeholders(*text), Placeholders(*english)) << term << " in " << language << ": " << *text;
        }
        // The loop above has looked for each known language, so a higher count means a text under
        // some other language name.
        EXPECT_EQ(texts.size(), sf::l10n::kLanguages.size()) << term << " has texts in a language the game never sets";
    }
}

TEST(ShippedTerms, TheGamesFontHasEveryCharacterOfEveryText) {
    sf::FontCache fonts;
    ASSERT_TRUE(fonts.Ok());
    // Checks a plain letter first: if the face did not open, the results below would say nothing
    // about the texts.
    ASSERT_TRUE(fonts.Provides(U'A')) << "the font did not open";
    for (const auto& [term, texts] : Shipped().All())
        for (const auto& [language, text] : texts)
            EXPECT_EQ(CodePoints(fonts.MissingCharacters(text)), "") << term << " in " << language << ": " << text;
}

TEST(ShippedTerms, TheFontCheckNamesACharacterTheFaceLacks) {
    sf::FontCache fonts;
    ASSERT_TRUE(fonts.Ok());
    // U+E000 is private use: no face draws it.
    EXPECT_EQ(fonts.MissingCharacters("地圖\xEE\x80\x80 ok \xEE\x80\x80"), std::u32string(1, U'\uE000'));
    EXPECT_TRUE(fonts.Provides(U'圖'));
    // A line break needs no glyph, so it counts as provided; otherwise every text of several lines
    // would be reported.
    EXPECT_TRUE(fonts.Provides(U'\n'));
    EXPECT_FALSE(fonts.Provides(U'\uE000'));
}

// Walks the whole tree depth first and appends to terms, since components can sit under children
// at any depth. A term used twice is listed twice.
void CollectTerms(const nlohmann::json& node, std::vector<std::string>& terms) {
    if (node.is_object()) {
        // Being an object is checked first because value() throws on other kinds of node. A
        // Localize without a string term is passed over.
        if (node.value("type", std::string()) == "Localize" && node.contains("term") && node["term"].is_string())
            terms.push_back(node["term"].get<std::string>());
        for (const auto& [key, child] : node.items()) CollectTerms(child, terms);
    } else if (node.is_array()) {
        for (const auto& child : node) CollectTerms(child, terms);
    }
}

// Every "Localize" component in a template under content/ names a term of the table.
TEST(ShippedTerms, EveryTermATemplateNamesIsInTheTable) {
    namespace fs = std::filesystem;
    for (const std::string& dir : sf::Resources::ContentDirs()) {
        // Iterating over a folder that does not exist would throw, so it is skipped.
        if (!fs::is_directory(dir)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(dir)) {
            if (entry.path().extension() != ".json") continue;
            std::ifstream in(entry.path());
            // With exceptions turned off, bad JSON gives a discarded value, and the next line can
            // then name the broken file.
            const auto json = nlohmann::json::parse(in, nullptr, false);
            ASSERT_FALSE(json.is_discarded()) << entry.path();
            std::vector<std::string> terms;
            CollectTerms(json, terms);
            for (const std::string& term : terms) EXPECT_TRUE(Shipped().Has(term)) << entry.path() << " names " << term;
        }
    }
}

}  // namespace
