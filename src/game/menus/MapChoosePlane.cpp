/*
 * Runs the menu scene's lobby: it finds its child objects by name, wires the buttons, then reacts
 * to clicks, bus events and per-frame checks. Awake leaves the map and level panel closed;
 * OnEnable subscribes to the bus and may reopen the panel straight after a level, according to the
 * flags in LoadingOnces. A chosen map arrives as an OnChooseMap event, is passed on to
 * MapLevelPlane and is remembered in currentMapIndex, which Play later checks for a lock. Other
 * windows go through the UIMainController stack, while the panel is switched on and off directly.
 */
#include "game/menus/MapChoosePlane.h"

#include <algorithm>

#include "game/ads/MirelAdsManager.h"
#include "game/ads/PromotionGameManager.h"
#include "game/foundation/ArchiveData.h"
#include "game/foundation/AudioManager.h"
#include "game/foundation/EventDispatcher.h"
#include "game/foundation/EventManager.h"
#include "game/foundation/EventStringEnum.h"
#include "game/foundation/GameConfig.h"
#include "game/foundation/GameConst.h"
#include "game/foundation/GameUtility.h"
#include "game/foundation/ResourceManager.h"
#include "game/menus/LoadingGame.h"
#include "game/menus/LoadingOnces.h"
#include "game/menus/MapLevelPlane.h"
#include "game/menus/MenuButtons.h"
#include "game/menus/UIMainController.h"
#include "game/menus/UIWindowManager.h"
#include "game/online/BackendManager.h"
#include "game/online/CountryFlag.h"
#include "game/online/LeaderBoard.h"
#include "game/online/SelfProfile.h"
#include "platform/engine/Log.h"
#include "platform/engine/Os.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/GridLayoutGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/window/Input.h"
#include "platform/engine/window/KeyNames.h"

sf::Ref<MapChoosePlane> MapChoosePlane::Instance;

namespace {
EventManager& Bus() { return EventDispatcher::GetInstance().GetEventManagerInstance(); }

sf::GameObject* ChildObject(sf::Transform* root, const char* name) {
    sf::Transform* found = GameUtility::FindDeepChild(root, name);
    return found ? found->gameObject() : nullptr;
}

void ShowNativeAd() { MirelAdsManager::GetInstance()->ShowNative(); }

UIMainController* Stack() { return UIMainController::GetInstance(); }

void Hide(sf::GameObject* o) {
    if (o) o->SetActive(false);
}
}  // namespace

// Every lookup must come before WireButtons, which binds the handlers to the references found
// here. A child that is not found leaves its reference empty, and later uses check for that.
void MapChoosePlane::Awake() {
    Instance = this;
    sf::Transform* root = transform();
    back_ = menus::FindButton(root, kBackButton);
    map_ = menus::FindButton(root, kMapButton);
    play_ = menus::FindButton(root, kPlayButton);
    shop_ = menus::FindButton(root, kShopButton);
    rank_ = menus::FindButton(root, kRankButton);
    lobby_ = menus::FindButton(root, kLobbyButton);
    setting_ = menus::FindButton(root, kSettingButton);
    self_ = menus::FindButton(root, kSelfButton);
    videoReward_ = menus::FindButton(root, kVideoRewardButton);
    rate_ = menus::FindButton(root, kRateButton);
    blur_ = ChildObject(root, kBlurImage);
    topPlane_ = ChildObject(root, kTopPlane);
    bottomPlane_ = ChildObject(root, kBottomPlane);
    if (sf::GameObject* bottom = bottomPlane_.Get()) bottomGrid = bottom->GetComponent<sf::GridLayoutGroup>();
    head_ = GameUtility::FindDeepChild<sf::Image>(root, kHeadImage);
    flag_ = GameUtility::FindDeepChild<sf::Image>(root, kFlagImage);
    name_ = GameUtility::FindDeepChild<sf::Text>(root, kNameText);
    // The panel component is attached here if the scene object lacks it, and the panel starts
    // closed so that IsMapLevelPanelOpen is false until something opens it.
    if (sf::GameObject* panel = ChildObject(root, MapLevelPlane::kObjectName)) {
        mapLevelPanel_ = panel->GetOrAddComponent<MapLevelPlane>();
        panel->SetActive(false);
    }
    // Hidden only until Start, where VideoRewardCheck switches it on in its first pass.
    if (videoReward_) Hide(videoReward_->gameObject());
    Hide(blur_.Get());
    if (back_) Hide(back_->gameObject());
    WireButtons();
}

