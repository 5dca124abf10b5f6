#pragma once
// The pause panel of a level. While it is shown, the in-game native ad sits in the panel's ad
// frame; when it goes, the ad goes back to its resting place.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace sf {
class RectTransform;
}

class UIPause : public sf::Component {
public:
    static constexpr const char* kNativeFrameName = "NativeAdFrame";

    sf::Ref<sf::RectTransform> nativeFrame;

protected:
    void Load(const sf::Fields& f) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string framePath_ = kNativeFrameName;
};
