// The results panel over a small level with the real panel template: outcome, labels by
// language, the reward's count-up, the double reward through a rewarded video, the trial offer
// and the once-per-showing leaderboard upload.
#include "game/hud/UIFinish.h"

#include <gtest/gtest.h>

#include "game/foundation/ArchiveData.h"
#include "game/hud/TryWeaponPlane.h"
#include "game/hud/PanelScene.h"
#include "game/online/BackendManager.h"
#include "game/online/GamePlayData.h"
#include "platform/engine/Log.h"
#include "platform/l10n/Localization.h"

namespace {

// A distance of 300 divides evenly into 50 steps of 6, which keeps the expected values simple.
constexpr int kReward = 300;

// SetUp builds the panel from its template, and EndLevel then stands in for the level controller,
// so most tests need no running level. Hiding the panel and calling EndLevel again starts a new
// showing of the same object.
class UIFinishTest : public paneltest::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        finish = Panel("UIInterface/HUD/GameFinishPanel");
    }
    // What the level controller does when the level ends.
    void EndLevel(bool won, int reward = kReward, int kills = 1, int headShots = 0) {
        // The counters go in before the panel is shown and told the result, because tests read the
        // kill label straight after EndLevel without running a frame.
        level->killEnemyNum = kills;
        level->headShotNum = headShots;
        finish->SetActive(true);
        // The payload has to hold exactly a pair of bool and int, since std::any does no
        // conversion when it is unpacked. The 42 is the time in seconds and appears as 00:42.
        finish->SendMessage(GameController::kSetGameEndValueMessage, std::any(std::pair<bool, int>(won, 42)));
        finish->SendMessage(GameController::kSetRewardMessage, std::any(reward));
    }
    std::vector<int> CountedFrames(int frames) {
        std::vector<int> shown;
        for (int i = 0; i < frames; ++i) {
            shown.push_back(std::stoi(TextOf("Text_Reward")));
            Frames(1);
        }
        return shown;
    }
    // This overload would hide the base class's Panel(path), which the using declaration below
    // brings back. It dereferences the static instance, so the panel must have been set up first.
    UIFinish& Panel() const { return *UIFinish::instance; }
    using PanelTest::Panel;

    sf::GameObject* finish = nullptr;
};

TEST_F(UIFinishTest, WonAndLostLevelsShowTheirTitleAndButton) {
    EndLevel(true);
    EXPECT_TRUE(Shown("Title_Win"));
    EXPECT_FALSE(Shown("Title_Lose"));
    EXPECT_TRUE(Shown("Button_NextLevel"));
    EXPECT_FALSE(Shown("Button_Replay"));
    EXPECT_EQ(TextOf("Button_NextLevel"), "Next");
    EXPECT_EQ(TextOf("Text_Time"), "00:42");
    EXPECT_EQ(TextOf("Text_Kills"), "1");

    finish->SetActive(false);
    EndLevel(false);
    EXPECT_TRUE(Shown("Button_Replay"));
    EXPECT_FALSE(Shown("Button_NextLevel"));
    EXPECT_EQ(TextOf("Button_Replay"), "Replay");
}

TEST_F(UIFinishTest, LabelsFollowTheLanguageAndFallBackToEnglish) {
    LoadingOnces* once = MakeLoadingOnces();
    finish->SetActive(true);
    struct Case { int language; const char* next; const char* replay; };
    for (const Case& c : {Case{0, "Next", "Replay"}, Case{2, "下一关", "重新开始"}, Case{3, "下一關", "重新開始"},
                          Case{4, "次のステージ", "新たに始める"}, Case{5, "Próximo nível", "Começar de novo"},
                          Case{7, "Next", "Replay"}}) {
        once->currentGameLanguage = static_cast<GameLanguage>(c.language);
        // Both outcomes are run for each language so that the next and replay labels are both
        // freshly written before they are compared. Language 7 has no texts of its own here and
        // expects the English ones.
        Panel().SetGameEndValue(true, 10);
        Panel().SetGameEndValue(false, 10);
        EXPECT_EQ(Panel().textPlayContinue->GetText(), c.next) << c.language;
        EXPECT_EQ(Panel().textRestart->GetText(), c.replay) << c.language;
    }
}

