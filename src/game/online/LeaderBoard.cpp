/*
 * Runs the leaderboard window: a tab press records the chosen board, then either draws it from the
 * manager's lists or starts a download and turns a spinner. When the board-changed event arrives,
 * the chosen tab is drawn through ShowBoard, which fills the player's own strip and the rows. The
 * stale and downloading flags live in BackendManager; the window itself holds the chosen type, one
 * guard per board against repeated refreshes, and a pool of row objects. A tab chosen before login
 * is replayed when the login event comes.
 */
#include "game/online/LeaderBoard.h"

#include <cmath>

#include "game/foundation/ArchiveData.h"
#include "game/foundation/EventDispatcher.h"
#include "game/foundation/EventManager.h"
#include "game/foundation/EventStringEnum.h"
#include "game/foundation/GameUtility.h"
#include "game/foundation/ResourceManager.h"
#include "game/menus/FramedWindow.h"
#include "game/menus/MenuButtons.h"
#include "game/online/BackendManager.h"
#include "game/online/WindowParts.h"
#include "game/online/CountryFlag.h"
#include "game/online/LeaderBoardItem.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/l10n/Localization.h"

sf::Ref<LeaderBoard> LeaderBoard::instance;

using online::ChildObject;
using online::SetShown;

namespace {
constexpr float kFullTurn = 360.0f;

EventManager& Bus() { return EventDispatcher::GetInstance().GetEventManagerInstance(); }

void SetText(const sf::Ref<sf::Text>& text, const std::string& value) {
    if (sf::Text* t = text.Get()) t->text = value;
}

// The first child of a tab button dims it: on for the tab that is not chosen.
void DimTab(sf::Button* tab, bool dimmed) {
    if (!tab || tab->transform()->ChildCount() == 0) return;
    if (auto* dim = tab->transform()->GetChild(0)->gameObject()->GetComponent<sf::Image>()) dim->SetEnabled(dimmed);
}
}  // namespace

void LeaderBoard::Load(const sf::Fields& f) { f.Get("itemTemplate", itemTemplatePath_); }

void LeaderBoard::Awake() {
    instance = this;
    sf::Transform* root = transform();
    titleImage_ = GameUtility::FindDeepChild<sf::Image>(root, kTitleImage);
    title_ = GameUtility::FindDeepChild<sf::Text>(root, kTitleText);
    headShotTab_ = menus::FindButton(root, kHeadShotTab);
    killTab_ = menus::FindButton(root, kKillTab);
    update_ = menus::FindButton(root, kUpdateButton);
    close_ = menus::FindButton(root, kCloseButton);
    selfRank_ = GameUtility::FindDeepChild<sf::Text>(root, kSelfRankText);
    selfName_ = GameUtility::FindDeepChild<sf::Text>(root, kSelfNameText);
    selfValue_ = GameUtility::FindDeepChild<sf::Text>(root, kSelfValueText);
    selfRankItem_ = ChildObject(root, kSelfRankItem);
    emptyTips_ = ChildObject(root, kEmptyTips);
    downloadTips_ = ChildObject(root, kDownloadTips);
    content_ = GameUtility::FindDeepChild(root, kItemContent);
    selfCountry_ = GameUtility::FindDeepChild<sf::Image>(root, kSelfCountryImage);
    SetShown(emptyTips_, false);
    SetShown(downloadTips_, false);
    menus::OnClick(headShotTab_.Get(), this, "LeaderBoard.HeadShot", [this] { OnClickHeadShotBtn(); });
    menus::OnClick(killTab_.Get(), this, "LeaderBoard.Kill", [this] { OnClickKillBtn(); });
    menus::OnClick(update_.Get(), this, "LeaderBoard.Update", [this] { OnClickSelfUpdateBtn(); });
    menus::OnClick(close_.Get(), this, "LeaderBoard.Close", [this] { OnClose(); });
}

void LeaderBoard::OnDestroy() {
    // Only the window that instance points at clears it, so another window that has since taken
    // the slot keeps it.
    if (instance.Get() == this) instance.Reset();
}