void MapChoosePlane::WireButtons() {
    menus::OnClick(back_.Get(), this, "Lobby.Back", [this] { OnClickBackBtn(); });
    menus::OnClick(map_.Get(), this, "Lobby.Map", [this] { OnClickMapBtn(); });
    menus::OnClick(play_.Get(), this, "Lobby.Play", [this] { OnClickPlayBtn(); });
    menus::OnClick(shop_.Get(), this, "Lobby.Shop", [this] { OnClickShopBtn(); });
    menus::OnClick(rank_.Get(), this, "Lobby.Rank", [this] { OnClickRankBtn(); });
    menus::OnClick(lobby_.Get(), this, "Lobby.Lobby", [this] { OnClickLobbyBtn(); });
    menus::OnClick(setting_.Get(), this, "Lobby.Setting", [this] { OnClickSettingBtn(); });
    menus::OnClick(self_.Get(), this, "Lobby.Self", [this] { OnClickSelfBtn(); });
    menus::OnClick(videoReward_.Get(), this, "Lobby.Video", [this] { OnClickVideoRewardBtn(); });
    menus::OnClick(rate_.Get(), this, "Lobby.Rate", [this] { OnClickRateBtn(); });
}

void MapChoosePlane::OnDestroy() {
    // Only the current holder clears the reference: if another lobby's Awake has already replaced
    // it, destroying this one must not wipe the newer entry.
    if (Instance.Get() == this) Instance.Reset();
}

void MapChoosePlane::Start() {
    StartCoroutine(VideoRewardCheck());
    FillTopBar();
}

// The free-coins button is shown at once and again every two seconds.
sf::Routine MapChoosePlane::VideoRewardCheck() {
    for (;;) {
        if (videoReward_) videoReward_->gameObject()->SetActive(true);
        co_await sf::Seconds(kVideoCheckInterval);
    }
}

// The backend session's avatar and name; before it has them, what the archive kept last time.
void MapChoosePlane::FillTopBar() {
    const ArchiveData& archive = ArchiveData::GetInstance();
    BackendManager* backend = BackendManager::instance.Get();
    // The avatar and the name fall back differently: the avatar index comes from the archive only
    // when there is no backend object, the name also when the backend returns an empty one. The
    // flag is read from the archive in both cases.
    const int head = backend ? backend->GetHeadIconIndex(false) : archive.GetSelfHeadSpriteIndex();
    std::string name = backend ? backend->GetSelfDisPlayName() : std::string();
    if (name.empty()) name = archive.GetSelfName();
    if (sf::Image* image = head_.Get()) image->SetSprite(ResourceManager::GetInstance().GetHeadSprite(head));
    if (sf::Text* text = name_.Get()) text->text = name;
    ShowCountryFlag(flag_.Get(), archive.GetSelfCountryCode());
}

// Each listener added here has its counterpart in OnDisable with the same event and method; a new
// one has to be added in both places, or it stays registered while the lobby is off.
void MapChoosePlane::OnEnable() {
    Bus().AddEventListener(EventStringEnum::OnChooseMap,
                           EventCallback<std::string, int, bool>(this, &MapChoosePlane::OnChooseMapEvent));
    Bus().AddEventListener(EventStringEnum::OnSelfInfoChanged, EventCallback<>(this, &MapChoosePlane::OnSelfInfoChanged));
    Bus().AddEventListener(EventStringEnum::OnHighlyRecommentedDataDownload,
                           EventCallback<>(this, &MapChoosePlane::OnHighlyRecommentedDataDownload));
    Bus().AddEventListener(EventStringEnum::OnUnlockMapByMoney, EventCallback<>(this, &MapChoosePlane::OnUnlockMapByCost));
    Bus().AddEventListener(EventStringEnum::OnFacebookNativeAdsLoaded, EventCallback<>(this, &MapChoosePlane::OnNativeAdsLoaded));
    StartCoroutine(ActivationSteps());
    if (LoadingOnces* once = LoadingOnces::Instance.Get()) {
        // The two flags are only read here. MapLevelPlane::OnChooseMap needs them afterwards to
        // preselect the level, and clears them itself.
        if (once->isToNextLevel || once->isRetryCurrentLevel) OpenMapLevelPanel();
        // When the player comes from the results screen this check is left to ActivationSteps,
        // which clears isShowAdsFromSettlement first.
        if (once->isFirstAppShowHighRecommented && !once->isShowAdsFromSettlement) FirstShowCheck();
    }
}

// The start-up showing of our other games is used up once the backend has brought the promotion
// data and there is a game to show, outside the loading screen.
void MapChoosePlane::FirstShowCheck() {
    LoadingOnces* once = LoadingOnces::Instance.Get();
    const BackendManager* backend = BackendManager::instance.Get();
    const PromotionGameManager* promotion = PromotionGameManager::instance;
    UIMainController* stack = Stack();
    if (!once || !once->isFirstAppShowHighRecommented) return;
    if (!backend || !backend->isHighlyRecommentedDataAlreadyDownload) return;
    if (!promotion || promotion->HighlyPromotionGameInfoList().empty()) return;
    if (stack && stack->GetCurrentUIType() == ::UIType::Loading) return;
    once->isFirstAppShowHighRecommented = false;
}

