// The title data the game ships with reaches the embedded server's store at the first start,
// and what an operator set since is kept at the next.
#include <gtest/gtest.h>

#include "Store.h"
#include "app/TitleDataSeed.h"
#include "platform/adbridge/BridgeNames.h"
#include "support/EngineFixture.h"

namespace {

TEST(TitleDataSeed, TheShippedKeysFillOnlyWhatTheStoreLacks) {
    sftest::TempDir dir;
    const std::string db = dir.file("store.db");
    EXPECT_EQ(sfapp::SeedTitleData(db), 6);
    {
        const auto store = sfserver::OpenStore(db);
        const auto data = store->TitleData({"HighlyPromotionMessages", sf::adbridge::kInterstitialPercentageTitleKey});
        ASSERT_EQ(data.size(), 2u);
        EXPECT_NE(data.at("HighlyPromotionMessages").find("\"ShowInterval\":3"), std::string::npos);
        EXPECT_EQ(data.at(sf::adbridge::kInterstitialPercentageTitleKey), "0.5");
        store->SetTitleData(sf::adbridge::kInterstitialPercentageTitleKey, "0.9");  // the operator's change
    }
    EXPECT_EQ(sfapp::SeedTitleData(db), 0);
    EXPECT_EQ(sfserver::OpenStore(db)->TitleData({sf::adbridge::kInterstitialPercentageTitleKey}).at(sf::adbridge::kInterstitialPercentageTitleKey), "0.9");
}

}  // namespace
