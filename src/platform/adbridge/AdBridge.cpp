/*
 * Keeps one slot each for an installed ad bridge and an installed common helper, both behind one
 * mutex. Lookups fall back to the shared desktop bridge, which serves in both roles, while a slot
 * is empty.
 */
#include "platform/adbridge/AdBridge.h"

#include <mutex>

#include "platform/adbridge/CommonBridge.h"
#include "platform/adbridge/DesktopAdBridge.h"

namespace sf::adbridge {
namespace {

struct Installed {
    std::mutex mutex;
    std::shared_ptr<AdBridge> ads;
    std::shared_ptr<CommonBridge> common;
};
Installed& Slot() {
    static Installed installed;
    return installed;
}

}  // namespace

std::shared_ptr<AdBridge> AdBridge::getInstance() {
    std::lock_guard lock(Slot().mutex);
    // Returned by shared pointer, so a caller keeps its bridge alive even if another is installed
    // meanwhile.
    if (Slot().ads) return Slot().ads;
    return DesktopAdBridge::Shared();
}

void AdBridge::SetInstance(std::shared_ptr<AdBridge> bridge) {
    std::lock_guard lock(Slot().mutex);
    Slot().ads = std::move(bridge);
}

std::shared_ptr<CommonBridge> CommonBridge::getInstance() {
    std::lock_guard lock(Slot().mutex);
    if (Slot().common) return Slot().common;
    return DesktopAdBridge::Shared();
}

void CommonBridge::SetInstance(std::shared_ptr<CommonBridge> helper) {
    std::lock_guard lock(Slot().mutex);
    Slot().common = std::move(helper);
}

}  // namespace sf::adbridge
