#pragma once
// The game's side of the ad bridge's callback interface: eight optional handlers, each called
// by the matching bridge call when it is set. The bridge calls on its own threads, so handlers
// set here must only queue work for the main thread (MirelEventManager). Set the handlers
// before handing the proxy to the bridge; they are not changed afterwards.
#include <functional>

#include "platform/adbridge/AdCallback.h"

class AdCallbackProxy : public sf::adbridge::AdCallback {
public:
    std::function<void()> OnAdDismissed;
    std::function<void()> OnAdLoaded;
    std::function<void(int)> OnAdError;
    std::function<void()> OnAdComplete;
    std::function<void()> OnAdPresent;
    std::function<void()> OnAdClick;
    std::function<void()> OnAdSkip;
    std::function<void()> OnAdOpen;

    void onUnityAdDismissed() override { Call(OnAdDismissed); }
    void onUnityAdLoaded() override { Call(OnAdLoaded); }
    void onUnityAdError(int code) override {
        if (OnAdError) OnAdError(code);
    }
    void onUnityAdComplete() override { Call(OnAdComplete); }
    void onUnityAdPresent() override { Call(OnAdPresent); }
    void onUnityAdClick() override { Call(OnAdClick); }
    void onUnityAdSkip() override { Call(OnAdSkip); }
    void onUnityAdOpen() override { Call(OnAdOpen); }

private:
    static void Call(const std::function<void()>& handler) {
        if (handler) handler();
    }
};