void LeaderBoard::OnEnable() {
    // A refresh cut short by closing the window would leave its flag set and the refresh button
    // dead, so both flags start afresh at each showing.
    isUpdatingHeadshot = false;
    isUpdatingKill = false;
    SetShown(selfRankItem_, false);
    UpdateSelfInfo();
    Bus().AddEventListener(EventStringEnum::OnBackendLeaderBoardChanged,
                           EventCallback<>(this, &LeaderBoard::OnLeaderBoardInfosChanged));
    Bus().AddEventListener(EventStringEnum::OnBackendLoginSuccess, EventCallback<>(this, &LeaderBoard::OnBackendLoginSuccess));
    Bus().AddEventListener(EventStringEnum::OnSelfInfoChanged, EventCallback<>(this, &LeaderBoard::UpdateSelfInfo));
}

void LeaderBoard::OnDisable() {
    // Event, object and method match those given in OnEnable, so the listeners taken off are the
    // ones added there.
    Bus().RemoveEventListener(EventStringEnum::OnBackendLeaderBoardChanged,
                              EventCallback<>(this, &LeaderBoard::OnLeaderBoardInfosChanged));
    Bus().RemoveEventListener(EventStringEnum::OnBackendLoginSuccess,
                              EventCallback<>(this, &LeaderBoard::OnBackendLoginSuccess));
    Bus().RemoveEventListener(EventStringEnum::OnSelfInfoChanged, EventCallback<>(this, &LeaderBoard::UpdateSelfInfo));
    StopSpinner();
}

// The window closes the way every framed window does: off the stack it is on.
void LeaderBoard::OnClose() {
    StopSpinner();
    FramedWindow::CloseWindow(this);
}

void LeaderBoard::UpdateSelfInfo() {
    if (const BackendManager* manager = BackendManager::instance.Get()) SetText(selfName_, manager->GetSelfDisPlayName());
}

void LeaderBoard::OnClickHeadShotBtn() { ClickTab(LeaderBoardType::HeadShot); }
void LeaderBoard::OnClickKillBtn() { ClickTab(LeaderBoardType::Kill); }

// Not logged in yet: the spinner turns until the login comes. A stale board is downloaded
// (once: a download already on its way is not sent again); a fresh one is drawn at once.
void LeaderBoard::ClickTab(LeaderBoardType type) {
    SetShown(selfRankItem_, false);
    // Set before DrawTabState, which reads it, and before the login check, so that
    // OnBackendLoginSuccess knows which tab to replay.
    _currentLeaderBoardType = type;
    DrawTabState();
    // The rows may still hold the other board, so they are hidden before any wait for a download.
    HideRows();
    BackendManager* manager = BackendManager::instance.Get();
    if (!manager || !manager->IsLoginedBackend()) {
        SetShown(downloadTips_, true);
        StartSpinner();
        return;
    }
    const bool headShot = type == LeaderBoardType::HeadShot;
    // Each board has its own stale and downloading flags, so one can be drawn from the cache while
    // the other is still being fetched.
    const bool stale = headShot ? manager->isNeedDownLoadGlobaHeadShotLeaderboard : manager->isNeedDownLoadGlobaKillLeaderboard;
    if (!stale) {
        ShowBoard(type);
        return;
    }
    const bool downloading = headShot ? manager->isDownLoadingGlobalHeadShotLeaderBoard : manager->isDownLoadingGlobalKillLeaderBoard;
    if (!downloading) {
        // The kill tab is served by the self-country download, and ShowBoard reads the matching
        // self-country list for it.
        if (headShot) manager->DownloadGlobalLeaderBoard();
        else manager->DownloadSelfCountryLeaderBoard();
    }
    SetShown(downloadTips_, true);
    StartSpinner();
}

void LeaderBoard::DrawTabState() {
    const bool headShot = _currentLeaderBoardType == LeaderBoardType::HeadShot;
    if (sf::Image* picture = titleImage_.Get()) picture->SetSprite(ResourceManager::GetInstance().GetLeaderBoardTitleImg(headShot));
    SetText(title_, sf::l10n::Get(headShot ? kHeadShotsTerm : kKillsTerm));
    DimTab(headShotTab_.Get(), !headShot);
    DimTab(killTab_.Get(), _currentLeaderBoardType != LeaderBoardType::Kill);
}

