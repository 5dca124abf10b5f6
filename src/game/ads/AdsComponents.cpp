/*
 * Binds the ad component classes to text names in the engine's component registry, so code that
 * has only a name can create the matching component. The names are separate string literals, so
 * renaming a class leaves its registered name unchanged until the string is edited too, and data
 * that uses the old name keeps working.
 */
#include "game/ads/AdsComponents.h"

#include "game/ads/AdHighlyRecommented.h"
#include "game/ads/AdsPromotionIcon.h"
#include "game/ads/MoreGameBtn.h"
#include "game/ads/MoreGameItem.h"
#include "game/ads/MoreGamePlane.h"
#include "game/ads/PromotionManager.h"
#include "game/ads/Rate.h"
#include "game/ads/UIPromotionIcon.h"
#include "game/ads/UIPromotionOfferWallItem.h"
#include "game/ads/DemoMirelRewardCount.h"
#include "game/ads/FlipNativeAd.h"
#include "game/ads/MirelAdsCheckRewardEnable.h"
#include "game/ads/Native.h"
#include "game/ads/NativeADInGame.h"
#include "game/ads/NativeAdScene.h"
#include "game/ads/ShowBanner.h"
#include "platform/engine/ComponentRegistry.h"

void RegisterAdsComponents() {
    // Held by reference, because the registrations must land in the shared registry that
    // Instance() returns. Each call then pairs the template type with its string, and the two must
    // agree.
    auto& registry = sf::ComponentRegistry::Instance();
    registry.Register<MirelAdsCheckRewardEnable>("MirelAdsCheckRewardEnable");
    registry.Register<ShowBanner>("ShowBanner");
    registry.Register<NativeADInGame>("NativeADInGame");
    registry.Register<FlipNativeAd>("FlipNativeAd");
    registry.Register<Native>("Native");
    registry.Register<NativeAdScene>("NativeAdScene");
    registry.Register<DemoMirelRewardCount>("DemoMirelRewardCount");
    registry.Register<AdHighlyRecommented>("AdHighlyRecommented");
    registry.Register<AdsPromotionIcon>("AdsPromotionIcon");
    registry.Register<MoreGamePlane>("MoreGamePlane");
    registry.Register<MoreGameItem>("MoreGameItem");
    registry.Register<MoreGameBtn>("MoreGameBtn");
    registry.Register<Rate>("Rate");
    registry.Register<PromotionManager>("PromotionManager");
    registry.Register<UIPromotionIcon>("UIPromotionIcon");
    registry.Register<UIPromotionOfferWallItem>("UIPromotionOfferWallItem");
}
