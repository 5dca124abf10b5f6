#pragma once
// How an ad request went, told by the bridge (the callback interface named kAdCallbackInterface).
// The bridge calls these on its own threads, never on the game's main thread: an implementation
// must only hand work over to the main thread from here.
namespace sf::adbridge {

class AdCallback {
public:
    virtual ~AdCallback() = default;
    virtual void AdDismissed() = 0;
    virtual void AdLoaded() = 0;
    virtual void AdError(int code) = 0;
    virtual void AdComplete() = 0;
    virtual void AdPresent() = 0;
    virtual void AdClick() = 0;
    virtual void AdSkip() = 0;
    virtual void AdOpen() = 0;
};

}  // namespace sf::adbridge
