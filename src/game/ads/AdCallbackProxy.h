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

    void AdDismissed() override { Call(OnAdDismissed); }
    void AdLoaded() override { Call(OnAdLoaded); }
    void AdError(int code) override {
        if (OnAdError) OnAdError(code);
    }
    void AdComplete() override { Call(OnAdComplete); }
    void AdPresent() override { Call(OnAdPresent); }
    void AdClick() override { Call(OnAdClick); }
    void AdSkip() override { Call(OnAdSkip); }
    void AdOpen() override { Call(OnAdOpen); }

private:
    static void Call(const std::function<void()>& handler) {
        if (handler) handler();
    }
};
