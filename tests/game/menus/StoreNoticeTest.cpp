// The player is told, once, when the menu first opens, how the settings store was found: a
// damaged file put aside and read back, one that could not be read, or nothing when it was fine.
#include <fstream>
#include <functional>
#include <set>

#include "game/foundation/GameUtility.h"
#include "game/hud/Tips.h"
#include "game/hud/UITipsController.h"
#include "game/menus/MenuFlow.h"
#include "game/menus/StoreNotice.h"
#include "platform/engine/ui/Text.h"
#include "platform/l10n/Localization.h"

namespace {

class StoreNoticeTest : public menutest::MenuFlow {
protected:
    void SetUp() override {
        MenuFlow::SetUp();
        Tips::utcNow = [this] { return now; };  // the tips stay while the test looks
        StoreNotice::Reset();
    }
    void TearDown() override {
        Tips::utcNow = previousClock_;
        MenuFlow::TearDown();
    }
    // The store file as the last run left it, then this run opens it.
    void ReopenWith(const std::string& bytes) {
        sf::Prefs::Close();
        std::ofstream(dataDir.file(sf::SettingsStore::kFileName), std::ios::binary | std::ios::trunc) << bytes;
        sf::Prefs::Open(dataDir.path());
    }
    static std::vector<std::string> TipsShown() {
        std::vector<std::string> out;
        for (Tips* tip : sf::Engine::Get().FindObjectsOfType<Tips>())
            if (auto* text = GameUtility::FindDeepChild<sf::Text>(tip->transform(), Tips::kContentName))
                out.push_back(text->text);
        return out;
    }

    std::int64_t now = 1000;

private:
    std::function<std::int64_t()> previousClock_ = Tips::utcNow;
};

TEST_F(StoreNoticeTest, AStoreThatCouldNotBeReadIsToldOnceWhenTheMenuFirstOpens) {
    ReopenWith("this is not a settings store, it is a note the player's cat typed");
    OpenMenu();
    EXPECT_EQ(TipsShown(), std::vector<std::string>{sf::l10n::Get(StoreNotice::kStartedAfreshTerm)});
    // Drawn: the menu has a toast anchor on its own canvas (without one a toast sits outside
    // every canvas and is never seen).
    Tips* tip = sf::Engine::Get().FindObjectOfType<Tips>();
    ASSERT_TRUE(tip && UITipsController::GetInstance());
    EXPECT_EQ(tip->transform()->Parent(), UITipsController::GetInstance()->transform());
    now += 10;  // the first tip has gone
    sf::SceneManager::LoadScene("Start");  // back from a level: not again
    Frames(40);
    EXPECT_TRUE(TipsShown().empty());
}

TEST_F(StoreNoticeTest, AStoreThatOpenedNormallyIsNotMentioned) {
    OpenMenu();
    EXPECT_TRUE(TipsShown().empty());
}

TEST_F(StoreNoticeTest, EveryOpeningButTheNormalOneHasItsOwnShippedText) {
    const sf::StoreOpening told[] = {sf::StoreOpening::Recovered, sf::StoreOpening::PartlyRecovered,
                                     sf::StoreOpening::StartedAfresh, sf::StoreOpening::ReadOnly,
                                     sf::StoreOpening::NotKept};
    std::set<std::string> texts;
    for (const sf::StoreOpening opening : told) {
        const auto term = StoreNotice::TermFor(opening);
        ASSERT_TRUE(term);
        EXPECT_NE(sf::l10n::Get(*term), *term) << *term << " is not in the term table";
        texts.insert(sf::l10n::Get(*term));
    }
    EXPECT_EQ(texts.size(), std::size(told));
    EXPECT_FALSE(StoreNotice::TermFor(sf::StoreOpening::Normal));
}

}  // namespace
