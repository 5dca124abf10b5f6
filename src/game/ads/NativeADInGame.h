#pragma once
// The in-game native ad slot. The pause panel moves it onto its own native display area when it
// opens (ShowNative) and back to its resting place when it closes (Hide); the slot flips while
// shown ("BeginFlip" / "EndFlip", see FlipNativeAd).
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

namespace sf {
class RectTransform;
}

class NativeADInGame : public sf::Component {
public:
    static constexpr const char* kBeginFlip = "BeginFlip";
    static constexpr const char* kEndFlip = "EndFlip";

    // The live slot, or empty.
    static sf::Ref<NativeADInGame> Instance;

    // The slot's rectangle; the component's own when not set.
    sf::Ref<sf::RectTransform> rt_NativeAd;
    // Where the slot rests, taken when it starts.
    sf::Vector3 nativeOriginPoint{0, 0, 0};

    // Both do nothing without a live slot.
    static void ShowNative(sf::Vector3 point);
    static void Hide();

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;

private:
    void MoveTo(sf::Vector3 point, const char* message);
};