void LeaderBoard::StartSpinner() {
    // Ends a turn already running, since two routines on one wheel would both set its angle. If
    // the tip is missing or has no child to turn, spinning_ then stays false.
    StopSpinner();
    sf::GameObject* tips = downloadTips_.Get();
    if (!tips || tips->transform().ChildCount() == 0) return;
    sf::Transform* spinner = tips->transform().GetChild(0);
    spinner->SetLocalEulerAngles({0, 0, 0});
    spinning_ = true;
    spin_ = StartCoroutine(Spin(spinner));
}

// spinning_ tells whether spin_ holds a started routine, so a call before the first start, or a
// second call in a row, does not touch the handle.
void LeaderBoard::StopSpinner() {
    if (spinning_) StopCoroutine(spin_);
    spinning_ = false;
}

// A full turn every two seconds at constant speed, clockwise as a loading wheel turns.
sf::Routine LeaderBoard::Spin(sf::Transform* spinner) {
    // Held as a Ref so that the loop ends by itself once the wheel is destroyed during a wait.
    const sf::Ref<sf::Transform> target(spinner);
    float turned = 0.0f;
    for (;;) {
        co_await sf::NextFrame();
        if (!target) co_return;
        // A frame of 0.5 s adds 0.5 * 360 / 2 = 90 degrees, and fmod takes 360 back to 0, so the
        // angle never grows without limit. Unscaled time keeps the wheel turning while game time
        // is paused.
        turned = std::fmod(turned + sf::Time::unscaledDeltaTime() * kFullTurn / kSpinSeconds, kFullTurn);
        target->SetLocalEulerAngles({0, 0, -turned});
    }
}

// Both calls draw a board straight from the manager's lists and leave the chosen type, the title
// and the tab dimming as they are.
void LeaderBoard::UpdateGlobalLeaderBoard() { ShowBoard(LeaderBoardType::HeadShot); }
void LeaderBoard::UpdateSelfCountryLeaderBoard() { ShowBoard(LeaderBoardType::Kill); }

void LeaderBoard::ShowBoard(LeaderBoardType type) {
    ShowSelfRank(type);
    const BackendManager* manager = BackendManager::instance.Get();
    // Without a manager the list stays empty, and the empty tip is shown in place of rows.
    _leaderBoardInfoList.clear();
    if (manager)
        _leaderBoardInfoList = type == LeaderBoardType::HeadShot ? manager->GetHeadShotLeadboardInfoList()
                                                                 : manager->GetSelfCountryLeaderBoardInfoList();
    StopSpinner();
    SetShown(downloadTips_, false);
    const bool empty = _leaderBoardInfoList.empty();
    SetShown(emptyTips_, empty);
    if (empty) HideRows();
    else ShowRows();
}

// Grows the pool to the length of the list and never shrinks it. With 10 rows made and 25 entries,
// 15 more are made; a later board of 5 entries uses the first 5 and leaves the other 20 hidden.
void LeaderBoard::ShowRows() {
    const auto prefab = sf::Resources::Load<sf::Prefab>(itemTemplatePath_);
    sf::Transform* content = content_.Get();
    // If the prefab or the content parent is missing, no row is made, and the drawing loop below
    // stops at the rows that exist.
    while (prefab && content && _allLeaderBoardItemList.size() < _leaderBoardInfoList.size()) {
        sf::GameObject* row = sf::Instantiate(*prefab, content);
        row->transform().SetLocalPosition({0, 0, 0});
        row->transform().SetLocalScale({1, 1, 1});
        row->transform().SetLocalEulerAngles({0, 0, 0});
        // The slot is added even when the row has no LeaderBoardItem, so the pool size still rises
        // and the loop ends; the drawing loop skips such a slot.
        _allLeaderBoardItemList.emplace_back(row->GetComponent<LeaderBoardItem>());
    }
    HideRows();
    for (std::size_t i = 0; i < _leaderBoardInfoList.size() && i < _allLeaderBoardItemList.size(); ++i) {
        LeaderBoardItem* item = _allLeaderBoardItemList[i].Get();
        if (!item) continue;
        item->gameObject()->SetActive(true);
        // The place shown is the position in the list, so entry 0 reads 1, whatever rank the entry
        // itself carries.
        item->Init(_leaderBoardInfoList[i], static_cast<int>(i) + 1);
    }
}

