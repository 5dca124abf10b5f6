#pragma once
// The look sensitivity slider of the settings: announces the chosen value (never below 0.05,
// so the view can always turn) on "ON_SENSITIVITY_VALUE_CHANGED_EVENT", shows it as a whole
// percentage in "Text_SetValue" and stores the value itself in the archive.
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace sf {
class Slider;
class Text;
}  // namespace sf

class SensivitySlider : public sf::Component {
public:
    static constexpr const char* kSliderName = "Slider";
    static constexpr const char* kValueTextName = "Text_SetValue";
    static constexpr float kMinSentValue = 0.05f;

    void OnSliderValueChanged(float value);

    sf::Ref<sf::Slider> slider;
    sf::Ref<sf::Text> valueText;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
};
