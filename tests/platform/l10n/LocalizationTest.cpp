// Looking terms up, filling placeholders and labels that follow the language.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/engine/Instantiate.h"
#include "platform/engine/Log.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UiComponents.h"
#include "platform/l10n/L10nComponents.h"
#include "platform/l10n/Localization.h"
#include "platform/l10n/Localize.h"
#include "platform/l10n/TextFormat.h"
#include "support/EngineFixture.h"

namespace {

using sf::l10n::Localization;

// Localization is a single shared instance, so it is reset on both sides of each test; otherwise a
// table or language set by one test would reach the next.
class LocalizationTest : public sftest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Localization::Instance().Reset();
        // The gaps are deliberate test data: Menu/Shop has no Chinese and Menu/Odd has only
        // Japanese, which drives the fallbacks. The table goes in after Reset.
        Localization::Instance().UseTable(sf::l10n::TermTable::FromJson(nlohmann::json::parse(R"({
            "Menu/Play":  {"English": "Play", "Japanese": "プレイ", "Chinese": "开始"},
            "Menu/Shop":  {"English": "Shop", "Japanese": "ショップ"},
            "Toast/Coins": {"English": "You got {0} coins!", "Japanese": "{0}コインを獲得しました！"},
            "Menu/Odd":   {"Japanese": "変"}
        })")));
    }
    void TearDown() override {
        // Runs before the engine goes down, the reverse of the order in SetUp.
        Localization::Instance().Reset();
        EngineTest::TearDown();
    }

    // A label with a Localize on it, built in code (the Text first, as templates list it).
    static std::pair<sf::Text*, sf::l10n::Localize*> Label(const std::string& term) {
        sf::GameObject* o = sf::Engine::Get().CreateObject("Label");
        auto* text = o->AddComponent<sf::Text>();
        auto* localize = o->AddComponent<sf::l10n::Localize>();
        // Fills the Text at once: the tests read the label without running a frame.
        localize->SetTerm(term);
        // Both pointers belong to the label object and are dead once it is destroyed.
        return {text, localize};
    }
};

TEST_F(LocalizationTest, GetFallsBackToEnglishThenToTheTermAndLogsEachGapOnce) {
    auto& l = Localization::Instance();
    EXPECT_EQ(l.CurrentLanguage(), "English");
    EXPECT_EQ(l.Get("Menu/Play"), "Play");
    l.SetCurrentLanguage("Japanese");
    EXPECT_EQ(l.Get("Menu/Play"), "プレイ");

    // Capturing starts before the switch to a language the table lacks, so that every message
    // about it is counted.
    sf::log::Capture log;
    l.SetCurrentLanguage("Portuguese");
    // Three lookups of each term against an expected count of one show that a gap is remembered
    // after its first message.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(l.Get("Menu/Shop"), "Shop");
        EXPECT_EQ(l.Get("Menu/Nothing"), "Menu/Nothing");
        EXPECT_EQ(l.Get("Menu/Odd"), "Menu/Odd");  // neither Portuguese nor English
    }
    EXPECT_EQ(log.Count("no Portuguese text for Menu/Shop"), 1u);
    EXPECT_EQ(log.Count("no text for Menu/Nothing"), 1u);
    EXPECT_EQ(log.Count("no text for Menu/Odd"), 1u);
    // A gap in another language is another gap.
    l.SetCurrentLanguage("Chinese");
    EXPECT_EQ(l.Get("Menu/Shop"), "Shop");
    // Menu/Shop was already reported for Portuguese. It is logged again because a gap is
    // remembered per language and term.
    EXPECT_EQ(log.Count("no Chinese text for Menu/Shop"), 1u);

    l.SetCurrentLanguage("ChineseSimplified");  // a device name, not one the table is written in
    // This message comes from setting the language, before any lookup; the lookups then fall back
    // to English.
    EXPECT_TRUE(log.Contains("no ChineseSimplified texts"));
    EXPECT_EQ(l.Get("Menu/Play"), "Play");
}

