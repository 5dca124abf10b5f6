/*
 * Drives a GameController through levels and checks its state, counters, reward and stored
 * progress. The usual path is MakeController, one frame for the set-up, about two seconds until
 * the first wave, then deaths sent as events and a frame in which the controller settles the
 * outcome. The finish routine runs about two seconds after that, so tests that look at the reward
 * or the next level wait past it. GameConst and ArchiveData are singletons, so what one level
 * writes there is still present for the next, and the tests that loop over a table set what they
 * need before each row.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/foundation/ArchiveData.h"
#include "game/foundation/Events.h"
#include "game/session/GameController.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/rateus/RateUsPrompt.h"
#include "game/session/LevelFixture.h"

namespace {

using leveltest::LevelTest;
using Statu = GameController::GameStatu;

// What the set-up must derive from a level number: the total to kill, the limit alive at once and
// the enemy health. The rows sit on both sides of levels 10, 20 and 40, where health falls back,
// as from 18 at level 9 to 8 at level 10.
struct LevelRow {
    int level;
    int enemies;
    int alive;
    float health;
};

TEST_F(LevelTest, FirstFrameSetUpFollowsTheLevelTable) {
    const LevelRow table[] = {{1, 2, 2, 2},   {2, 4, 2, 4},   {5, 7, 2, 10},  {9, 8, 2, 18},  {10, 12, 3, 8},
                              {19, 12, 3, 26}, {20, 12, 3, 16}, {39, 12, 3, 42}, {40, 12, 3, 32}};
    for (const LevelRow& row : table) {
        sf::Engine::Reset();
        // The reset destroyed the player with the other objects, so the fixture's pointer is
        // stale. Null makes MakeController build a new one.
        player = nullptr;
        GameController* controller = MakeController(row.level);
        Frames(1);
        EXPECT_EQ(controller->curStatu, Statu::INGAME) << row.level;
        EXPECT_EQ(controller->level, row.level);
        EXPECT_EQ(controller->enemiesCount, row.enemies) << row.level;
        EXPECT_EQ(controller->eachPerEnemy, row.alive) << row.level;
        EXPECT_FLOAT_EQ(controller->enemyHealth, row.health) << row.level;
        EXPECT_EQ(controller->timeLeft, 90);
        // The first wave comes two seconds after the first frame, as big as a wave may be.
        Seconds(1.9f);
        EXPECT_EQ(LiveEnemyObjects(), 0) << row.level;
        // Together with the 1.9 s above this brackets the spawn: no enemy by 1.9 s, the full wave
        // by 2.1 s. Other tests wait 2.1 s for the same reason.
        Seconds(0.2f);
        EXPECT_EQ(LiveEnemyObjects(), std::min(row.alive, row.enemies)) << row.level;
        EXPECT_EQ(controller->GetEnemyInfo(), std::to_string(row.enemies) + "/" + std::to_string(row.enemies));
    }
}

TEST_F(LevelTest, DeathsRefillTheWaveAndTheLevelIsWonOnlyWhenAllAreSpawnedAndKilled) {
    GameController* controller = MakeController(10);  // 12 enemies, 3 alive at once
    Frames(1);
    Seconds(2.1f);
    ASSERT_EQ(controller->livePeople, 3);
    // Each death is answered by one new enemy until the total is reached. After 5 kills 8 are
    // generated and 3 live; after 10 kills 12 are generated and only 2 are left, so the wave
    // shrinks from there on.
    for (int killed = 1; killed < 12; ++killed) {
        KillOne();
        Frames(1);
        ASSERT_EQ(controller->curStatu, Statu::INGAME) << killed;
        EXPECT_EQ(controller->livePeople, std::min(3, 12 - killed)) << killed;
        EXPECT_EQ(controller->enemyGenerated, std::min(12, killed + 3));
        EXPECT_EQ(controller->enemyGenerated, controller->alreadySpawnEnemyCount);
        // The query goes over the event bus and must report the enemies still to kill, not those
        // alive: after 5 kills it reads 7/12.
        EXPECT_EQ(sf::fps::GlobalEvents::Instance().Ask<std::string>(GameController::kGetEnemyInfoQuery),
                  std::to_string(12 - killed) + "/12");
    }
    // The twelfth kill leaves nothing alive and nothing due, the only state in this test that may
    // end the level.
    KillOne();
    Frames(1);
    EXPECT_EQ(controller->curStatu, Statu::SUCCESS);
    EXPECT_EQ(controller->FinishRoutinesStarted(), 1);
}

TEST_F(LevelTest, AWholeWaveKilledWhileMoreAreDueSpawnsTheNextWaveAtOnce) {
    GameController* controller = MakeController(3);  // 5 enemies, 2 alive at once
    Frames(1);
    Seconds(2.1f);
    // Both deaths arrive with no frame between them, so livePeople could touch zero while three of
    // the five enemies are still due. That must bring more enemies, not a win: 2 live again and 4
    // are generated, leaving one to come.
    KillOne();
    KillOne();
    EXPECT_EQ(controller->livePeople, 2);
    EXPECT_EQ(controller->enemyGenerated, 4);
    Frames(1);
    EXPECT_EQ(controller->curStatu, Statu::INGAME);
}

TEST_F(LevelTest, SpawnPointsAreUsedEvenlyAndNeverWithoutAPoint) {
    GameController* controller = MakeController(40, 5);
    Frames(1);
    controller->enemiesCount = 23;
    // Lifts the limit on living enemies, so that only enemiesCount restrains SpawnEnemy in the
    // loop below.
    controller->eachPerEnemy = 100;
    for (int n = 1; n <= 23; ++n) {
        // Raising the total by one before each call leaves room for exactly one enemy, so the
        // spread over the points can be checked after every single spawn.
        controller->enemiesCount = n;
        controller->SpawnEnemy();
        ASSERT_EQ(controller->enemyGenerated, n);
        // No point can have been used more than n times, so n is a high enough start for the
        // minimum.
        int low = n, high = 0;
        for (const auto& [point, uses] : controller->unusedT) {
            low = std::min(low, uses);
            high = std::max(high, uses);
        }
        // Even use means the counts differ by at most one. After 23 spawns on 5 points, three
        // points have 5 uses and two have 4.
        EXPECT_LE(high - low, 1) << "after " << n << " spawns";
    }
    EXPECT_EQ(controller->unusedT.size(), 5u);
}

TEST_F(LevelTest, NoSpawnPointMeansNoEnemyAndABoundedSearch) {
    GameController* controller = MakeController(10, 0);
    Frames(1);
    Seconds(2.1f);
    EXPECT_EQ(LiveEnemyObjects(), 0);
    EXPECT_EQ(controller->enemyGenerated, 0);
    EXPECT_EQ(controller->livePeople, 0);
    // Points that vanished during the level: the walk gives up instead of looping.
    sf::GameObject* gone = sf::CreateObject("Gone");
    // The list is not empty here, but its one reference points to a transform destroyed on the
    // next line. This takes a different path from the empty list above, and the call must still
    // return without counting an enemy.
    controller->enemiesSpwanPosition = {sf::Ref<sf::Transform>(&gone->transform())};
    sf::Engine::Get().DestroyImmediate(gone);
    controller->SpawnEnemy();
    EXPECT_EQ(controller->enemyGenerated, 0);
    EXPECT_EQ(controller->curStatu, Statu::INGAME);
}

TEST_F(LevelTest, TheClockNeverGoesNegativeAndTimesOutInTheFrameAfterZero) {
    GameController* controller = MakeController(10, 0);
    // The set-up copies this into timeLeft, so it has to be set before the first frame.
    controller->totalGameTime = 2;
    Frames(1);
    ASSERT_EQ(controller->timeLeft, 2);
    int framesAtZero = 0;
    // The limit of ten frames at zero keeps a controller that fails to time out from hanging the
    // test.
    while (controller->curStatu == Statu::INGAME && framesAtZero < 10) {
        Frames(1);
        EXPECT_GE(controller->GetTimeLeft(), 0);
        if (controller->timeLeft == 0) ++framesAtZero;
    }
    // No spawn points means no enemies and no kills, so the clock alone decides the outcome.
    EXPECT_EQ(controller->curStatu, Statu::FAILD);
    // The frame that reached 0 still counted; the next one timed out.
    EXPECT_EQ(framesAtZero, 2);
    EXPECT_EQ(sf::fps::GlobalEvents::Instance().Ask<int>(GameController::kGetTimeLeftQuery), 0);
    // Even if the field itself were below zero, the getter must clamp what it hands out.
    controller->timeLeft = -3;
    EXPECT_EQ(controller->GetTimeLeft(), 0);
}

TEST_F(LevelTest, PauseHoldsTheClockAndGameTime) {
    GameController* controller = MakeController(10, 0);
    Frames(1);
    Seconds(3.0f);
    const int before = controller->timeLeft;
    // The same event both pauses and resumes, depending on the current state. It is sent again
    // below to resume.
    sf::tween::NumberedEvents::Instance().Dispatch(EventNumber(Events::GAMEPAUSE));
    EXPECT_EQ(controller->curStatu, Statu::PAUSED);
    EXPECT_EQ(sf::Time::timeScale(), 0.0f);
    Seconds(5.0f);
    EXPECT_EQ(controller->timeLeft, before);
    sf::tween::NumberedEvents::Instance().Dispatch(EventNumber(Events::GAMEPAUSE));
    EXPECT_EQ(controller->curStatu, Statu::INGAME);
    Seconds(2.0f);
    EXPECT_LT(controller->timeLeft, before);
}

TEST_F(LevelTest, ALastKillAsTheClockRunsOutEndsTheLevelOnceAsAWin) {
    GameController* controller = MakeController(1);
    Frames(1);
    Seconds(2.1f);
    // Puts the win and the time-out into the same frame: the clock is at zero before both enemies
    // of level 1 die. The controller must choose the win and start one finish routine, not one for
    // each outcome.
    controller->timeLeft = 0;
    KillOne();
    KillOne();
    Frames(1);
    EXPECT_EQ(controller->curStatu, Statu::SUCCESS);
    Seconds(2.5f);
    EXPECT_EQ(controller->FinishRoutinesStarted(), 1);
    // The finish routine of the win moves on from level 1 to 2, and a second run would have made
    // it 3.
    EXPECT_EQ(GameConst::GetInstance().currentMapLevel, 2);
}

TEST_F(LevelTest, KillsPayOnFailureAndADoubleRewardVideoDoublesThem) {
    ArchiveData::GetInstance().SetPlayerMoney(100);
    GameController* controller = MakeController(10);
    Frames(1);
    Seconds(2.1f);
    KillOne();
    KillOne();
    KillOne();
    // The player's death loses the level with nine enemies left, yet the three kills so far still
    // earn money.
    player->Dead.Set(true);
    Frames(1);
    EXPECT_EQ(controller->curStatu, Statu::FAILD);
    Seconds(1.9f);
    // The reward is worked out by the finish routine, so it is still 0 just before two seconds
    // have passed. Afterwards it is 3 kills at 300 each, or 900.
    EXPECT_EQ(controller->reward, 0);
    Seconds(0.2f);
    EXPECT_EQ(controller->reward, 900);
    // A loss moves neither the stored progress nor the level to be played next.
    EXPECT_EQ(ArchiveData::GetInstance().GetMapLevel(leveltest::kMapName), 1);
    EXPECT_EQ(GameConst::GetInstance().currentMapLevel, 10);
    sf::tween::NumberedEvents::Instance().Dispatch(EventNumber(Events::DOUBLEREWARD));
    EXPECT_EQ(controller->reward, 1800);
    EXPECT_EQ(ArchiveData::GetInstance().GetPlayerTryWeaponName(), GameController::kDoubleRewardTryWeapon);
    // Leaving the level pays the reward.
    controller->gameObject()->SetActive(false);
    // The start of 100 plus the doubled 1800. Until the object is switched off the reward is only
    // held by the controller.
    EXPECT_EQ(ArchiveData::GetInstance().GetPlayerMoney(), 1900);
}

TEST_F(LevelTest, ALevelLeftBeforeItsEndPaysNothing) {
    ArchiveData::GetInstance().SetPlayerMoney(50);
    GameController* controller = MakeController(10);
    Frames(1);
    Seconds(2.1f);
    // This kill would be worth 300 in a finished level, but with no outcome reached nothing is
    // added to the 50.
    KillOne();
    controller->gameObject()->SetActive(false);
    EXPECT_EQ(ArchiveData::GetInstance().GetPlayerMoney(), 50);
}

// Pause toggles only a level that is being played: a pause and resume between the outcome and
// its finish routine must not run the win check again.
TEST_F(LevelTest, PausingAfterTheOutcomeNeitherPausesNorRunsTheFinishAgain) {
    GameController* controller = MakeController(5);
    Frames(1);
    Seconds(2.1f);
    // Two enemies live at once on level 5, but each death lets the next one in at once, so seven
    // kills in a row are counted without a frame between them.
    for (int i = 0; i < controller->enemiesCount; ++i) KillOne();
    Frames(1);
    ASSERT_EQ(controller->curStatu, Statu::SUCCESS);
    sf::tween::NumberedEvents::Instance().Dispatch(EventNumber(Events::GAMEPAUSE));
    EXPECT_EQ(controller->curStatu, Statu::SUCCESS);
    // The frame between the two events gives a wrongly resumed level the chance to check for a win
    // again, which would show up as a second finish routine.
    Frames(1);
    sf::tween::NumberedEvents::Instance().Dispatch(EventNumber(Events::GAMEPAUSE));
    Seconds(2.5f);
    EXPECT_EQ(controller->curStatu, Statu::SUCCESS);
    EXPECT_EQ(controller->FinishRoutinesStarted(), 1);
    EXPECT_EQ(GameConst::GetInstance().currentMapLevel, 6);
    EXPECT_EQ(ArchiveData::GetInstance().GetMapLevel(leveltest::kMapName), 6);
}

// A finished level's outcome reaches the archive on every way out, exactly once: the game quit
// or the scene left before the finish routine has run, or after it.
TEST_F(LevelTest, AFinishedLevelIsStoredOnceHoweverTheGameIsLeft) {
    // The half-second cases leave before the finish routine is due, so leaving has to store the
    // result. The three-second case leaves after it, when a second payment or level step would
    // show in the totals.
    struct WayOut {
        const char* name;
        bool won;
        float secondsAfterOutcome;
        bool quit;  // else the scene is left for another
    };
    const WayOut cases[] = {{"quit at once after a win", true, 0.5f, true},
                            {"quit after the win's finish", true, 3.0f, true},
                            {"scene left at once after a win", true, 0.5f, false},
                            {"quit at once after a loss", false, 0.5f, true}};
    sf::SceneManager::Register("Other", [] {});
    for (const WayOut& c : cases) {
        sf::Engine::Reset();
        player = nullptr;
        ArchiveData::GetInstance().SetPlayerMoney(100);
        // Set anew for each row, since the archive keeps what the row before stored.
        ArchiveData::GetInstance().SetMapLevel(leveltest::kMapName, 5);
        GameController* controller = MakeController(5);
        Frames(1);
        Seconds(2.1f);
        const int kills = c.won ? controller->enemiesCount : 1;
        for (int i = 0; i < kills; ++i) KillOne();
        if (!c.won) player->Dead.Set(true);
        Frames(1);
        Seconds(c.secondsAfterOutcome);
        if (c.quit) {
            sf::Engine::Reset();
        } else {
            sf::SceneManager::LoadScene("Other");
            // The frame gives the scene change time to happen, so the old level is gone before the
            // checks.
            Frames(1);
        }
        // A win on level 5 is seven kills, so 100 + 2100 = 2200. The loss has one kill and gives
        // 400.
        EXPECT_EQ(ArchiveData::GetInstance().GetPlayerMoney(), 100 + kills * 300) << c.name;
        EXPECT_EQ(ArchiveData::GetInstance().GetMapLevel(leveltest::kMapName), c.won ? 6 : 5) << c.name;
        EXPECT_EQ(GameConst::GetInstance().currentMapLevel, c.won ? 6 : 5) << c.name;
    }
}

// The level won and the progress stored beforehand, then the level to play next and the progress
// stored afterwards. Winning level 3 with 10 stored leads to level 4 but keeps 10, while winning
// 40 stays at 40 in both.
struct ProgressCase {
    int level;
    int stored;
    int nextLevel;
    int storedAfter;
};

TEST_F(LevelTest, AWinRaisesTheStoredProgressButNeverLowersItNorPassesTheLastLevel) {
    const ProgressCase cases[] = {{40, 40, 40, 40}, {3, 10, 4, 10}, {5, 5, 6, 6}};
    for (const ProgressCase& c : cases) {
        sf::Engine::Reset();
        player = nullptr;
        ArchiveData::GetInstance().SetMapLevel(leveltest::kMapName, c.stored);
        GameController* controller = MakeController(c.level);
        Frames(1);
        Seconds(2.1f);
        for (int i = 0; i < controller->enemiesCount; ++i) KillOne();
        Frames(1);
        ASSERT_EQ(controller->curStatu, Statu::SUCCESS);
        Seconds(2.1f);
        EXPECT_EQ(GameConst::GetInstance().currentMapLevel, c.nextLevel) << c.level;
        EXPECT_EQ(ArchiveData::GetInstance().GetMapLevel(leveltest::kMapName), c.storedAfter) << c.level;
    }
}

// Plays several levels in one engine run. The engine is not reset between them, because the
// LoadingOnces object that counts finished levels has to survive.
class RateUsTest : public LevelTest {
protected:
    // Plays one level to a loss and waits past the finish and the prompt delay.
    void LoseOneLevel() {
        if (sf::GameObject* old = sf::Engine::Get().FindWithTag(GameController::kPlayerTag)) sf::Engine::Get().Destroy(old);
        if (GameController::instance) sf::Engine::Get().Destroy(GameController::instance->gameObject());
        // Destroy takes effect with a frame, so this removes the old player and controller before
        // new ones are made.
        Frames(1);
        player = nullptr;
        // No spawn points, so no enemy takes part and only the player's death ends the level.
        MakeController(1, 0);
        Frames(1);
        player->Dead.Set(true);
        Seconds(4.5f);
    }
};

TEST_F(RateUsTest, ThePromptComesAfterEveryFourthFinishedLevel) {
    LoadingOnces* once = MakeLoadingOnces();
    std::vector<int> promptedAt;
    // Replaces the real prompt, and notes the count of finished levels each time it would have
    // opened.
    GameController::showRateUs = [&] { promptedAt.push_back(once->playTimes); };
    for (int i = 0; i < 8; ++i) LoseOneLevel();
    EXPECT_EQ(once->playTimes, 8);
    EXPECT_EQ(promptedAt, (std::vector<int>{4, 8}));
}

TEST_F(RateUsTest, ARatedPlayerIsNotAskedAndTheRealPromptOpensOtherwise) {
    LoadingOnces* once = MakeLoadingOnces();
    for (int i = 0; i < 4; ++i) LoseOneLevel();
    ASSERT_NE(sf::rateus::RateUsPrompt::Current(), nullptr);
    // A five-star rating is remembered in the archive, so when the count reaches 8 the prompt that
    // came at 4 must stay away.
    sf::rateus::RateUsPrompt::Current()->SetStars(5);
    sf::rateus::RateUsPrompt::Current()->Rate();
    EXPECT_TRUE(ArchiveData::GetInstance().GetIsRateUsFiveStars());
    Frames(1);
    for (int i = 0; i < 4; ++i) LoseOneLevel();
    EXPECT_EQ(once->playTimes, 8);
    EXPECT_EQ(sf::rateus::RateUsPrompt::Current(), nullptr);
}

}  // namespace