void LeaderBoard::HideRows() {
    for (const auto& ref : _allLeaderBoardItemList) {
        if (LeaderBoardItem* item = ref.Get()) {
            item->Clear();
            item->gameObject()->SetActive(false);
        }
    }
}

std::vector<LeaderBoardItem*> LeaderBoard::ShownRows() const {
    std::vector<LeaderBoardItem*> out;
    for (const auto& ref : _allLeaderBoardItemList)
        if (LeaderBoardItem* item = ref.Get(); item && item->gameObject()->ActiveSelf()) out.push_back(item);
    return out;
}

void LeaderBoard::ShowSelfRank(LeaderBoardType type) {
    SetShown(selfRankItem_, true);
    const BackendManager* manager = BackendManager::instance.Get();
    if (!manager) return;
    const BackendPlayerInfoPtr own =
        type == LeaderBoardType::HeadShot ? manager->GetSelfHeadShotRankInfo() : manager->GetSelfKillRankInfo();
    if (!own) return;  // the strip keeps what it showed
    SetText(selfRank_, std::to_string(own->rank));
    SetText(selfName_, manager->GetSelfDisPlayName());
    SetText(selfValue_, std::to_string(own->maxRankItemCount));
    ShowCountryFlag(selfCountry_.Get(), ArchiveData::GetInstance().GetSelfCountryCode());
}

void LeaderBoard::OnClickSelfUpdateBtn() {
    BackendManager* manager = BackendManager::instance.Get();
    if (!manager || _currentLeaderBoardType == LeaderBoardType::Null) return;
    // A reference, so the assignment at the end of the method sets the member that belongs to the
    // board on screen.
    bool& pending = _currentLeaderBoardType == LeaderBoardType::HeadShot ? isUpdatingHeadshot : isUpdatingKill;
    // A press while a refresh of this board is pending is dropped. OnLeaderBoardInfosChanged
    // clears the flag of the chosen tab, and OnEnable clears both.
    if (pending) return;
    // Marking the board stale makes ClickTab take its download branch instead of drawing the
    // cache. On the kill tab, isNeedDownLoadGlobaKillLeaderboard becomes true, and a logged-in
    // ClickTab then calls DownloadSelfCountryLeaderBoard unless that download is already under
    // way.
    if (_currentLeaderBoardType == LeaderBoardType::HeadShot) manager->isNeedDownLoadGlobaHeadShotLeaderboard = true;
    else manager->isNeedDownLoadGlobaKillLeaderboard = true;
    manager->ClearLeaderBoardInfo(_currentLeaderBoardType);
    ClickTab(_currentLeaderBoardType);
    pending = true;
}

// Whichever board arrived, the tab on screen is redrawn from its own cache; while that tab's
// own board is still on its way the spinner keeps turning rather than showing an empty board.
void LeaderBoard::OnLeaderBoardInfosChanged() {
    const BackendManager* manager = BackendManager::instance.Get();
    if (_currentLeaderBoardType == LeaderBoardType::Null || !manager) return;
    const bool headShot = _currentLeaderBoardType == LeaderBoardType::HeadShot;
    (headShot ? isUpdatingHeadshot : isUpdatingKill) = false;
    if (headShot ? manager->isNeedDownLoadGlobaHeadShotLeaderboard : manager->isNeedDownLoadGlobaKillLeaderboard) return;
    ShowBoard(_currentLeaderBoardType);
}

// Replays the chosen tab, which now gets past the login check in ClickTab; with no tab chosen yet
// there is nothing to replay.
void LeaderBoard::OnBackendLoginSuccess() {
    const BackendManager* manager = BackendManager::instance.Get();
    if (manager && manager->IsLoginedBackend() && _currentLeaderBoardType != LeaderBoardType::Null)
        ClickTab(_currentLeaderBoardType);
}
