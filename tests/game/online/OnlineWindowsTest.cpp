// The leaderboard and profile windows from their real templates, against a real server: one
// download for a double refresh, the right tab after a switch mid-download, rows made once,
// the row's avatar arriving later, and a profile that sends only what changed.
#include <gtest/gtest.h>

#include "OnlineFixture.h"
#include "game/foundation/ArchiveData.h"
#include "game/foundation/EventManager.h"
#include "game/foundation/EventStringEnum.h"
#include "game/foundation/GameUtility.h"
#include "game/foundation/ResourceManager.h"
#include "game/online/ChangeHeadPlane.h"
#include "game/online/HeadIconItem.h"
#include "game/online/LeaderBoard.h"
#include "game/online/LeaderBoardItem.h"
#include "game/online/OnlineComponents.h"
#include "game/online/SelfProfile.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Resources.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UiComponents.h"
#include "platform/l10n/L10nComponents.h"

namespace {
using Row = sf::backend::LeaderboardRow;

class OnlineWindowsTest : public sftest::OnlineTest {
protected:
    void SetUp() override {
        OnlineTest::SetUp();
        // SetUp runs before each test, but the component types need registering only once in the
        // process, hence the static.
        static bool registered = false;
        if (!registered) {
            sf::RegisterUiComponents();
            sf::l10n::RegisterL10nComponents();
            RegisterOnlineComponents();
            registered = true;
        }
        // At 1 the start leaves the older boards alone, so their move does not mix with what these
        // tests count.
        ArchiveData::GetInstance().SetIsNeedDownLoadLeaderboard(1);
    }

    // Puts the template under a fresh canvas and steps one frame so that its components get going
    // before the test touches them. T must sit on the template's root object. The window belongs
    // to the engine; the caller gets a plain pointer.
    template <class T>
    T* OpenWindow(const char* path) {
        sf::GameObject* canvas = sf::CreateObject("Canvas");
        canvas->AddComponent<sf::Canvas>();
        const auto prefab = sf::Resources::Load<sf::Prefab>(path);
        EXPECT_TRUE(prefab);
        sf::GameObject* window = sf::Instantiate(*prefab, &canvas->transform());
        sf::Engine::Get().Step(0.02f);
        return window->GetComponent<T>();
    }
    // The search goes through all depths below the root by object name, which is how the tests
    // reach parts the windows do not expose.
    template <class T>
    static T* Child(sf::Component* root, const char* name) {
        return GameUtility::FindDeepChild<T>(root->transform(), name);
    }
    static std::string TextOf(sf::Component* root, const char* name) { return Child<sf::Text>(root, name)->text; }
    // False both for a hidden object and for a name that is not found, so a negative check alone
    // does not prove that the object exists.
    static bool Shown(sf::Component* root, const char* name) {
        sf::Transform* t = GameUtility::FindDeepChild(root->transform(), name);
        return t && t->gameObject()->ActiveInHierarchy();
    }
    // Reads the names drawn on screen, in the order of the shown rows, and not the cached records
    // behind them.
    static std::vector<std::string> Names(const LeaderBoard& board) {
        std::vector<std::string> out;
        for (LeaderBoardItem* row : board.ShownRows()) out.push_back(TextOf(row, LeaderBoardItem::kNameText));
        return out;
    }
    // Logs in as the device several times, so it is meant for other players than the one the game
    // is logged in as.
    void SeedPlayer(const std::string& device, const std::string& name, int headShots, int kills) {
        const std::string ticket = api.Login(device);
        api.Post("/v1/display-name", nlohmann::json{{"displayName", name}}, ticket);
        WriteStatistic(device, BackendManager::globardHeadShotLeaderBoardName, headShots);
        WriteStatistic(device, BackendManager::globardKillLeaderBoardName, kills);
    }
    std::size_t InFlight() { return sf::backend::GameBackend()->InFlight(); }
};

TEST_F(OnlineWindowsTest, ARefreshPressedTwiceDownloadsOnceAndRowsAreMadeOnce) {
    // The kills run against the head shots: by kills the order would be Charlie, Bravo, Alpha. The
    // expected Alpha, Charlie, Bravo can therefore only come from the head-shot board.
    SeedPlayer("a", "Alpha", 9, 1);
    SeedPlayer("b", "Bravo", 5, 2);
    SeedPlayer("c", "Charlie", 7, 3);
    StartRun();
    LeaderBoard* board = OpenWindow<LeaderBoard>("UIInterface/LeaderBoard");
    board->OnEnableChooseHeadShot();
    // No frame has run since the tab was chosen, so the spinner and the tip have to appear with
    // the request and not with its answer.
    EXPECT_TRUE(board->IsSpinning());
    EXPECT_TRUE(Shown(board, LeaderBoard::kDownloadTips));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Names(*board), (std::vector<std::string>{"Alpha", "Charlie", "Bravo"}));
    EXPECT_FALSE(board->IsSpinning());
    EXPECT_EQ(TextOf(board, LeaderBoard::kTitleText), "Headshots");

