/*
 * Front door to the ad bridge: the show, hide and check calls pass a configuration id on to it.
 * Its answers may arrive on another thread, so the callback overloads wrap them in an
 * AdCallbackProxy whose handlers queue the caller's function through MirelEventManager for the
 * main thread. The manager also paces native ads with counters packed into adCount, and each frame
 * lets the registered reward gates follow IsRewardEnable.
 */
#include "game/ads/MirelAdsManager.h"

#include <algorithm>

#include "game/ads/AdCallbackProxy.h"
#include "game/ads/MirelAdsCheckRewardEnable.h"
#include "game/ads/MirelEventManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

// Starts true, so gated objects stay visible until a check reports that no video is ready.
bool MirelAdsManager::IsRewardEnable = true;
std::int64_t MirelAdsManager::adCount = 0;

namespace {

constexpr int kFirstCountTag = 1;
constexpr int kLastCountTag = 9;

// A Ref reads as null once the component is destroyed, so GetInstance then builds a new one
// instead of returning a dead pointer.
sf::Ref<MirelAdsManager>& InstanceRef() {
    static sf::Ref<MirelAdsManager> instance;
    return instance;
}

// 64 bits are needed: the highest tag, 9, has unit 10^9, and isolating its digit takes 10^10,
// beyond a 32-bit integer.
std::int64_t PowerOfTen(int exponent) {
    std::int64_t p = 1;
    for (int i = 0; i < exponent; ++i) p *= 10;
    return p;
}

}  // namespace

MirelAdsManager* MirelAdsManager::GetInstance() {
    if (MirelAdsManager* existing = InstanceRef().Get()) return existing;
    MirelEventManager::GetInstance();  // answers come back through the queue
    sf::GameObject* object = sf::CreateObject(kObjectName);
    sf::Engine::Get().DontDestroyOnLoad(object);
    InstanceRef() = object->AddComponent<MirelAdsManager>();
    return InstanceRef().Get();
}

MirelAdsManager* MirelAdsManager::FindInstance() { return InstanceRef().Get(); }

// Also covers a manager that was not created by GetInstance, so later lookups find it.
void MirelAdsManager::Awake() { InstanceRef() = this; }

sf::adbridge::AdBridge& MirelAdsManager::Bridge() {
    // Fetched on first use and kept; a bridge already placed in adBridge is used as it is.
    if (!adBridge) adBridge = sf::adbridge::AdBridge::getInstance();
    return *adBridge;
}

void MirelAdsManager::ShowAd(const std::string& configId, AdCallbackPtr adCallback) {
    Bridge().showAd(configId, std::move(adCallback));
}

void MirelAdsManager::HideAd(const std::string& configId) { Bridge().removeAd(configId); }

void MirelAdsManager::ShowBanner(AdCallbackPtr adCallback) { ShowAd(BANNER_01, std::move(adCallback)); }
void MirelAdsManager::HideBanner() { HideAd(BANNER_01); }
void MirelAdsManager::ShowNative(AdCallbackPtr adCallback) { ShowAd(NATIVE_01, std::move(adCallback)); }
void MirelAdsManager::HideNative() { HideAd(NATIVE_01); }
void MirelAdsManager::ShowInterstitial(AdCallbackPtr adCallback) { ShowAd(INTERSTITIAL_01, std::move(adCallback)); }
void MirelAdsManager::HideInterstitial() { HideAd(INTERSTITIAL_01); }
void MirelAdsManager::ShowReward(AdCallbackPtr adCallback) { ShowAd(REWARD_01, std::move(adCallback)); }

void MirelAdsManager::ShowReward(std::function<void(bool)> callback, std::function<void()> skipCallback) {
    // These handlers run on the bridge's thread: they log and queue, nothing else.
    auto proxy = std::make_shared<AdCallbackProxy>();
    // The callback is copied into the handler and again into the queued job, since both run after
    // this method has returned.
    proxy->OnAdComplete = [callback] {
        sf::log::Info(kRewardCompleteLog);
        if (callback) MirelEventManager::QueueRunMainThread([callback] { callback(true); });
    };
    proxy->OnAdError = [callback](int code) {
        sf::log::Info(kRewardErrorLog + std::to_string(code));
        if (callback) MirelEventManager::QueueRunMainThread([callback] { callback(false); });
    };
    // A skip reaches only skipCallback; it does not call callback with false.
    proxy->OnAdSkip = [skipCallback] {
        sf::log::Info(kRewardSkipLog);
        if (skipCallback) MirelEventManager::QueueRunMainThread(skipCallback);
    };
    ShowAd(REWARD_01, std::move(proxy));
}

void MirelAdsManager::CheckRewardEnable(std::function<void(bool)> callback) {
    CheckAdEnable(REWARD_01, std::move(callback));
}

// Only asks, without showing anything: loaded becomes true and an error becomes false, both
// delivered on the main thread.
void MirelAdsManager::CheckAdEnable(const std::string& configId, std::function<void(bool)> callback) {
    auto proxy = std::make_shared<AdCallbackProxy>();
    proxy->OnAdError = [callback](int code) {
        sf::log::Info(kCheckErrorLog + std::to_string(code));
        if (callback) MirelEventManager::QueueRunMainThread([callback] { callback(false); });
    };
    proxy->OnAdLoaded = [callback] {
        sf::log::Info(kCheckLoadedLog);
        if (callback) MirelEventManager::QueueRunMainThread([callback] { callback(true); });
    };
    Bridge().checkAdEnable(configId, std::move(proxy));
}

// Each tag owns one decimal digit of adCount, and the ad shows on every showCount-th call. With
// tag 2, showCount 4 and adCount 1230, the unit is 100 and the digit 2; 3 < 4, so adCount becomes
// 1330. The next call reads digit 3, takes off 300 to leave 1030 and shows the ad, with the other
// tags' digits untouched. A digit holds 0 to 9, so showCount must not exceed 10; at 1 or below
// every call shows.
void MirelAdsManager::ShowNative(int countTag, int showCount) {
    if (countTag < kFirstCountTag || countTag > kLastCountTag) {
        sf::log::Error(kCountTagRangeError);
        return;
    }
    const std::int64_t unit = PowerOfTen(countTag);
    const std::int64_t digit = (adCount % (unit * 10)) / unit;
    sf::log::Info("ShowNative countTag=" + std::to_string(countTag) + " count=" + std::to_string(digit) +
                  " showCount=" + std::to_string(showCount) + " adCount=" + std::to_string(adCount));
    if (digit + 1 < showCount) {
        adCount += unit;
        return;
    }
    adCount -= digit * unit;
    ShowNative();
}

void MirelAdsManager::AddRewardGate(MirelAdsCheckRewardEnable* gate) { rewardGates.emplace_back(gate); }

void MirelAdsManager::RemoveRewardGate(MirelAdsCheckRewardEnable* gate) {
    // Drops gates that are already destroyed along with the one named.
    std::erase_if(rewardGates, [gate](const sf::Ref<MirelAdsCheckRewardEnable>& g) { return !g || g.Get() == gate; });
}

void MirelAdsManager::Update() {
    std::erase_if(rewardGates, [](const sf::Ref<MirelAdsCheckRewardEnable>& g) { return !g; });
    // Iterates over a copy, because switching an object on or off can run scripts that add or
    // remove gates and so change the list mid-loop.
    for (const auto& gate : std::vector<sf::Ref<MirelAdsCheckRewardEnable>>(rewardGates))
        if (MirelAdsCheckRewardEnable* g = gate.Get()) g->FollowRewardEnable();
}
