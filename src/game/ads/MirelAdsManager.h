#pragma once
// The game's ad service: a thin facade over the ad bridge. It names the four placements,
// forwards show and hide requests at once (the bridge alone decides what is shown; the game
// applies no pacing), and brings reward and availability answers back to the main thread
// through MirelEventManager. One persistent object "MirelAdsManager", created on first use.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/adbridge/AdBridge.h"
#include "platform/adbridge/BridgeNames.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

class AdCallbackProxy;
class MirelAdsCheckRewardEnable;

class MirelAdsManager : public sf::Component {
public:
    static constexpr const char* kObjectName = "MirelAdsManager";
    static constexpr const char* BANNER_01 = "BANNER_01";
    static constexpr const char* INTERSTITIAL_01 = "INTERSTITIAL_01";
    static constexpr const char* REWARD_01 = "REWARD_01";
    static constexpr const char* NATIVE_01 = "NATIVE_01";

    static constexpr const char* kRewardCompleteLog = sf::adbridge::kRewardCompleteLog;
    static constexpr const char* kRewardErrorLog = sf::adbridge::kRewardErrorLog;
    static constexpr const char* kRewardSkipLog = sf::adbridge::kRewardSkipLog;
    static constexpr const char* kCheckErrorLog = sf::adbridge::kCheckErrorLog;
    static constexpr const char* kCheckLoadedLog = sf::adbridge::kCheckLoadedLog;
    static constexpr const char* kCountTagRangeError = "统计必须在1-9之间";

    using AdCallbackPtr = std::shared_ptr<AdCallbackProxy>;

    // Main thread: the service, created on first use.
    static MirelAdsManager* GetInstance();
    // The service if it exists (never creates it; for scripts that are going away).
    static MirelAdsManager* FindInstance();

    // The last answer to a reward-availability check.
    static bool IsRewardEnable;
    // The packed counters of ShowNative(countTag, showCount): tag t owns the decimal digit
    // worth 10^t. Kept 64-bit so tag 9's digit (10^9 .. 9 x 10^9) has room.
    static std::int64_t adCount;

    // The bridge's ad object, fetched on first need and kept.
    std::shared_ptr<sf::adbridge::AdBridge> adBridge;

    void ShowBanner(AdCallbackPtr adCallback = nullptr);
    void HideBanner();
    void ShowNative(AdCallbackPtr adCallback = nullptr);
    void HideNative();
    void ShowInterstitial(AdCallbackPtr adCallback = nullptr);
    void HideInterstitial();
    // callback(true) after a completed view, callback(false) after an error, skipCallback()
    // after a skip; always on the main thread, one frame after the bridge's answer at the
    // earliest. A dismissal without any of these calls nothing.
    void ShowReward(std::function<void(bool)> callback, std::function<void()> skipCallback);
    // The raw proxy's handlers run on the bridge's thread.
    void ShowReward(AdCallbackPtr adCallback);
    void CheckRewardEnable(std::function<void(bool)> callback);
    void CheckAdEnable(const std::string& configId, std::function<void(bool)> callback);
    void ShowAd(const std::string& configId, AdCallbackPtr adCallback);
    void HideAd(const std::string& configId);
    void ShowInterstitial(const std::string& configId, AdCallbackPtr adCallback) { ShowAd(configId, adCallback); }
    void ShowReward(const std::string& configId, AdCallbackPtr adCallback) { ShowAd(configId, adCallback); }
    void ShowBanner(const std::string& configId, AdCallbackPtr adCallback) { ShowAd(configId, adCallback); }
    void ShowNative(const std::string& configId, AdCallbackPtr adCallback) { ShowAd(configId, adCallback); }
    // Every showCount-th call of a tag (1..9) shows the native ad.
    void ShowNative(int countTag, int showCount);

    // Reward gates live on objects they may hide themselves; the service runs their per-frame
    // rule so a hidden gate can come back.
    void AddRewardGate(MirelAdsCheckRewardEnable* gate);
    void RemoveRewardGate(MirelAdsCheckRewardEnable* gate);

protected:
    void Awake() override;
    void Update() override;

private:
    sf::adbridge::AdBridge& Bridge();

    std::vector<sf::Ref<MirelAdsCheckRewardEnable>> rewardGates;
};
