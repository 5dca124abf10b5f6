/*
 * Rotates one promotion icon through the games that PromotionGameManager hands out. Enabling the
 * component makes sure the lists exist, subscribes to the change event and shows a first game.
 * After that, either the event or the deadline checked in Update leads to ShowNextIcon, which
 * stores the game in shown_, restarts the deadline and plays the pop-in. A click reads shown_, so
 * it follows the icon last put up.
 */
#include "game/ads/AdsPromotionIcon.h"

#include "game/ads/PromotionGameManager.h"
#include "game/ads/StorePage.h"
#include "game/foundation/EventDispatcher.h"
#include "game/foundation/EventStringEnum.h"
#include "game/foundation/GameUtility.h"
#include "game/foundation/UIFlash.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/tween/TransformTweens.h"
#include "game/menus/MenuButtons.h"

namespace {
EventManager& Bus() { return EventDispatcher::GetInstance().GetEventManagerInstance(); }
}  // namespace

void AdsPromotionIcon::Load(const sf::Fields& f) {
    f.Get("_updateSpakeTime", _updateSpakeTime);
    f.Get("_nextUpdateTime", _nextUpdateTime);
}

void AdsPromotionIcon::Awake() {
    icon_ = GameUtility::FindDeepChild<sf::Image>(transform(), kIcon);
    if (sf::Transform* badge = GameUtility::FindDeepChild(transform(), kBadge)) badge_ = badge->gameObject();
    flash_ = GameUtility::FindDeepChild<UIFlash>(transform(), kFlash);
    menus::OnClick(gameObject()->GetComponent<sf::Button>(), this, "AdsPromotionIcon", [this] { OnClick(); });
}

// The lists are built before listening, so building them does not spin the icon round.
void AdsPromotionIcon::OnEnable() {
    PromotionGameManager& manager = PromotionGameManager::Create();
    if (manager.CommonPromotionGameInfoList().empty()) manager.LocalLoadJsonData();
    Bus().AddEventListener(EventStringEnum::OnCommonRecommentedIconChanged,
                           EventCallback<>(this, &AdsPromotionIcon::ShowNextIcon));
    ShowNextIcon();
}

void AdsPromotionIcon::OnDisable() {
    // Removal names the same event, object and method as the subscription in OnEnable, so each
    // enable is matched by one disable.
    Bus().RemoveEventListener(EventStringEnum::OnCommonRecommentedIconChanged,
                              EventCallback<>(this, &AdsPromotionIcon::ShowNextIcon));
    popIn_.Kill();
}

void AdsPromotionIcon::Update() {
    if (sf::Time::time() >= _nextUpdateTime) ShowNextIcon();
}

void AdsPromotionIcon::ShowNextIcon() {
    auto next = PromotionGameManager::Create().GetIconAdsMessageItem();
    const bool any = next.has_value();
    if (sf::Image* icon = icon_.Get()) icon->gameObject()->SetActive(any);
    if (sf::GameObject* badge = badge_.Get()) badge->SetActive(any);
    // Counted from now and not from the old deadline, so a change caused by the event also gets
    // its full time: shown at 12 s with a 5 s step, the next is due at 17 s. It is set before the
    // empty check, so an empty list is asked again after the step and not every frame.
    _nextUpdateTime = sf::Time::time() + _updateSpakeTime;
    if (!any) return;
    shown_ = std::move(next);
    if (sf::Image* icon = icon_.Get()) icon->SetSprite(shown_->gameIconTexture);
    // A pop-in still running would keep writing the scale, so it ends before the scale drops to
    // its start value.
    popIn_.Kill();
    transform()->SetLocalScale(sf::Vector3(kPopInScale, kPopInScale, kPopInScale));
    popIn_ = sf::tween::Scale(*transform(), 1.0f, kPopInSeconds).SetEase(sf::tween::Ease::OutBack);
    if (UIFlash* flash = flash_.Get()) flash->Play(kFlashDelay);
}

void AdsPromotionIcon::OnClick() {
    if (shown_) store_page::Open(shown_->gamePackageId);
}