    board->OnClickSelfUpdateBtn();
    board->OnClickSelfUpdateBtn();
    // The second press finds a download under way and adds no request of its own.
    EXPECT_EQ(InFlight(), 1u);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Names(*board).size(), 3u);
    // Counts the row objects made and not the visible ones: the refresh reused the three rows of
    // the first download.
    EXPECT_EQ(board->_allLeaderBoardItemList.size(), 3u);

    // A shorter board only hides the rows it does not need.
    BackendManager::instance->globalHeadShotLeaderBoardInfos.Clear();
    // The result is handed over directly, without the server, and the open board redraws within
    // the call. The cache was emptied first, so Xray is the only player to show.
    BackendManager::instance->GetPlayerLeaderBoardResult({Row{"x", "Xray", 0, 4, {}}}, BackendManager::globardHeadShotLeaderBoardName);
    EXPECT_EQ(Names(*board), (std::vector<std::string>{"Xray"}));
    EXPECT_EQ(board->_allLeaderBoardItemList.size(), 3u);
}

TEST_F(OnlineWindowsTest, ASwitchOfTabsDuringADownloadDrawsTheTabOnScreen) {
    StartRun();
    // From here to the final Settle no frame is stepped. The real answers to the clicks stay
    // unhandled, and the test plays the downloads itself by calling GetPlayerLeaderBoardResult in
    // the order it wants.
    BackendManager& manager = *BackendManager::instance;
    LeaderBoard* board = OpenWindow<LeaderBoard>("UIInterface/LeaderBoard");
    const Row killer{"k", "Killer", 0, 50, {}};
    const Row sniper{"s", "Sniper", 0, 30, {}};

    // The kill board is fresh from earlier; the head-shot download is on its way.
    manager.GetPlayerLeaderBoardResult({killer}, BackendManager::globardKillLeaderBoardName);
    board->OnClickHeadShotBtn();
    board->OnClickKillBtn();
    EXPECT_EQ(Names(*board), (std::vector<std::string>{"Killer"}));
    manager.GetPlayerLeaderBoardResult({sniper}, BackendManager::globardHeadShotLeaderBoardName);
    // The head-shot rows are cached, but the tab on screen is the kill tab, so neither the rows
    // nor the title may change.
    EXPECT_EQ(Names(*board), (std::vector<std::string>{"Killer"}));
    EXPECT_EQ(TextOf(board, LeaderBoard::kTitleText), "Kills");

    // Both on their way: the head-shot answer does not show the kill tab as empty.
    manager.ClearLeaderBoardInfo(LeaderBoardType::Kill);
    // With the cache empty and this flag up, the next click on the kill tab has to start a
    // download instead of drawing what is cached.
    manager.isNeedDownLoadGlobaKillLeaderboard = true;
    board->OnClickKillBtn();
    manager.GetPlayerLeaderBoardResult({sniper}, BackendManager::globardHeadShotLeaderBoardName);
    // The kill tab has no rows yet, but its own answer is still due, so it keeps waiting and must
    // not claim to be empty.
    EXPECT_TRUE(board->IsSpinning());
    EXPECT_FALSE(Shown(board, LeaderBoard::kEmptyTips));
    manager.GetPlayerLeaderBoardResult({killer}, BackendManager::globardKillLeaderBoardName);
    EXPECT_EQ(Names(*board), (std::vector<std::string>{"Killer"}));
    EXPECT_FALSE(board->IsSpinning());
    // Lets the requests the clicks really sent be answered before the fixture takes the engine and
    // the backend down.
    ASSERT_TRUE(Settle());
}

