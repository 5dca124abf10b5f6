/*
 * Shows one entry of the promotion client's icon list, picked by index. Awake finds the child
 * image and text, and Refresh fetches the list anew and redraws both, on enable and after each
 * icon load reported while enabled.
 */
#include "game/ads/UIPromotionOfferWallItem.h"

#include "game/ads/PromotionManager.h"
#include "game/foundation/GameUtility.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

void UIPromotionOfferWallItem::Load(const sf::Fields& f) { f.Get("index", index); }

void UIPromotionOfferWallItem::Awake() {
    icon_ = GameUtility::FindDeepChild<sf::Image>(transform(), kIcon);
    name_ = GameUtility::FindDeepChild<sf::Text>(transform(), kName);
}

void UIPromotionOfferWallItem::OnEnable() {
    PromotionManager::RegisterAdsIconLoadSuccessfulEvent(gameObject(), [this](const AdsMessageItem&) { Refresh(); });
    // Icons that finished before the registration bring no callback, so the place is drawn once
    // here.
    Refresh();
}

void UIPromotionOfferWallItem::OnDisable() { PromotionManager::UnRegisterAdsIconLoadSuccessfulEvent(gameObject()); }

void UIPromotionOfferWallItem::Refresh() {
    PromotionManager* manager = PromotionManager::Instance.Get();
    const auto list = manager ? manager->GetMoreGameIconListWithOutSelf() : std::vector<AdsMessageItem>();
    // With three icons, index 2 shows the last one, while 3 or -1 hides the image and empties the
    // name.
    const bool any = index >= 0 && static_cast<std::size_t>(index) < list.size();
    if (sf::Image* icon = icon_.Get()) {
        icon->gameObject()->SetActive(any);
        if (any) icon->SetSprite(PromotionManager::ChangeTextureToSprite(list[static_cast<std::size_t>(index)].iconTexture));
    }
    if (sf::Text* name = name_.Get()) name->SetText(any ? list[static_cast<std::size_t>(index)].name : std::string());
}
