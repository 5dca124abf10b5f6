/*
 * Forwards both calls to the shared CommonBridge instance and keeps no state.
 */
#include "game/ads/CommHelper.h"

#include "platform/adbridge/CommonBridge.h"

void CommHelper::ShowPrivacyDetail() { sf::adbridge::CommonBridge::getInstance()->showPrivacyDetail(); }

void CommHelper::ExitGame() { sf::adbridge::CommonBridge::getInstance()->exitGame(); }
