#pragma once
// What the phone build binds to: the publisher's Android ad library and its common helper,
// reached through the platform's Java bridge by class and method name. The desktop build keeps
// the same calls as C++ interfaces (AdBridge, AdCallback, CommonBridge) so the game is written
// once against both.
namespace sf::adbridge {

// The ad object's class; its static "getInstance" hands out the one ad object.
inline constexpr const char* kAdHelperClass = "com.quarvelt.mirelunity.UnityAdHelper";
// The class of the static non-ad helpers (privacy page, exit, toast, more games, platform).
inline constexpr const char* kCommHelperClass = "com.quarvelt.mirelunity.UnityCommHelper";
// The Java interface the game implements to hear how an ad went.
inline constexpr const char* kAdCallbackInterface = "com.quarvelt.core.ads.inter.UnityAdCallback";

// Calls on the ad helper.
inline constexpr const char* kGetInstance = "getInstance";
inline constexpr const char* kShowAd = "showAd";
inline constexpr const char* kRemoveAd = "removeAd";
inline constexpr const char* kCheckAdEnable = "checkAdEnable";

// Methods of the callback interface.
inline constexpr const char* kOnUnityAdDismissed = "onUnityAdDismissed";
inline constexpr const char* kOnUnityAdLoaded = "onUnityAdLoaded";
inline constexpr const char* kOnUnityAdError = "onUnityAdError";
inline constexpr const char* kOnUnityAdComplete = "onUnityAdComplete";
inline constexpr const char* kOnUnityAdPresent = "onUnityAdPresent";
inline constexpr const char* kOnUnityAdClick = "onUnityAdClick";
inline constexpr const char* kOnUnityAdSkip = "onUnityAdSkip";
inline constexpr const char* kOnUnityAdOpen = "onUnityAdOpen";

// Static calls on the common helper.
inline constexpr const char* kShowPrivacyDetail = "showPrivacyDetail";
inline constexpr const char* kExitGame = "exitGame";
inline constexpr const char* kShowToast = "showToast";
inline constexpr const char* kMoreGame = "moreGame";
inline constexpr const char* kGetPlatform = "getPlatform";

}  // namespace sf::adbridge
