/*
 * Fills the panel on which a map and one of its levels are chosen. Awake builds one toggle per
 * level but keeps the grid invisible; each time the panel opens, a short coroutine announces the
 * archived map and then reveals the grid. The announcement travels through the map buttons and the
 * lobby and comes back as OnChooseMap, which stores the choice, sets the toggles and shows the
 * lock tips if needed. A watched video writes the unlock and sends an event that takes the same
 * route again.
 */
#include "game/menus/MapLevelPlane.h"

#include <algorithm>

#include "game/ads/PromotionGameManager.h"
#include "game/ads/PromotionPick.h"
#include "game/ads/StorePage.h"
#include "game/foundation/ArchiveData.h"
#include "game/foundation/EventDispatcher.h"
#include "game/foundation/EventManager.h"
#include "game/foundation/EventStringEnum.h"
#include "game/foundation/GameConfig.h"
#include "game/foundation/GameConst.h"
#include "game/foundation/GameUtility.h"
#include "game/foundation/ResourceManager.h"
#include "game/menus/LoadingOnces.h"
#include "game/menus/MapChooseBtn.h"
#include "game/menus/MapLevelToggle.h"
#include "game/menus/MenuButtons.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Log.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/engine/ui/ToggleGroup.h"

sf::Ref<MapLevelPlane> MapLevelPlane::instance;

namespace {
EventManager& Bus() { return EventDispatcher::GetInstance().GetEventManagerInstance(); }

template <class T>
T* Find(sf::Transform* root, const char* name) {
    return GameUtility::FindDeepChild<T>(root, name);
}

// Walks depth first and parent before child, so the list follows the scene's order.
// AnnounceArchivedMap relies on that, because it turns a list index into a scroll position.
void CollectMapButtons(sf::Transform* t, std::vector<sf::Ref<MapChooseBtn>>& out) {
    if (auto* button = t->gameObject()->GetComponent<MapChooseBtn>()) out.emplace_back(button);
    for (sf::Transform* child : t->Children()) CollectMapButtons(child, out);
}
}  // namespace

void MapLevelPlane::Awake() {
    instance = this;
    eachMapLevel = GameConfig::eachMapLevelCount;
    levelGrid_ = Find<sf::RectTransform>(transform(), kLevelGridName);
    mapGrid_ = Find<sf::RectTransform>(transform(), kMapGridName);
    toggleGroup_ = Find<sf::ToggleGroup>(transform(), kLevelGridName);
    if (sf::RectTransform* grid = levelGrid_.Get())
        levelGridFade_ = grid->gameObject()->GetOrAddComponent<sf::CanvasGroup>();
    // The bar, its text and the watch button are searched for below the tips object only, so
    // objects of the same name elsewhere in the panel are not picked up.
    if (sf::Transform* tips = GameUtility::FindDeepChild(transform(), kLockTipsName)) {
        lockTips_ = tips->gameObject();
        progressBar_ = Find<sf::Image>(tips, kProgressBarName);
        progressText_ = Find<sf::Text>(tips, kProgressTextName);
        watchButton_ = Find<sf::Button>(tips, kWatchButtonName);
    }
    content_ = Find<sf::RectTransform>(transform(), kContentName);
    recommendButton_ = Find<sf::Button>(transform(), kRecommendButtonName);
    if (sf::RectTransform* grid = mapGrid_.Get()) CollectMapButtons(grid->transform(), mapButtons_);
    menus::OnClick(watchButton_.Get(), this, "MapLevelPlane.Watch", [this] { OnWatchAdsClicked(); });
    menus::OnClick(recommendButton_.Get(), this, "MapLevelPlane.Recommend", [this] {
        // The pointer is empty until PromotionPick has found a game, so a press before that opens
        // nothing.
        if (chosenPromotion_) store_page::Open(chosenPromotion_->gamePackageId);
    });
    // Hidden until a promoted game is chosen.
    if (sf::Button* recommend = recommendButton_.Get()) recommend->gameObject()->SetActive(false);
    // Fresh toggles have neither numbers nor locks: a locked level could be pressed before the
    // announcement gives them.
    ShowLevelGrid(false);
    CreateToggles();
}

void MapLevelPlane::OnDestroy() {
    if (instance.Get() == this) instance.Reset();
}

