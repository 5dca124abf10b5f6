/*
 * Ties the banner to this component's enabled state; disabling without a manager does nothing.
 */
#include "game/ads/ShowBanner.h"

#include "game/ads/MirelAdsManager.h"

void ShowBanner::OnEnable() { MirelAdsManager::GetInstance()->ShowBanner(); }

void ShowBanner::OnDisable() {
    if (MirelAdsManager* ads = MirelAdsManager::FindInstance()) ads->HideBanner();
}
