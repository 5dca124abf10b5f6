#pragma once
// How an ad request went, told by the bridge (the callback interface named kAdCallbackInterface).
// The bridge calls these on its own threads, never on the game's main thread: an implementation
// must only hand work over to the main thread from here.
namespace sf::adbridge {

class AdCallback {
public:
    virtual ~AdCallback() = default;
    virtual void onUnityAdDismissed() = 0;
    virtual void onUnityAdLoaded() = 0;
    virtual void onUnityAdError(int code) = 0;
    virtual void onUnityAdComplete() = 0;
    virtual void onUnityAdPresent() = 0;
    virtual void onUnityAdClick() = 0;
    virtual void onUnityAdSkip() = 0;
    virtual void onUnityAdOpen() = 0;
};

}  // namespace sf::adbridge
