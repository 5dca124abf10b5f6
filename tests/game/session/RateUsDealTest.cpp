// What a rating in the level's rate-us prompt does: a good one opens the store page through the
// system and is remembered; a poor one is only remembered for this run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/foundation/ArchiveData.h"
#include "game/foundation/GameConfig.h"
#include "game/session/RateUsDeal.h"
#include "platform/engine/Os.h"
#include "platform/rateus/RateUsPrompt.h"
#include "game/session/LevelFixture.h"

namespace {

class RateUsDealTest : public leveltest::LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        sf::os::SetOpenUrlHandler([this](const std::string& url) { opened.push_back(url); });
    }
    void TearDown() override {
        sf::os::SetOpenUrlHandler(nullptr);
        LevelTest::TearDown();
    }
    void RateWith(int stars) {
        session::OpenRateUsPrompt();
        ASSERT_NE(sf::rateus::RateUsPrompt::Current(), nullptr);
        sf::rateus::RateUsPrompt::Current()->SetStars(stars);
        sf::rateus::RateUsPrompt::Current()->Rate();
        Frames(1);
    }
    std::vector<std::string> opened;
};

TEST_F(RateUsDealTest, FromFourStarsTheStorePageOpensAndThePlayerIsNotAskedAgain) {
    LoadingOnces* once = MakeLoadingOnces();
    RateWith(session::kStoreRatingStars - 1);
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(once->isRatedUsBad);
    EXPECT_FALSE(ArchiveData::GetInstance().GetIsRateUsFiveStars());

    once->isRatedUsBad = false;
    RateWith(session::kStoreRatingStars);
    EXPECT_EQ(opened, std::vector<std::string>{std::string(GameConfig::RateGameAndroidUrl)});
    EXPECT_TRUE(ArchiveData::GetInstance().GetIsRateUsFiveStars());
    EXPECT_FALSE(once->isRatedUsBad);
}

}  // namespace