TEST_F(OnlineWindowsTest, BeforeTheLoginTheBoardWaitsAndDownloadsWhenItComes) {
    // Ensure only creates the manager. StartRun would already have waited for the login, and the
    // time before it is what this test is about.
    BackendManager& manager = BackendManager::Ensure();
    LeaderBoard* board = OpenWindow<LeaderBoard>("UIInterface/LeaderBoard");
    board->OnClickKillBtn();
    EXPECT_TRUE(board->IsSpinning());
    ASSERT_TRUE(FramesUntil([&] { return manager.IsLoginedBackend(); }));
    // When the login is seen, the download may be under way or already finished; in the second
    // case the flag asking for it has been lowered. Either proves that it started without another
    // click.
    EXPECT_TRUE(manager.isDownLoadingGlobalKillLeaderBoard || !manager.isNeedDownLoadGlobaKillLeaderboard);
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(board->IsSpinning());
    // No player was seeded, so the finished download is an empty board and the tip replaces the
    // spinner.
    EXPECT_TRUE(Shown(board, LeaderBoard::kEmptyTips));
}

TEST_F(OnlineWindowsTest, ARowShowsAMedalForTheTopThreeAndItsAvatarWhenItArrives) {
    StartRun();
    LeaderBoard* board = OpenWindow<LeaderBoard>("UIInterface/LeaderBoard");
    std::vector<Row> rows;
    // Positions 0 to 3 become ranks 1 to 4 with values 10 down to 7, so the last row is the first
    // one without a medal. The names are left empty to make the rows fall back to the ids.
    for (int i = 0; i < 4; ++i) rows.push_back(Row{"id" + std::to_string(i), "", i, 10 - i, {}});
    rows[0].profile.locations.push_back({"BR"});
    BackendManager::instance->GetPlayerLeaderBoardResult(rows, BackendManager::globardKillLeaderBoardName);
    board->OnClickKillBtn();
    const auto shown = board->ShownRows();
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_TRUE(Shown(shown[2], LeaderBoardItem::kMedalImage));
    EXPECT_FALSE(Shown(shown[3], LeaderBoardItem::kMedalImage));
    EXPECT_EQ(TextOf(shown[3], LeaderBoardItem::kRankText), "4");
    EXPECT_EQ(TextOf(shown[1], LeaderBoardItem::kNameText), "id1");
    EXPECT_TRUE(Shown(shown[0], LeaderBoardItem::kCountryImage));
    EXPECT_FALSE(Shown(shown[1], LeaderBoardItem::kCountryImage));  // "UnKnown"

    const auto& resources = ResourceManager::GetInstance();
    // -1 is the index of a row whose player has no known avatar, and GetHeadSprite supplies the
    // picture drawn for it.
    EXPECT_EQ(Child<sf::Image>(shown[1], LeaderBoardItem::kHeadImage)->sprite(), resources.GetHeadSprite(-1));
    // Raised by hand in place of the download. The id is wrapped in std::string because the
    // event's callbacks take a std::string and an int.
    EventDispatcher::GetInstance().GetEventManagerInstance().TriggerEvent(EventStringEnum::OnBackendHeadDownloadSuccess,
                                                                        std::string("id1"), 5);
    EXPECT_EQ(Child<sf::Image>(shown[1], LeaderBoardItem::kHeadImage)->sprite(), resources.GetHeadSprite(5));
    // The event names one player, so the neighbouring row keeps its picture.
    EXPECT_EQ(Child<sf::Image>(shown[2], LeaderBoardItem::kHeadImage)->sprite(), resources.GetHeadSprite(-1));
}

