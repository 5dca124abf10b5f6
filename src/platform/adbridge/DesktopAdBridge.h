#pragma once
// The ad bridge and common helper of the desktop build. It stands in for the publisher's phone
// library with the same threading: every answer comes on the bridge's own worker thread after
// a short delay (as an ad network would answer), never on the game's main thread. What it
// answers is set by the fill policy (command line --ads fill|nofill|skip|error, default fill):
//   fill    ads load and a test ad is shown (AdPlaceholder) that a player sees and closes;
//   nofill  every show and check reports AdError(kErrorNoFill);
//   skip    ads fill, except that a rewarded video reports a skip at once;
//   error   every show and check reports AdError(kErrorFailed).
// Anything that touches the engine (the test ads, the privacy notice, quitting, the toast) is
// handed from the worker to the main thread through the MainThreadInbox.
//
// The worker waits the response delay (kDefaultMinDelay..MaxDelay, chosen per request) on the
// real clock in a window, and on the engine's frame time in headless runs (SetGameClock), so
// the same seed answers every request in the same frame. The rewarded countdown itself runs
// on the engine's unscaled clock.
//
// Requests are made on the main thread.
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/adbridge/AdBridge.h"
#include "platform/adbridge/CommonBridge.h"

namespace sf::adbridge {

enum class FillPolicy { Fill, NoFill, Skip, Error };

class DesktopAdBridge : public AdBridge, public CommonBridge {
public:
    static constexpr int kErrorNoFill = 1;
    static constexpr int kErrorAlreadyShowing = 2;
    static constexpr int kErrorFailed = 3;
    static constexpr std::chrono::milliseconds kDefaultMinDelay{150};
    static constexpr std::chrono::milliseconds kDefaultMaxDelay{600};
    static constexpr const char* kPlatformName = "desktop";
    static constexpr const char* kMoreGamesLog = "Desktop ad bridge: more games are not available on this platform";

    // The policy of every desktop bridge from the next request on.
    static void SetFillPolicy(FillPolicy policy);
    static FillPolicy GetFillPolicy();
    // "fill", "nofill", "skip", "error"; empty for anything else.
    static std::optional<FillPolicy> ParseFillPolicy(std::string_view text);
    // The range the response delay is drawn from (milliseconds of real time).
    static void SetResponseDelay(std::chrono::milliseconds min, std::chrono::milliseconds max);
    // Whether bridges made from now on wait their delays on frame time instead of the real clock.
    static void SetGameClock(bool onGameTime);
    // Where showToast's text goes: the game installs its toast here (the platform cannot call
    // game code). Without a hook the text is only logged.
    using ToastHook = std::function<void(const std::string&)>;
    static void SetToastHook(ToastHook hook);

    // The bridge getInstance hands out unless another is installed.
    static std::shared_ptr<DesktopAdBridge> Shared();

    DesktopAdBridge();
    ~DesktopAdBridge() override;
    DesktopAdBridge(const DesktopAdBridge&) = delete;
    DesktopAdBridge& operator=(const DesktopAdBridge&) = delete;

    void showAd(const std::string& placement, std::shared_ptr<AdCallback> callback) override;
    void removeAd(const std::string& placement) override;
    void checkAdEnable(const std::string& placement, std::shared_ptr<AdCallback> callback) override;

    void showPrivacyDetail() override;
    void exitGame() override;
    void showToast(const std::string& text) override;
    void moreGame() override;
    std::string getPlatform() override;

    // Whether a test ad for the placement is on screen (main thread).
    bool IsShowing(const std::string& placement) const;

private:
    struct Core;
    std::shared_ptr<Core> core_;
};

}  // namespace sf::adbridge