// Needs levelGrid_ and toggleGroup_ from Awake. If the template or the grid is missing, toggles_
// stays empty and OnChooseMap simply has no toggles to set.
void MapLevelPlane::CreateToggles() {
    auto prefab = ResourceManager::GetInstance().GetMapLevelToggle();
    sf::RectTransform* grid = levelGrid_.Get();
    if (!prefab || !grid) {
        sf::log::Error("MapLevelPlane: no level toggle template or level grid");
        return;
    }
    // Levels count from 1 while the vector counts from 0: level k sits at toggles_[k - 1], as
    // OnChooseMap expects.
    for (int k = 1; k <= eachMapLevel; ++k) {
        sf::GameObject* object = sf::Instantiate(*prefab, grid->transform());
        object->SetName(kTogglePrefix + std::to_string(k));
        object->transform().SetLocalScale(sf::Vector3(1, 1, 1));
        auto* toggle = object->GetOrAddComponent<MapLevelToggle>();
        toggle->SetMapLevelIndex(k);
        // Sharing one group is what makes the toggles exclusive, so switching one on switches the
        // previous one off.
        if (sf::Toggle* t = toggle->GetToggle()) t->SetGroup(toggleGroup_.Get());
        toggles_.push_back(toggle);
    }
}

void MapLevelPlane::OnEnable() {
    Bus().AddEventListener(EventStringEnum::OnHighlyRecommentedDataDownload, EventCallback<>(this, &MapLevelPlane::PromotionPick));
    StartCoroutine(AnnounceChosenMap());
}

void MapLevelPlane::OnDisable() {
    Bus().RemoveEventListener(EventStringEnum::OnHighlyRecommentedDataDownload,
                              EventCallback<>(this, &MapLevelPlane::PromotionPick));
}

// Called after each opening and again when the promotion data arrives, so the game on offer can
// change while the panel is open. With no data it returns early and leaves the earlier choice and
// the button as they were.
void MapLevelPlane::PromotionPick() {
    const PromotionGameManager* manager = PromotionGameManager::instance;
    if (!manager || manager->HighlyPromotionGameInfoList().empty()) return;
    const auto& list = manager->HighlyPromotionGameInfoList();
    const std::size_t index = promotion_pick::RandomIndex(list, list.size());
    chosenPromotion_ = list[index];
    sf::log::Info(kPromotionPickLog + std::to_string(index));
    if (sf::Button* recommend = recommendButton_.Get()) recommend->gameObject()->SetActive(true);
}

// Once the panel is up: the promoted game picked, the wide-screen shift, then the archived map announced once per menu
// scene, which makes its button report its lock and the lobby call OnChooseMap; then the grid shows.
sf::Routine MapLevelPlane::AnnounceChosenMap() {
    co_await sf::Seconds(kAnnounceDelay);
    PromotionPick();
    // The coroutine runs at each opening; the flag limits the shift to the first one that finds a
    // wide screen. Only x is replaced, y keeps its value.
    if (screenWidth > initialScreenWidth && !widthAdjusted_) {
        widthAdjusted_ = true;
        if (sf::RectTransform* content = content_.Get())
            content->SetAnchoredPosition({middleLevelToRightPixelUnit + kWideScreenExtraShift, content->anchoredPosition().y});
    }
    AnnounceArchivedMap();
    ShowLevelGrid(true);
}

void MapLevelPlane::AnnounceArchivedMap() {
    const std::string chosen = ArchiveData::GetInstance().GetChooseMapName();
    if (chosen == lastChooseMapName) return;
    lastChooseMapName = chosen;
    for (size_t i = 0; i < mapButtons_.size(); ++i) {
        MapChooseBtn* button = mapButtons_[i].Get();
        if (!button || button->mapName != chosen) continue;
        if (sf::RectTransform* grid = mapGrid_.Get())
            grid->SetAnchoredPosition({grid->anchoredPosition().x, static_cast<float>(i) * kMapButtonPitch + kMapGridOffset});
        Bus().TriggerEvent(EventStringEnum::OnSelectedMapChanged, chosen);
        return;
    }
    // An empty name, or one no button has (a damaged archive), selects the first map.
    if (!mapButtons_.empty() && mapButtons_.front())
        Bus().TriggerEvent(EventStringEnum::OnSelectedMapChanged, mapButtons_.front()->mapName);
}

