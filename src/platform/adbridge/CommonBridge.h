#pragma once
// The publisher library's static non-ad helpers (kCommHelperClass): the privacy page, leaving
// the game, a system toast, the publisher's other games and the platform name. Called on the
// main thread.
#include <memory>
#include <string>

namespace sf::adbridge {

class CommonBridge {
public:
    virtual ~CommonBridge() = default;

    // The installed helper; the desktop bridge unless another was installed.
    static std::shared_ptr<CommonBridge> getInstance();
    static void SetInstance(std::shared_ptr<CommonBridge> helper);

    virtual void showPrivacyDetail() = 0;
    virtual void exitGame() = 0;
    virtual void showToast(const std::string& text) = 0;
    virtual void moreGame() = 0;
    virtual std::string getPlatform() = 0;
};

}  // namespace sf::adbridge
