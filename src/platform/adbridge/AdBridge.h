#pragma once
// The ad object of the publisher's ad library (kAdHelperClass): shows and removes ads by
// placement text and checks whether one is ready. It decides everything about ad networks,
// pacing and filling; the game only asks. Requests are made on the main thread; answers come
// on the bridge's own threads through the AdCallback passed along (which may be null).
#include <memory>
#include <string>

#include "platform/adbridge/AdCallback.h"

namespace sf::adbridge {

class AdBridge {
public:
    virtual ~AdBridge() = default;

    // "getInstance": the installed bridge; the desktop bridge unless another was installed.
    static std::shared_ptr<AdBridge> getInstance();
    // Installs the bridge getInstance hands out (a phone binding, a test's fake); null restores
    // the desktop bridge.
    static void SetInstance(std::shared_ptr<AdBridge> bridge);

    // "showAd": callbacks tell loaded, open, present, click, complete, skip, dismissed or
    // error(code) as the ad goes.
    virtual void showAd(const std::string& placement, std::shared_ptr<AdCallback> callback) = 0;
    // "removeAd": takes the placement's ad off the screen; no callback.
    virtual void removeAd(const std::string& placement) = 0;
    // "checkAdEnable": AdLoaded when an ad is ready, AdError(code) otherwise.
    virtual void checkAdEnable(const std::string& placement, std::shared_ptr<AdCallback> callback) = 0;
};

}  // namespace sf::adbridge