TEST_F(UIFinishTest, RewardCountsUpInFiftyFramesAndDoublingCountsOnFromTheShownValue) {
    EndLevel(true);
    // Entry 0 is 6 before any frame has passed, and entry 49 is 300.
    const std::vector<int> first = CountedFrames(50);
    for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i], 6 * static_cast<int>(i + 1));
    EXPECT_EQ(TextOf("Text_Reward"), "300");

    // Doubling while a count-up runs: the first stops where it is and the second starts there.
    Panel().SetReward(kReward);
    // Setting the shown value back to 0 gives the next call the full distance of 300 again. That
    // call shows 6 at once and 29 frames add 174, which makes the 180 expected below.
    Panel().currentReward = 0;
    Panel().SetReward(kReward);
    Frames(29);
    const int shown = Panel().currentReward;
    EXPECT_EQ(shown, 180);
    // From 180 to 600 the step is ceiling(420 / 50) = 9, and the call takes the first one itself,
    // giving 189. The whole way needs 47 steps, so 60 frames are enough. Had the first count-up
    // kept running, both would be writing the same value.
    Panel().SetReward(2 * kReward);
    EXPECT_EQ(Panel().currentReward, shown + 9);
    Frames(60);
    EXPECT_EQ(TextOf("Text_Reward"), "600");
    EXPECT_FALSE(Panel().CountingUp());
}

TEST_F(UIFinishTest, UploadsOncePerShowingAndSkipsAnEmptyHeadShotBoard) {
    sf::log::Capture log;
    EndLevel(false, 0, 0, 0);
    // EndLevel has already reported the result once. This second report in the same showing must
    // not upload again, so the counts below stay at one. A kill count of 0 is still uploaded,
    // while a head-shot count of 0 is not.
    Panel().SetGameEndValue(false, 10);
    EXPECT_EQ(log.Count(std::string(BackendManager::kOfflineUploadLog) + "Kill 0"), 1u);
    EXPECT_FALSE(log.Contains(std::string(BackendManager::kOfflineUploadLog) + "HeadShot"));
    EXPECT_EQ(log.Count(GamePlayData::kCannotUploadLog), 1u);

    log.Clear();
    // Hiding the panel ends the showing, which allows the next one to upload again.
    finish->SetActive(false);
    EndLevel(true, kReward, 4, 2);
    EXPECT_TRUE(log.Contains(std::string(BackendManager::kOfflineUploadLog) + "HeadShot 2"));
    EXPECT_TRUE(log.Contains(std::string(BackendManager::kOfflineUploadLog) + "Kill 4"));
}

TEST_F(UIFinishTest, NoFillShowsTheToastAndKeepsTheOffer) {
    EndLevel(true);
    Frames(10);
    Press("Button_DoubleReward");
    Press("Button_DoubleReward");
    EXPECT_EQ(VideoRequests(), 1) << "a second tap while the video is asked for";
    // A failed video must leave the offer open: the button stays and the reward is not marked as
    // doubled, so the player can ask again.
    AnswerVideo(false);
    EXPECT_TRUE(sf::UiDriver::FindObject("Tips"));
    EXPECT_EQ(TextOf("Text_Content"), sf::l10n::Get(RewardedVideo::kNoAdToastTerm));
    EXPECT_TRUE(Shown("Button_DoubleReward"));
    EXPECT_FALSE(Panel().isDoubleReward);
}