void MapChoosePlane::OnDisable() {
    Bus().RemoveEventListener(EventStringEnum::OnChooseMap,
                              EventCallback<std::string, int, bool>(this, &MapChoosePlane::OnChooseMapEvent));
    Bus().RemoveEventListener(EventStringEnum::OnSelfInfoChanged, EventCallback<>(this, &MapChoosePlane::OnSelfInfoChanged));
    Bus().RemoveEventListener(EventStringEnum::OnHighlyRecommentedDataDownload,
                              EventCallback<>(this, &MapChoosePlane::OnHighlyRecommentedDataDownload));
    Bus().RemoveEventListener(EventStringEnum::OnUnlockMapByMoney, EventCallback<>(this, &MapChoosePlane::OnUnlockMapByCost));
    Bus().RemoveEventListener(EventStringEnum::OnFacebookNativeAdsLoaded, EventCallback<>(this, &MapChoosePlane::OnNativeAdsLoaded));
}

// The bottom bar comes in just after the lobby, the music a little later; after a level the
// hand-over flag for the ad is cleared and the start-up showing of our other games checked.
sf::Routine MapChoosePlane::ActivationSteps() {
    co_await sf::Seconds(kBottomBarDelay);
    if (sf::GameObject* bottom = bottomPlane_.Get()) bottom->SetActive(true);
    // Both delays count from activation, so the first wait is subtracted: 0.01 s, then 0.49 s,
    // which starts the music at 0.5 s.
    co_await sf::Seconds(kMusicDelay - kBottomBarDelay);
    StartMenuMusic();
    if (LoadingOnces* once = LoadingOnces::Instance.Get(); once && once->isShowAdsFromSettlement) {
        once->isShowAdsFromSettlement = false;
        FirstShowCheck();
    }
}

void MapChoosePlane::OnWindowEnter() { StartMenuMusic(); }

void MapChoosePlane::StartMenuMusic() {
    if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayBackGroundMusic(MusicType::Music_MainInterface, true);
}

void MapChoosePlane::Update() {
    LoadingOnces* once = LoadingOnces::Instance.Get();
    // The splash stores the width at its own time, so this polls until it is no longer 0 and then
    // runs once. A width of 1080 gives five columns of 216 units each.
    if (!isInitWidth && once && once->screenWidth != 0) {
        isInitWidth = true;
        if (sf::GridLayoutGroup* grid = bottomGrid.Get()) grid->cellSize.x = once->screenWidth / kBottomBarColumns;
        // The panel gets its width from this value whenever it is opened, and uses it to decide on
        // the wide-screen shift.
        GameConfig::realScreenWidth = once->screenWidth;
    }
    UIMainController* stack = Stack();
    // Escape acts as the settings button, except while the loading window is on top, where it
    // would put settings over a level that is being loaded.
    if (sf::Input::GetKeyDown(sf::keys::kEscape) && (!stack || stack->GetCurrentUIType() != ::UIType::Loading))
        OnClickSettingBtn();
}

bool MapChoosePlane::IsMapLevelPanelOpen() const {
    const MapLevelPlane* panel = mapLevelPanel_.Get();
    // Asks for the panel's own active flag, the one that OpenMapLevelPanel and CloseMapLevelPanel
    // set.
    return panel && panel->gameObject()->ActiveSelf();
}

void MapChoosePlane::ShowBlur(bool shown) {
    if (sf::GameObject* blur = blur_.Get()) blur->SetActive(shown);
}

void MapChoosePlane::ShowBars(bool shown) {
    if (sf::GameObject* top = topPlane_.Get()) top->SetActive(shown);
    if (sf::GameObject* bottom = bottomPlane_.Get()) bottom->SetActive(shown);
}

void MapChoosePlane::OpenMapLevelPanel() {
    // The stack is emptied even when the panel turns out to be open already, so a window lying
    // over the panel is taken away in either case.
    if (UIMainController* stack = Stack()) stack->Clear();
    MapLevelPlane* panel = mapLevelPanel_.Get();
    if (!panel || IsMapLevelPanelOpen()) return;
    // Set before activation, because activating the panel starts AnnounceChosenMap, which compares
    // this width.
    panel->screenWidth = GameConfig::realScreenWidth;
    panel->gameObject()->SetActive(true);
    ShowBlur(true);
    if (back_) back_->gameObject()->SetActive(true);
}

void MapChoosePlane::CloseMapLevelPanel() {
    // Closes the panel alone. The blur and the back button are left to the caller, since the shop
    // and the ranks want the blur to stay.
    if (MapLevelPlane* panel = mapLevelPanel_.Get()) panel->gameObject()->SetActive(false);
}

