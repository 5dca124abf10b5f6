#pragma once
// What the phone build binds to: the publisher's Android ad library and its common helper,
// reached through the platform's Java bridge by class and method name. The desktop build keeps
// the same calls as C++ interfaces (AdBridge, AdCallback, CommonBridge) under neutral names, so
// the game is written once against both; this file alone holds the names the phone library uses.
namespace sf::adbridge {

// The ad object's class; its static "getInstance" hands out the one ad object.
inline constexpr const char* kAdHelperClass = "com.quarvelt.mirelunity.UnityAdHelper";
// The class of the static non-ad helpers (privacy page, exit, toast, more games, platform).
inline constexpr const char* kCommHelperClass = "com.quarvelt.mirelunity.UnityCommHelper";
// The Java interface the game implements to hear how an ad went.
inline constexpr const char* kAdCallbackInterface = "com.quarvelt.core.ads.inter.UnityAdCallback";

// Title-data keys of the game backend that carry the ad library's name (the stored title data
// depends on them; the game reads them and lets them steer nothing).
inline constexpr const char* kInterstitialPercentageTitleKey = "UnityAdsPercentage_Interstitial";
inline constexpr const char* kRewardVideoPercentageTitleKey = "UnityAdsPercentage_RewardVideo";
inline constexpr const char* kFirstCountryCodeTitleKey = "UnityAdsFirstCountryCode";

// Calls on the ad helper.
inline constexpr const char* kGetInstance = "getInstance";
inline constexpr const char* kShowAd = "showAd";
inline constexpr const char* kRemoveAd = "removeAd";
inline constexpr const char* kCheckAdEnable = "checkAdEnable";

// Methods of the callback interface.
inline constexpr const char* kCallbackDismissed = "onUnityAdDismissed";
inline constexpr const char* kCallbackLoaded = "onUnityAdLoaded";
inline constexpr const char* kCallbackError = "onUnityAdError";
inline constexpr const char* kCallbackComplete = "onUnityAdComplete";
inline constexpr const char* kCallbackPresent = "onUnityAdPresent";
inline constexpr const char* kCallbackClick = "onUnityAdClick";
inline constexpr const char* kCallbackSkip = "onUnityAdSkip";
inline constexpr const char* kCallbackOpen = "onUnityAdOpen";

// The game's log lines for what a rewarded video and an availability check heard, worded after
// the callback methods above.
inline constexpr const char* kRewardCompleteLog = "ShowReward adCallback.OnUnityAdComplete ";
inline constexpr const char* kRewardErrorLog = "ShowReward adCallback.OnUnityAdError errCode= ";
inline constexpr const char* kRewardSkipLog = "ShowReward adCallback.OnUnityAdSkip ";
inline constexpr const char* kCheckErrorLog = "CheckAdEnable adCallback.OnUnityAdError errCode= ";
inline constexpr const char* kCheckLoadedLog = "CheckAdEnable adCallback.OnUnityAdLoaded ";

// Static calls on the common helper.
inline constexpr const char* kShowPrivacyDetail = "showPrivacyDetail";
inline constexpr const char* kExitGame = "exitGame";
inline constexpr const char* kShowToast = "showToast";
inline constexpr const char* kMoreGame = "moreGame";
inline constexpr const char* kGetPlatform = "getPlatform";

}  // namespace sf::adbridge