TEST_F(UIFinishTest, TrialOfferFollowsOwnershipAndTheArchivedTrial) {
    // This is a copy, so marking weapons as owned below does not touch the manager's list.
    std::vector<WeaponItem> list = Weapons().weapons;
    // The flag starts at the opposite of the expected result, which proves that the call writes it
    // even when no trial is archived. The text "null" is the archive's word for no trial.
    bool granted = true;
    const WeaponItem* offered = UIFinish::ChooseTrialWeapon(list, "null", granted);
    ASSERT_TRUE(offered);
    EXPECT_FALSE(granted);
    EXPECT_TRUE(offered->isCanTryWeapon && !offered->owned);
    EXPECT_EQ(UIFinish::ChooseTrialWeapon(list, "Rifle", granted)->DisplayName(), "Rifle");
    EXPECT_TRUE(granted);
    for (WeaponItem& w : list) w.owned = true;
    // With every weapon owned the grenade is what remains to lend. "Coin", the name the double
    // reward leaves in the archive, does not count as a trial already granted.
    EXPECT_EQ(UIFinish::ChooseTrialWeapon(list, "Coin", granted)->DisplayName(), "Grenade");
    EXPECT_FALSE(granted);
    // Two owned weapons alone leave nothing to offer, so a caller has to expect a null result.
    EXPECT_EQ(UIFinish::ChooseTrialWeapon({list[0], list[1]}, "null", granted), nullptr);
}

TEST_F(UIFinishTest, LendingTheGrenadeAddsExactlyFiveAndCannotBeTakenTwice) {
    // Here the manager's own list is changed, and before the level ends, so that the panel finds
    // every weapon owned and offers the grenade.
    for (WeaponItem& w : Weapons().weapons) w.owned = true;
    ArchiveData& archive = ArchiveData::GetInstance();
    archive.SetGrenadeNum(3);
    EndLevel(true);
    Frames(10);
    EXPECT_EQ(TextOf("Text_WeaponName"), "Grenade");
    EXPECT_FALSE(Shown("Text_GrenadeCount"));
    Press("Button_WatchTrial");
    AnswerVideo(true);
    EXPECT_EQ(archive.GetGrenadeNum(), 8);
    EXPECT_EQ(archive.GetPlayerTryWeaponName(), "Grenade");
    EXPECT_TRUE(Panel().isHasReward);
    EXPECT_TRUE(Shown("Text_GrenadeCount"));
    EXPECT_FALSE(Shown("Button_WatchTrial"));
    // The button is hidden by now, so the handler is called directly. It must neither ask for
    // another video nor add five more grenades to the 8.
    Panel().tryWeaponPlane->OnClickWatch();
    EXPECT_EQ(VideoRequests(), 1);
    EXPECT_EQ(archive.GetGrenadeNum(), 8);
}

// The whole path through the level controller: the reward is paid twice into the archive
// when the level scene closes, and the lent weapon's name gives way to "Coin".
TEST_F(UIFinishTest, DoubleRewardPaysTwiceWhenTheLevelCloses) {
    GameController* controller = MakeController(1, 2);
    controller->rt_Finish = finish;
    Frames(1);
    Seconds(2.2f);
    KillOne();
    KillOne();
    Frames(1);
    Seconds(2.2f);
    ASSERT_TRUE(Shown("Title_Win"));
    // The trial is taken first so that the archive holds a weapon name, which the double reward
    // then has to replace with "Coin".
    Press("Button_WatchTrial");
    AnswerVideo(true);
    EXPECT_NE(ArchiveData::GetInstance().GetPlayerTryWeaponName(), "null");
    Frames(10);
    // After ten frames the count-up is still on its way, so this value must be passed once the
    // doubled target is set.
    const int shown = Panel().currentReward;
    Press("Button_DoubleReward");
    AnswerVideo(true);
    EXPECT_TRUE(Panel().isDoubleReward);
    EXPECT_FALSE(Shown("Button_DoubleReward"));
    EXPECT_EQ(ArchiveData::GetInstance().GetPlayerTryWeaponName(), "Coin");
    EXPECT_GT(Panel().currentReward, shown);
    // Any upward count takes at most 50 steps, so the label has settled on 1200, twice the level's
    // 600, while the archive still holds 0.
    Frames(60);
    EXPECT_EQ(TextOf("Text_Reward"), "1200");
    EXPECT_EQ(ArchiveData::GetInstance().GetPlayerMoney(), 0) << "paid only when the scene closes";
    // Destroying the controller stands for the closing of the level scene, and the balance is read
    // a frame later.
    sf::Engine::Get().Destroy(controller->gameObject());
    Frames(1);
    EXPECT_EQ(ArchiveData::GetInstance().GetPlayerMoney(), 1200);
}

}  // namespace
