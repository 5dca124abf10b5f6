// Glyphs of the game's languages and how labels break into lines (no display needed).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/render/FontCache.h"
#include "platform/engine/render/TextLayout.h"
#include "platform/engine/render/Utf8Reader.h"

namespace {

// `language` ends up in the generated test's name, so it must be unique and made of ASCII letters
// and digits.
struct Sample {
    const char* language;
    const char* text;
};

class LanguageGlyphs : public ::testing::TestWithParam<Sample> {
protected:
    // One cache serves the whole suite: gtest calls this once before its first test, not once per
    // sample.
    static void SetUpTestSuite() { fonts = new sf::FontCache(); }
    static void TearDownTestSuite() { delete fonts; }
    static sf::FontCache* fonts;
};
sf::FontCache* LanguageGlyphs::fonts = nullptr;

// Every character of the sample is in the face and draws lit pixels (no empty boxes, no blanks).
TEST_P(LanguageGlyphs, EveryCharacterDrawsInk) {
    ASSERT_TRUE(fonts->Ok());
    const std::string text = GetParam().text;
    constexpr int kPixels = 32;
    int characters = 0;
    // No increment here: Next moves `i` past the bytes of the character it decodes.
    for (size_t i = 0; i < text.size();) {
        const char32_t c = sf::utf8::Next(text, i);
        sf::GlyphBitmap glyph;
        ASSERT_TRUE(fonts->Rasterize(c, kPixels, glyph));
        EXPECT_TRUE(glyph.provided) << "U+" << std::hex << static_cast<unsigned>(c);
        // A space must be in the face but has no ink, so it skips the ink checks and the count.
        if (c == ' ') continue;
        int lit = 0;
        for (std::uint8_t a : glyph.alpha) lit += a > 128 ? 1 : 0;
        EXPECT_GT(lit, 10) << "U+" << std::hex << static_cast<unsigned>(c) << " draws no ink";
        EXPECT_GT(glyph.advance, 0.0f);
        ++characters;
    }
    EXPECT_GT(characters, 3);
    // A floor of 9.6 pixels (32 * 0.3) per counted character; the 12 Japanese ones must span more
    // than 115.2.
    EXPECT_GT(fonts->LineWidth(text, kPixels), static_cast<float>(characters) * kPixels * 0.3f);
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageGlyphs,
                         ::testing::Values(Sample{"Chinese", "敌人剩余 第一关 金币翻倍"}, Sample{"Japanese", "ようこそ、兵士！リロード"},
                                           Sample{"Portuguese", "Olá, soldado! Munição ações"}),
                         [](const auto& info) { return std::string(info.param.language); });

TEST(TextLayout, BreaksAtSpacesBetweenWideCharactersAndAtLineFeeds) {
    sf::FontCache fonts;
    ASSERT_TRUE(fonts.Ok());
    constexpr int kPixels = 20;
    std::vector<std::string_view> lines;

    const std::string sentence = "Toque no botão para recarregar a arma";
    // The spare pixel lets the three words fit; the space after them is not measured, yet stays on
    // the first line, hence the extra space advance allowed below.
    const float width = fonts.LineWidth("Toque no botão para", kPixels) + 1.0f;
    sf::TextLayout::BreakLines(fonts, sentence, kPixels, width, lines);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Toque no botão para ");
    for (auto l : lines) EXPECT_LE(fonts.LineWidth(l, kPixels), width + fonts.Advance(' ', kPixels));
    for (size_t i = 1; i < lines.size(); ++i) EXPECT_NE(lines[i].front(), ' ') << "no line starts with a space";

    // Chinese has no spaces: the line breaks between characters, none is lost.
    const std::string chinese = "金币不足请观看视频获得奖励";
    // The limit is 110 pixels: at about 20 pixels a character five fit, so 13 characters break as
    // 5, 5 and 3.
    sf::TextLayout::BreakLines(fonts, chinese, kPixels, kPixels * 5.5f, lines);
    EXPECT_EQ(lines.size(), 3u);
    std::string joined;
    for (auto l : lines) joined += l;
    EXPECT_EQ(joined, chinese);

    // With width 0 only line feeds break the text, and two in a row leave an empty line between
    // them.
    sf::TextLayout::BreakLines(fonts, "HP\n\n100", kPixels, 0, lines);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "100");
}

}  // namespace