// Works through the canvas group instead of deactivating the grid: the toggles stay active, but
// are neither drawn nor able to take presses.
void MapLevelPlane::ShowLevelGrid(bool shown) {
    sf::CanvasGroup* fade = levelGridFade_.Get();
    if (!fade) return;
    fade->alpha = shown ? 1.0f : 0.0f;
    fade->interactable = shown;
    fade->blocksRaycasts = shown;
}

void MapLevelPlane::OnChooseMap(const std::string& mapName, int mapBgiLevel, bool isLocked) {
    sf::log::Info("MapLevelPlane OnChooseMap " + mapName);
    ShowLockTips(false);
    ArchiveData& archive = ArchiveData::GetInstance();
    archive.SetChooseMapName(mapName);
    GameConst& config = GameConst::GetInstance();
    config.currentMapName = mapName;

    const int progress = archive.GetMapLevel(mapName);
    const int count = static_cast<int>(toggles_.size());
    // One past the last level stands for a finished map. With 20 toggles top is 21, a value no
    // toggle matches.
    const int top = count + 1;
    int preselected = 0;  // none
    if (LoadingOnces* once = LoadingOnces::Instance.Get()) {
        if (once->isToNextLevel) {
            // After level 7 this selects 8. After level 20 of 20 it gives 21, so no toggle is
            // switched on here, and since the value is not 0 the saved progress is not used
            // instead.
            preselected = std::min(top, once->currentLevel + 1);
            once->isToNextLevel = false;
        }
        // Tested second, so a retry wins if both flags are set. Clearing the flags makes them
        // count for one announcement; the next map chosen falls back to its saved progress.
        if (once->isRetryCurrentLevel) {
            preselected = once->currentLevel;
            once->isRetryCurrentLevel = false;
        }
    }
    const int reach = std::min(top, progress);
    // The page follows the preselected level if there is one, otherwise the progress reached, so
    // that the level in question is in view.
    const bool lowerPage = preselected > kFirstPageLevels || (preselected == 0 && reach > kFirstPageLevels);
    if (sf::RectTransform* grid = levelGrid_.Get())
        grid->SetAnchoredPosition({grid->anchoredPosition().x, lowerPage ? kLowerPageScroll : 0.0f});

    for (int k = 1; k <= count; ++k) {
        MapLevelToggle* toggle = toggles_[static_cast<size_t>(k - 1)];
        if ((preselected == 0 && k == progress) || k == preselected) toggle->SetIsOn(true);
        toggle->SetMapNowLevel(reach, mapBgiLevel, 1);
    }

    if (!isLocked) return;
    ShowLockTips(true);
    const int done = config.DownMapIndexUnlockLevelNum(mapBgiLevel);
    // Half of all levels on the earlier maps is required. For map 3 with 20 levels each that is 2
    // * 20 / 2 = 20, so 5 levels done fill the bar to 0.25 and the text reads 5/20.
    const int needed = (mapBgiLevel - 1) * eachMapLevel / 2;
    if (sf::Image* bar = progressBar_.Get())
        bar->SetFillAmount(static_cast<float>(done) / (static_cast<float>(eachMapLevel * (mapBgiLevel - 1)) * 0.5f));
    if (sf::Text* text = progressText_.Get()) text->text = std::to_string(done) + "/" + std::to_string(needed);
}

float MapLevelPlane::LevelGridScroll() const {
    const sf::RectTransform* grid = levelGrid_.Get();
    return grid ? grid->anchoredPosition().y : 0.0f;
}

void MapLevelPlane::ShowLockTips(bool shown) {
    if (sf::GameObject* tips = lockTips_.Get()) tips->SetActive(shown);
    // The watch button is switched on again with each showing, whatever state it was left in.
    if (shown)
        if (sf::Button* watch = watchButton_.Get()) watch->gameObject()->SetActive(true);
}

void MapLevelPlane::OnWatchAdsClicked() {
    unlockVideo_.Ask<MapLevelPlane>(this, [](MapLevelPlane& self) {
        // The name is read when the reward arrives, not when the button is pressed, so the unlock
        // goes to the map that is current at that moment.
        self.mapToUnlock = GameConst::GetInstance().currentMapName;
        // Must be stored before the event, because the event makes the map buttons check their
        // locks at once; the selected one then reports the result, and OnChooseMap hides the tips
        // if the map is open.
        ArchiveData::GetInstance().SetIsUnLockedNum(self.mapToUnlock, 1);
        Bus().TriggerEvent(EventStringEnum::OnUnlockMapByMoney);
    });
}