TEST_F(LocalizationTest, PlaceholdersAreFilledByPosition) {
    // An initializer_list only points at its values. Brace-initializing the array below keeps
    // those values alive as long as cases; filling a Case through a constructor or by assignment
    // would leave the list dangling.
    struct Case { const char* pattern; std::initializer_list<std::string_view> values; const char* expected; };
    // Numbers pick values by position, so with 80 and 20 the pattern "{1} of {0}" gives "20 of
    // 80". A number without a value stays as written, and so do braces that hold no number. In "{
    // {0}}" only the inner {0} is replaced, which leaves "{ x}".
    const Case cases[] = {
        {"您获得 {0}金币！", {"1000"}, "您获得 1000金币！"},
        {"{1} of {0}", {"80", "20"}, "20 of 80"},
        {"{0}{0}", {"ab"}, "abab"},
        {"no value: {1}", {"x"}, "no value: {1}"},
        {"not ours: {a} {} {", {"x"}, "not ours: {a} {} {"},
        {"{ {0}}", {"x"}, "{ x}"},
        {"", {"x"}, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(sf::l10n::Format(c.pattern, c.values), c.expected) << c.pattern;

    Localization::Instance().SetCurrentLanguage("Japanese");
    // The pattern is looked up in the current language first and filled afterwards, so the number
    // lands where the Japanese text wants it.
    EXPECT_EQ(sf::l10n::Get("Toast/Coins", {"1000"}), "1000コインを獲得しました！");
}

TEST_F(LocalizationTest, ALabelFollowsTheLanguageWhileEnabledAndCatchesUpWhenEnabledAgain) {
    auto [play, playLocalize] = Label("Menu/Play");
    auto [shop, shopLocalize] = Label("Menu/Shop");
    EXPECT_EQ(play->text, "Play");

    Localization::Instance().SetCurrentLanguage("Japanese");
    EXPECT_EQ(play->text, "プレイ");
    EXPECT_EQ(shop->text, "ショップ");

    // A disabled label misses the change to Chinese and keeps its Japanese text; enabling it makes
    // it look its term up again.
    shop->gameObject()->SetActive(false);
    Localization::Instance().SetCurrentLanguage("Chinese");
    EXPECT_EQ(play->text, "开始");
    EXPECT_EQ(shop->text, "ショップ");  // hidden: left alone
    shop->gameObject()->SetActive(true);
    EXPECT_EQ(shop->text, "Shop");  // no Chinese text: English

    playLocalize->SetTerm("Menu/Shop");
    EXPECT_EQ(play->text, "Shop");
    sf::Engine::Get().Destroy(play->gameObject());
    // Lets the destruction go through. From here on play and playLocalize must not be touched, so
    // only shop is checked.
    Frames(1);
    Localization::Instance().SetCurrentLanguage("Japanese");  // a destroyed label is forgotten
    EXPECT_EQ(shop->text, "ショップ");
}

TEST_F(LocalizationTest, TemplatesCreateLocalizeByTypeNameWithItsTerm) {
    // Both registrations must come before InstantiateNode, which finds "Text" and "Localize" by
    // these type names.
    sf::RegisterUiComponents();
    sf::l10n::RegisterL10nComponents();
    Localization::Instance().SetCurrentLanguage("Japanese");
    sf::GameObject* o = sf::InstantiateNode(nlohmann::json::parse(R"({
        "name": "Button_Play",
        "children": [{"name": "Text", "components": [
            {"type": "Text", "text": "stale", "fontSize": 30},
            {"type": "Localize", "term": "Menu/Play"}]}]
    })"));
    ASSERT_NE(o, nullptr);
    sf::Transform* label = o->transform().Find("Text");
    ASSERT_NE(label, nullptr);
    // The template's own "stale" text is overwritten by the term while the object is being
    // created.
    EXPECT_EQ(label->gameObject()->GetComponent<sf::Text>()->text, "プレイ");
    Localization::Instance().SetCurrentLanguage("English");
    EXPECT_EQ(label->gameObject()->GetComponent<sf::Text>()->text, "Play");
}

}  // namespace
