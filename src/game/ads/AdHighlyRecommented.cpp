/*
 * Decides whether a promotion pop-up is due and runs it from showing to closing. Enabling the
 * component checks the play count against the interval, the key forces a show, and both meet in
 * CheckIsShowAdHighlyRecommented. Showing picks an entry, keeps it in adhrm and starts the pulse;
 * closing and opening both go through HideAdHighlyRecommented, which raises the event. The play
 * count lives in LoadingOnces, outside this object.
 */
#include "game/ads/AdHighlyRecommented.h"

#include "game/ads/PromotionGameManager.h"
#include "game/ads/PromotionPick.h"
#include "game/ads/StorePage.h"
#include "game/foundation/EventDispatcher.h"
#include "game/foundation/EventStringEnum.h"
#include "game/foundation/GameUtility.h"
#include "game/menus/LoadingOnces.h"
#include "game/menus/MenuButtons.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/window/Input.h"
#include "platform/tween/TransformTweens.h"

namespace {
EventManager& Bus() { return EventDispatcher::GetInstance().GetEventManagerInstance(); }
}  // namespace

// With an interval of 3, unforced counts 0 to 2 return false, and 3 returns true and restarts at
// 0. A forced show below the interval leaves the count alone, so it does not delay the regular
// turn.
bool AdHighlyRecommented::TakeShowTurn(int& alreadyPlayTimes, int showInterval, bool isNoCheckPlayTimes) {
    if (alreadyPlayTimes < showInterval) return isNoCheckPlayTimes;
    alreadyPlayTimes = 0;
    return true;
}

void AdHighlyRecommented::Awake() {
    sf::Transform* body = GameUtility::FindDeepChild(transform(), kBody);
    if (body) {
        body_ = body->gameObject();
        animationLayer_ = GameUtility::FindDeepChild(body, kAnimationLayer);
        appImage_ = GameUtility::FindDeepChild<sf::Image>(body, kAppImage);
    }
    menus::OnClick(menus::FindButton(transform(), kCloseButton), this, "AdHighlyRecommented.Close",
                   [this] { HideAdHighlyRecommented(); });
    for (const char* open : {kBgButton, kDownloadButton})
        menus::OnClick(menus::FindButton(transform(), open), this, std::string("AdHighlyRecommented.") + open,
                       [this] { OnClickOpenBtn(); });
    // Only the body is switched off, so this component keeps running and Update can still see the
    // key.
    if (sf::GameObject* b = body_.Get()) b->SetActive(false);
}

void AdHighlyRecommented::OnEnable() { CheckIsShowAdHighlyRecommented(false); }

void AdHighlyRecommented::Update() {
    if (sf::Input::GetKeyDown(kShowKey)) CheckIsShowAdHighlyRecommented(true);
}

// The pulse loops without end, so it has to be killed here.
void AdHighlyRecommented::OnDisable() { pulse_.Kill(); }

int AdHighlyRecommented::ShowIntervalNow() const {
    return PromotionGameManager::instance ? PromotionGameManager::instance->ShowInterval() : 1;
}

void AdHighlyRecommented::CheckIsShowAdHighlyRecommented(bool isNoCheckPlayTimes) {
    PromotionGameManager* manager = PromotionGameManager::instance;
    if (!manager || manager->HighlyPromotionGameInfoList().empty()) return;
    LoadingOnces* once = LoadingOnces::Instance.Get();
    // Without a LoadingOnces the count is 0, which an interval of 1 or more treats as not due
    // unless forced.
    int playTimes = once ? once->alreadyPlayTimes : 0;
    const bool show = TakeShowTurn(playTimes, ShowIntervalNow(), isNoCheckPlayTimes);
    if (once) once->alreadyPlayTimes = playTimes;
    if (show) {
        ShowAdHighlyRecommented();
    } else if (sf::GameObject* b = body_.Get()) {
        b->SetActive(false);
    }
}

std::size_t AdHighlyRecommented::GetShowIndex(const std::vector<HighlyPromotionGameInfo>& infoList) {
    return promotion_pick::RandomIndex(infoList, promotion_pick::kPopUpWalk);
}

void AdHighlyRecommented::ShowAdHighlyRecommented() {
    PromotionGameManager* manager = PromotionGameManager::instance;
    if (!manager || manager->HighlyPromotionGameInfoList().empty()) return;
    const auto& list = manager->HighlyPromotionGameInfoList();
    std::size_t index = GetShowIndex(list);
    // The list is known to be non-empty here, so entry 0 exists as the fallback.
    if (index >= list.size()) index = 0;
    isHighlyShowed = true;
    adhrm = list[index];
    if (sf::GameObject* b = body_.Get()) b->SetActive(true);
    if (sf::Image* image = appImage_.Get()) image->SetSprite(adhrm->gameIconTexture);
    if (sf::Transform* layer = animationLayer_.Get()) {
        pulse_.Kill();
        // A pulse killed midway may leave the layer part-scaled; starting again from 1 keeps the
        // swing the same on each show.
        layer->SetLocalScale(sf::Vector3(1, 1, 1));
        pulse_ = sf::tween::Scale(*layer, kPulseScale, kPulseSeconds)
                     .SetEase(sf::tween::Ease::Linear)
                     .SetLoops(-1, sf::tween::LoopType::Yoyo);
    }
}

void AdHighlyRecommented::HideAdHighlyRecommented() {
    isHighlyShowed = false;
    pulse_.Kill();
    if (sf::GameObject* b = body_.Get()) b->SetActive(false);
    Bus().TriggerEvent(EventStringEnum::OnFacebookNativeAdsLoaded);
}

void AdHighlyRecommented::OnClickOpenBtn() {
    // Hiding leaves adhrm set, so the package id can still be read below.
    HideAdHighlyRecommented();
    if (adhrm) store_page::Open(adhrm->gamePackageId);
}