// Reached through the selected map button, both after a click and when the panel announces the
// archived map. An unlock brings the same event again with locked false, which refreshes the panel
// without another click.
void MapChoosePlane::OnChooseMapEvent(const std::string& mapName, int mapIndex, bool locked) {
    MapLevelPlane* panel = mapLevelPanel_.Get();
    if (!panel) return;
    panel->screenWidth = GameConfig::realScreenWidth;
    panel->gameObject()->SetActive(true);
    panel->OnChooseMap(mapName, mapIndex, locked);
    currentMapIndex = mapIndex;
}

void MapChoosePlane::OnClickBackBtn() {
    // With the panel closed this does nothing; windows on the stack are not affected by this
    // button.
    if (!IsMapLevelPanelOpen()) return;
    CloseMapLevelPanel();
    ShowBlur(false);
    if (back_) back_->gameObject()->SetActive(false);
}

void MapChoosePlane::OnClickMapBtn() {
    ShowNativeAd();
    OpenMapLevelPanel();
}

// Works in two steps: the first press opens the panel, and a press with the panel open starts the
// level. Before any map has been announced, currentMapIndex is 1, so the lock test looks at the
// first map.
void MapChoosePlane::OnClickPlayBtn() {
    ShowNativeAd();
    if (!IsMapLevelPanelOpen()) {
        OpenMapLevelPanel();
        return;
    }
    if (GameConst::GetInstance().CheckIsLocked(currentMapIndex)) return;
    UIMainController* stack = Stack();
    // The cast yields null both for a missing window and for one of another type. Testing it
    // before anything is hidden keeps the lobby usable when loading cannot begin.
    auto* loading = dynamic_cast<LoadingGame*>(UIWindowManager::GetInstance().GetWindow(::UIType::Loading));
    if (!stack || !loading) {
        sf::log::Error("MapChoosePlane: no window stack or loading window");
        return;
    }
    // The menu's native ad stays in the menu: the level is not played under it.
    MirelAdsManager::GetInstance()->HideNative();
    ShowBars(false);
    // The loading window goes on the stack before the load starts, so that the tests for
    // UIType::Loading, such as the one on Escape, already hold while the scene loads.
    stack->Push(::UIType::Loading);
    StartCoroutine(loading->LoadScene(GameConst::GetInstance().GetSceneName()));
}

void MapChoosePlane::OnClickShopBtn() {
    ShowNativeAd();
    ShowBlur(true);
    CloseMapLevelPanel();
    if (UIMainController* stack = Stack()) {
        // Clearing before the push leaves the shop as the only window, whichever one was open
        // before.
        stack->Clear();
        stack->Push(::UIType::ShopPlane);
    }
}

void MapChoosePlane::OnClickRankBtn() {
    ShowBlur(true);
    CloseMapLevelPanel();
    if (UIMainController* stack = Stack()) {
        stack->Clear();
        stack->Push(::UIType::LeaderBoard);
    }
    // Comes after the push, so the leaderboard window has been asked for before its board is told
    // to set itself up.
    if (LeaderBoard* board = LeaderBoard::instance.Get()) board->OnEnableChooseHeadShot();
}

// Returns to the bare lobby from any state: panel, blur, back button and stacked windows all go,
// and each step does no harm if there was nothing to close.
void MapChoosePlane::OnClickLobbyBtn() {
    ShowNativeAd();
    ShowBlur(false);
    CloseMapLevelPanel();
    if (back_) back_->gameObject()->SetActive(false);
    if (UIMainController* stack = Stack()) stack->Clear();
}

void MapChoosePlane::OnClickSettingBtn() {
    ShowNativeAd();
    // Pushed without clearing, unlike the shop and the ranks, so whatever was open, the panel
    // included, stays underneath.
    if (UIMainController* stack = Stack()) stack->Push(::UIType::Setting);
}

void MapChoosePlane::OnClickSelfBtn() {
    ShowNativeAd();
    if (UIMainController* stack = Stack()) stack->Push(::UIType::SelfProfile);
    if (SelfProfile* profile = SelfProfile::instance.Get()) profile->OnPlaneEnable();
}

void MapChoosePlane::OnClickVideoRewardBtn() {
    freeCoinsVideo_.Ask<MapChoosePlane>(this, [](MapChoosePlane&) {
        // The reward is handed over as a negative expense: with a reward of 50, UseMoney receives
        // -50 and the toast shows 50.
        ArchiveData::GetInstance().UseMoney(-GameConfig::watchVideoRewardNum);
        menus::Toast("Toast/GotCoins", std::to_string(GameConfig::watchVideoRewardNum));
    });
}

void MapChoosePlane::OnClickRateBtn() { sf::os::OpenURL(std::string(GameConfig::RateGameAndroidUrl)); }