// A row object serves another player after a refresh; the earlier player's picture arriving late
// does not touch it. The row's own player's picture is taken into its record, and the avatar is
// still drawn from the avatar index.
TEST_F(OnlineWindowsTest, ARowReusedForAnotherPlayerIgnoresTheEarlierPlayersLatePicture) {
    StartRun();
    BackendManager& manager = *BackendManager::instance;
    LeaderBoard* board = OpenWindow<LeaderBoard>("UIInterface/LeaderBoard");
    manager.GetPlayerLeaderBoardResult({Row{"earlier", "Earlier", 0, 9, {}}}, BackendManager::globardKillLeaderBoardName);
    board->OnClickKillBtn();
    // Kept alive past the clearing, as a download still on its way for that player would need it.
    const BackendPlayerInfoPtr earlier = manager.globalKillLeaderBoardInfos.Find("earlier");
    manager.ClearLeaderBoardInfo(LeaderBoardType::Kill);
    manager.GetPlayerLeaderBoardResult({Row{"later", "Later", 0, 8, {}}}, BackendManager::globardKillLeaderBoardName);
    const auto shown = board->ShownRows();
    ASSERT_EQ(shown.size(), 1u);
    LeaderBoardItem* row = shown[0];
    // The record the row object now stands for. The checks below compare against this pointer, so
    // even an equal copy in its place would be noticed.
    const BackendPlayerInfoPtr later = row->_backendPlayerInfo;
    ASSERT_EQ(later->backendId, "later");

    auto& bus = EventDispatcher::GetInstance().GetEventManagerInstance();
    earlier->playerHeadSprite = std::make_shared<sf::Texture>(1, 1, std::vector<std::uint8_t>(4, 255));
    // The index differs from the later player's -1, so a row that wrongly took over this record
    // would visibly change its avatar.
    earlier->displayHeadIndex = 3;
    bus.TriggerEvent(EventStringEnum::OnLeaderboardPlayerInfoChanged, earlier);
    EXPECT_EQ(row->_backendPlayerInfo, later);
    EXPECT_EQ(TextOf(row, LeaderBoardItem::kNameText), "Later");
    const auto& resources = ResourceManager::GetInstance();
    EXPECT_EQ(Child<sf::Image>(row, LeaderBoardItem::kHeadImage)->sprite(), resources.GetHeadSprite(-1));

    // The same event, now for the player the row does show: the record gets the picture, while the
    // drawn avatar still follows the index, which is still -1.
    later->playerHeadSprite = earlier->playerHeadSprite;
    bus.TriggerEvent(EventStringEnum::OnLeaderboardPlayerInfoChanged, later);
    EXPECT_EQ(row->_backendPlayerInfo->playerHeadSprite, earlier->playerHeadSprite);
    EXPECT_EQ(Child<sf::Image>(row, LeaderBoardItem::kHeadImage)->sprite(), resources.GetHeadSprite(-1));
    ASSERT_TRUE(Settle());
}

