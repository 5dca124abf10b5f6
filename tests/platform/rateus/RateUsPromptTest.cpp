// The rate-us dialogue: its texts in the player's language, and what its buttons hand back.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "platform/l10n/Localization.h"
#include "platform/rateus/RateUsPrompt.h"
#include "support/EngineFixture.h"

namespace {

using sf::rateus::RateUsOptions;
using sf::rateus::RateUsPrompt;

class RateUsPromptTest : public sftest::EngineTest {
protected:
    // The localization is one shared instance, so it is reset both before and after each test;
    // otherwise the language one test picks would carry over to the next.
    void SetUp() override {
        EngineTest::SetUp();
        sf::l10n::Localization::Instance().Reset();
    }
    void TearDown() override {
        sf::l10n::Localization::Instance().Reset();
        EngineTest::TearDown();
    }

    // Looks a part up below the panel of the open prompt, so a prompt must be showing. Gives null
    // when nothing lies at that path.
    static sf::GameObject* Part(const std::string& path) {
        sf::Transform* t = RateUsPrompt::Current()->transform()->Find("Shade/Panel/" + path);
        return t ? t->gameObject() : nullptr;
    }
    // A missing object or label gives a text naming the path, so a comparison fails with a
    // readable message instead of a null access.
    static std::string TextOf(const std::string& path) {
        sf::GameObject* o = Part(path);
        return o && o->GetComponent<sf::Text>() ? o->GetComponent<sf::Text>()->text : "<no label " + path + ">";
    }
    static void Press(const std::string& name) { Part(name)->GetComponent<sf::Button>()->Press(); }
};

TEST_F(RateUsPromptTest, WithoutTextsFromTheCallerItSpeaksThePlayersLanguage) {
    sf::l10n::Localization::Instance().SetCurrentLanguage(sf::l10n::kJapanese);
    RateUsPrompt::Show({});
    const std::string title = TextOf(sf::rateus::kTitleName);
    EXPECT_EQ(title, sf::l10n::Get(sf::rateus::kTitleTerm));
    EXPECT_EQ(TextOf(std::string(sf::rateus::kRateButtonName) + "/Text"), sf::l10n::Get(sf::rateus::kRateTerm));
    EXPECT_EQ(TextOf(std::string(sf::rateus::kLaterButtonName) + "/Text"), sf::l10n::Get(sf::rateus::kLaterTerm));
    sf::l10n::Localization::Instance().SetCurrentLanguage(sf::l10n::kEnglish);
    // The prompt is still the one opened in Japanese: switching the language must change the texts
    // already on screen.
    EXPECT_NE(TextOf(sf::rateus::kTitleName), title);
    EXPECT_EQ(TextOf(sf::rateus::kTitleName), "Enjoying the game? Rate us!");
    RateUsPrompt::Current()->Later();
    Frames(1);

    RateUsOptions own;
    own.title = "Like it?";
    own.rateCaption = "Yes";
    RateUsPrompt::Show(std::move(own));
    EXPECT_EQ(TextOf(sf::rateus::kTitleName), "Like it?");
    EXPECT_EQ(TextOf(std::string(sf::rateus::kRateButtonName) + "/Text"), "Yes");
    // No caption was given for this button, so it falls back to the localized text while the
    // caller's own texts stand beside it.
    EXPECT_EQ(TextOf(std::string(sf::rateus::kLaterButtonName) + "/Text"), "Later");
}

TEST_F(RateUsPromptTest, TheStarsPressedGoToTheRatingAndEitherButtonClosesThePrompt) {
    // An empty optional tells "never called" apart from any number of stars.
    std::optional<int> rated;
    int later = 0;
    RateUsOptions options;
    options.onRate = [&](int stars) { rated = stars; };
    options.onLater = [&] { ++later; };
    RateUsPrompt* prompt = RateUsPrompt::Show(options);
    EXPECT_EQ(RateUsPrompt::Show(options), prompt) << "one prompt at a time";
    EXPECT_EQ(prompt->Stars(), 5);
    // The prompt starts at five stars; pressing the star numbered 2 lowers the rating but reports
    // nothing until the rate button is pressed.
    Press(std::string(sf::rateus::kStarButtonPrefix) + "2");
    EXPECT_EQ(prompt->Stars(), 2);
    Press(sf::rateus::kRateButtonName);
    EXPECT_EQ(rated, 2);
    EXPECT_EQ(RateUsPrompt::Current(), nullptr);
    Frames(1);

    RateUsPrompt::Show(options);
    Press(sf::rateus::kLaterButtonName);
    EXPECT_EQ(later, 1);
    // The 2 is left over from the first prompt, so closing with the later button did not overwrite
    // it.
    EXPECT_EQ(rated, 2);
    EXPECT_EQ(RateUsPrompt::Current(), nullptr);
}

}  // namespace
