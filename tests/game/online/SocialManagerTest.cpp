// The game's wrapper over the social-games service: it signs the user in when it starts (unless
// told not to), stays one object, and hands scores to the right board with the right value.
#include <gtest/gtest.h>

#include <filesystem>

#include "game/online/SocialManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Os.h"
#include "platform/social/SocialGames.h"
#include "support/EngineFixture.h"

namespace {
using sf::social::Score;

// Tests SocialManager from sign-in through reported scores to the queries that read them back. The
// sign-in state belongs to sf::social and not to the engine, so the fixture signs out at both ends
// and a test that resets the engine for a fresh sign-in signs out as well. A manager comes from
// Instance or is added to an object by hand, and a frame must pass before its automatic sign-in
// has happened. Results are read right after each call, which relies on the callbacks running
// before the call returns.
class SocialManagerTest : public sftest::EngineTest {
protected:
    sftest::TempDir dir;
    void SetUp() override {
        EngineTest::SetUp();
        sf::os::SetDataFolder(dir.path());
        sf::social::SignOut();
    }
    void TearDown() override {
        sf::social::SignOut();
        EngineTest::TearDown();
    }
    // Empty means either that the board holds no score for the user or that the callback never
    // ran, as happens when nobody is signed in.
    std::optional<Score> MyScore(SocialManager& manager, const std::string& board) {
        std::optional<Score> mine;
        manager.GetMyScore(board, [&](std::optional<Score> s) { mine = s; });
        return mine;
    }
};

TEST_F(SocialManagerTest, StartingSignsTheUserInUnlessToldNotTo) {
    SocialManager& manager = SocialManager::Instance();
    EXPECT_EQ(manager.gameObject()->Name(), SocialManager::kObjectName);
    EXPECT_FALSE(manager.ISAuthenticated());
    Frames(1);
    EXPECT_TRUE(manager.isLogined);
    EXPECT_TRUE(manager.ISAuthenticated());

    // The first manager has to go before the next is added, since a second copy beside it would
    // remove itself.
    sf::Engine::Reset();
    sf::social::SignOut();
    sf::GameObject* object = sf::CreateObject("QuietSocial");
    SocialManager* quiet = object->AddComponent<SocialManager>();
    // Must be set before the first frame, which is when the automatic sign-in would take place.
    quiet->autoLogin = false;
    Frames(1);
    EXPECT_FALSE(quiet->isLogined);
    EXPECT_FALSE(quiet->ISAuthenticated());
    bool asked = false;
    quiet->GetMyScore("kills", [&](std::optional<Score>) { asked = true; });
    quiet->GetTopByByLeaderboardID("kills", 1, [&](std::vector<Score>) { asked = true; }, sf::social::TimeScope::AllTime,
                                   sf::social::UserScope::Global);
    EXPECT_FALSE(asked) << "the queries wait for a signed-in user";
    // Starts as true so that false proves the callback ran: a report without a user is answered
    // with a failure, while the queries above drop their callback.
    bool reported = true;
    quiet->ReportScore(5, "kills", [&](bool ok) { reported = ok; });
    EXPECT_FALSE(reported);

    bool signedIn = false;
    quiet->Authenticate([&](bool ok) { signedIn = ok; });
    EXPECT_TRUE(signedIn);
    EXPECT_TRUE(quiet->isLogined);
}

TEST_F(SocialManagerTest, ASecondCopyRemovesItselfAndTheFirstStays) {
    SocialManager& first = SocialManager::Instance();
    sf::GameObject* copy = sf::CreateObject("SocialManagerCopy");
    copy->AddComponent<SocialManager>();
    Frames(2);
    EXPECT_EQ(SocialManager::instance.Get(), &first);
    // The copy's whole object is gone, not just its component.
    EXPECT_EQ(sf::Engine::Get().Find("SocialManagerCopy"), nullptr);
    EXPECT_EQ(&SocialManager::Instance(), &first);
}

// Each board keeps the user's best score, in the data folder, read back by the next run.
TEST_F(SocialManagerTest, ScoresGoToTheirOwnBoardAndTheBestIsKept) {
    SocialManager& manager = SocialManager::Instance();
    Frames(1);
    if (!manager.IsNetworkOk()) GTEST_SKIP() << "reports need a network interface besides loopback";
    std::vector<bool> answers;
    const auto keep = [&](bool ok) { answers.push_back(ok); };
    manager.ReportScore(40, "kills", keep);
    manager.ReportScore(12, "headshots", keep);
    manager.ReportScore(25, "kills", keep);  // lower: the best stays
    // The lower score of 25 is answered with true as well: the answer says that the report was
    // taken, not that it is a new best.
    EXPECT_EQ(answers, (std::vector<bool>{true, true, true}));
    EXPECT_TRUE(std::filesystem::exists(dir.file("social-scores.json")));

    // The new manager has been told no scores, so the 40 and 12 below can only come from what was
    // stored.
    sf::Engine::Reset();
    SocialManager& next = SocialManager::Instance();
    Frames(1);
    ASSERT_TRUE(MyScore(next, "kills"));
    EXPECT_EQ(MyScore(next, "kills")->value, 40);
    EXPECT_EQ(MyScore(next, "headshots")->value, 12);
    // A board without a report gives no score, rather than a score of 0.
    EXPECT_FALSE(MyScore(next, "none"));
    std::vector<Score> top;
    next.GetTopByByLeaderboardID("headshots", 1, [&](std::vector<Score> s) { top = s; }, sf::social::TimeScope::AllTime,
                                 sf::social::UserScope::Global);
    ASSERT_EQ(top.size(), 1u);
    EXPECT_EQ(top[0].value, 12);
    // Ranks count from 1.
    EXPECT_EQ(top[0].rank, 1);
}

}  // namespace