TEST_F(OnlineWindowsTest, TheProfileSendsANameOnlyWhenItChangedAndIsLongEnough) {
    // ServerName needs the id at the end; looking it up only then would log in as the device and
    // end the game's session.
    IdOf(kDevice);
    BackendManager& manager = StartRun();
    SelfProfile* profile = OpenWindow<SelfProfile>("UIInterface/SelfProfile");
    // The window's opening step is called by hand. It fills the name field with the current name,
    // which is what a later close compares against.
    profile->OnPlaneEnable();
    auto* field = Child<sf::InputField>(profile, SelfProfile::kNameField);
    EXPECT_EQ(field->text(), manager.GetSelfDisPlayName());
    // The player is on no board yet, so the rank shows dashes instead of a number.
    EXPECT_EQ(TextOf(profile, SelfProfile::kHeadShotRankText), "---");

    profile->OnWindwoDisable();  // closed without typing
    EXPECT_EQ(InFlight(), 0u);

    // Setting the text runs the field's change handling at once: "ab" has 2 of at most 20
    // characters, which brings up the warning and the "2/20" counter.
    field->SetText("ab");
    EXPECT_TRUE(Shown(profile, SelfProfile::kWrongTipsText));
    EXPECT_EQ(TextOf(profile, SelfProfile::kLengthTipsText), "2/20");
    // Closing is the moment a name is sent. This one did change but is too short, so nothing goes
    // out.
    profile->OnWindwoDisable();
    EXPECT_EQ(InFlight(), 0u);

    field->SetText("Rook");
    EXPECT_FALSE(Shown(profile, SelfProfile::kWrongTipsText));
    profile->OnWindwoDisable();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(ServerName(kDevice), "Rook");
}

TEST_F(OnlineWindowsTest, TheAvatarChooserKeepsOnlyANewChoice) {
    IdOf(kDevice);
    ArchiveData& archive = ArchiveData::GetInstance();
    // Set before the start and before the window opens, so the chooser finds avatar 2 already in
    // use.
    archive.SetSelfHeadSpriteIndex(2);
    StartRun();
    SelfProfile* profile = OpenWindow<SelfProfile>("UIInterface/SelfProfile");
    profile->OnPlaneEnable();
    profile->ShowChangeHeadPlane();
    ChangeHeadPlane* chooser = ChangeHeadPlane::instacne.Get();
    ASSERT_NE(chooser, nullptr);
    ASSERT_EQ(chooser->items.size(), ResourceManager::GetInstance().GetHeadSprites().size());
    // Avatar indexes count from 1 and the items from 0, so avatar 2 is items[1] and avatar 7
    // further down is items[6].
    EXPECT_TRUE(chooser->items[1]->IsChosen());
    EXPECT_FALSE(chooser->items[0]->IsChosen());
    // Taken after the start has settled, so that saves made by the login are not counted as the
    // chooser's.
    const int version = archive.GetLocalSavedVersion();

    chooser->OnChooseHeadSprite(2);  // the avatar in use
    chooser->OnBack();
    // Picking the avatar already in use neither sends a request nor raises the saved version,
    // though going back still returns to the profile.
    EXPECT_EQ(InFlight(), 0u);
    EXPECT_EQ(archive.GetLocalSavedVersion(), version);
    EXPECT_TRUE(Shown(profile, SelfProfile::kSelfInfoPlane));

    profile->ShowChangeHeadPlane();
    chooser->OnChooseHeadSprite(7);
    // The mark moves with the choice itself; saving and sending wait for OnBack.
    EXPECT_TRUE(chooser->items[6]->IsChosen());
    EXPECT_FALSE(chooser->items[1]->IsChosen());
    chooser->OnBack();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(archive.GetSelfHeadSpriteIndex(), 7);
    // Exactly one step up: the new choice is saved once.
    EXPECT_EQ(archive.GetLocalSavedVersion(), version + 1);
    // The avatar reaches the server twice: as the text "7" under a key of its own, which other
    // players' boards read, and as the number 7 inside the player's cloud record.
    EXPECT_EQ(PublisherValue(kDevice, BackendManager::kHeadSpriteIndexKey), "7");
    EXPECT_EQ((*CloudRecordOf(kDevice))["HeadIndex"], 7);
}

}  // namespace
