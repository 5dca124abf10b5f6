// Every label the lobby and the level grid show, in each of the five languages: none is empty,
// each is in the player's language, and the game's font has every character of it.
#include <functional>

#include "game/menus/MenuFlow.h"
#include "platform/engine/Os.h"
#include "platform/engine/render/FontCache.h"
#include "platform/engine/ui/Text.h"
#include "platform/l10n/Localization.h"

namespace {

struct LanguageCase {
    const char* device;   // the device language's name
    const char* play;     // what the play button says
};
// Printed by name: gtest would otherwise dump the bytes, padding and all.
void PrintTo(const LanguageCase& c, std::ostream* os) { *os << c.device; }


class ScreenTextsTest : public menutest::MenuFlow, public ::testing::WithParamInterface<LanguageCase> {
protected:
    void TearDown() override {
        sf::os::SetLanguageOverride("English");
        sf::l10n::Localization::Instance().SetCurrentLanguage(sf::l10n::kEnglish);
        MenuFlow::TearDown();
    }
    // The visible texts under the menu's layers, by object path.
    static std::vector<std::pair<std::string, std::string>> VisibleTexts() {
        std::vector<std::pair<std::string, std::string>> texts;
        std::function<void(sf::Transform*, const std::string&)> walk = [&](sf::Transform* t, const std::string& path) {
            sf::GameObject* o = t->gameObject();
            if (!o->ActiveInHierarchy()) return;
            const std::string here = path + "/" + o->Name();
            if (auto* text = o->GetComponent<sf::Text>(); text && text->Enabled()) texts.emplace_back(here, text->text);
            for (sf::Transform* child : t->Children()) walk(child, here);
        };
        walk(&sf::Find("UIRoot")->transform(), "");
        return texts;
    }
    void CheckTexts(const char* screen) {
        const auto texts = VisibleTexts();
        EXPECT_GT(texts.size(), 10u) << screen;
        for (const auto& [path, text] : texts) {
            EXPECT_FALSE(text.empty()) << screen << ": " << path << " is empty";
            EXPECT_EQ(fonts.MissingCharacters(text), std::u32string()) << screen << ": " << path << " \"" << text << "\"";
        }
    }

    sf::FontCache fonts;
};

TEST_P(ScreenTextsTest, LobbyAndLevelGridSpeakThePlayersLanguageInGlyphsTheFontHas) {
    ArchiveData::GetInstance().SetSelfName("Tester");
    // The run-wide object chooses the language from the device's as the game starts.
    ASSERT_TRUE(sf::os::SetLanguageOverride(GetParam().device));
    OpenMenu();
    CheckTexts("lobby");
    sf::GameObject* play = sf::UiDriver::FindObject("Button_Play/Text");
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->GetComponent<sf::Text>()->text, GetParam().play);
    Press("Button_Map", 20);
    CheckTexts("level grid");
    Press("Button_Setting", 10);
    CheckTexts("settings");
}

INSTANTIATE_TEST_SUITE_P(Languages, ScreenTextsTest,
                         ::testing::Values(LanguageCase{"English", "Play"}, LanguageCase{"ChineseSimplified", "开始"},
                                           LanguageCase{"ChineseTraditional", "開始"}, LanguageCase{"Japanese", "プレイ"},
                                           LanguageCase{"Portuguese", "Jogar"}),
                         [](const auto& info) { return std::string(info.param.device); });

}  // namespace
