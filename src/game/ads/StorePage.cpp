/*
 * Forms a store address by appending the package id to the configured prefix, and hands it to the
 * OS to open.
 */
#include "game/ads/StorePage.h"

#include "game/foundation/GameConfig.h"
#include "platform/engine/Log.h"
#include "platform/engine/Os.h"

namespace store_page {

std::string Address(const std::string& packageId) { return std::string(GameConfig::storeDetailsPrefix) + packageId; }

void Open(const std::string& packageId) {
    // An empty id would open the bare prefix.
    if (packageId.empty()) {
        sf::log::Warning("store page: no package to open");
        return;
    }
    sf::os::OpenURL(Address(packageId));
}

}  // namespace store_page
