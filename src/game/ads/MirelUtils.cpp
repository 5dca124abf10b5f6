#include "game/ads/MirelUtils.h"

#include "game/foundation/GameUtility.h"
#include "platform/adbridge/CommonBridge.h"
#include "platform/adbridge/DesktopAdBridge.h"

void MirelUtils::Toast(const std::string& info) {
    // The desktop library cannot reach game code by itself: give it the game's tip first.
    sf::adbridge::DesktopAdBridge::SetToastHook([](const std::string& text) { GameUtility::CreateDoMoveTips(text); });
    sf::adbridge::CommonBridge::getInstance()->showToast(info);
}
