// The desktop's social-games service: scores only from a signed-in user, the best one kept per
// board in the data folder, boards read best first from a rank.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "platform/engine/Os.h"
#include "platform/social/SocialGames.h"
#include "support/EngineFixture.h"

namespace {
using namespace sf::social;

class SocialGamesTest : public ::testing::Test {
protected:
    sftest::TempDir dir;
    void SetUp() override {
        sf::os::SetDataFolder(dir.path());
        SignOut();
    }
    void TearDown() override { SignOut(); }
};

TEST_F(SocialGamesTest, ASignedOutUserReportsNothing) {
    bool answered = false, ok = true;
    ReportScore("kills", 10, [&](bool done) { answered = true; ok = done; });
    EXPECT_TRUE(answered);
    EXPECT_FALSE(ok);
    std::optional<Score> mine = Score{};
    LoadMyScore("kills", [&](std::optional<Score> s) { mine = s; });
    EXPECT_FALSE(mine);
}

TEST_F(SocialGamesTest, TheBestScoreIsKeptAndBoardsReadBestFirst) {
    Authenticate(nullptr);
    ASSERT_TRUE(IsAuthenticated());
    ReportScore("kills", 40, nullptr);
    ReportScore("kills", 25, nullptr);  // lower: the best stays
    std::optional<Score> mine;
    LoadMyScore("kills", [&](std::optional<Score> s) { mine = s; });
    ASSERT_TRUE(mine);
    EXPECT_EQ(mine->value, 40);
    EXPECT_EQ(mine->rank, 1);

    // Another user's score in the same file, as another account on the machine would leave it.
    std::ofstream(dir.file("social-scores.json")) << R"({"kills":{"someone":90,")" << LocalUserName() << R"(":40}})";
    std::vector<Score> top;
    LoadScores("kills", 1, 10, TimeScope::AllTime, UserScope::Global, [&](std::vector<Score> s) { top = s; });
    ASSERT_EQ(top.size(), 2u);
    EXPECT_EQ(top[0].userName, "someone");
    EXPECT_EQ(top[1].rank, 2);
    LoadScores("kills", 2, 10, TimeScope::AllTime, UserScope::Global, [&](std::vector<Score> s) { top = s; });
    ASSERT_EQ(top.size(), 1u);
    EXPECT_EQ(top[0].userName, LocalUserName());
}

TEST_F(SocialGamesTest, AScoresFileThatDoesNotReadIsAnEmptyRecord) {
    Authenticate(nullptr);
    std::ofstream(dir.file("social-scores.json")) << "{not json";
    std::vector<Score> top{Score{}};
    LoadScores("kills", 1, 10, TimeScope::AllTime, UserScope::Global, [&](std::vector<Score> s) { top = s; });
    EXPECT_TRUE(top.empty());
    bool ok = false;
    ReportScore("kills", 5, [&](bool done) { ok = done; });
    EXPECT_TRUE(ok);
}

}  // namespace
