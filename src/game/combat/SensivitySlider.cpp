/*
 * Ties a slider to the archived look sensitivity. Awake finds the widgets and adds the change
 * listener, and OnEnable then moves the slider to the archived value. A change reaches
 * OnSliderValueChanged, which sends the value on the bus, rewrites the label and archives it.
 */
#include "game/combat/SensivitySlider.h"

#include <algorithm>
#include <string>

#include "game/foundation/ArchiveData.h"
#include "game/foundation/EventDispatcher.h"
#include "game/foundation/EventStringEnum.h"
#include "game/foundation/GameUtility.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"

namespace {
constexpr const char* kValueListener = "OnSliderValueChanged";
}

void SensivitySlider::Awake() {
    slider = GameUtility::FindDeepChild<sf::Slider>(transform(), kSliderName);
    valueText = GameUtility::FindDeepChild<sf::Text>(transform(), kValueTextName);
    if (slider) slider->onValueChanged.AddListener(this, kValueListener, [this](float v) { OnSliderValueChanged(v); });
}

// Moving the slider to the stored value runs the change handler, as if the player had.
void SensivitySlider::OnEnable() {
    if (slider) slider->SetValue(ArchiveData::GetInstance().GetSensivityValue());
}

void SensivitySlider::OnDestroy() {
    // The listener captures this component, so it must not stay on the slider after the component
    // is gone.
    if (slider) slider->onValueChanged.RemoveListener(this, kValueListener);
}

void SensivitySlider::OnSliderValueChanged(float value) {
    // The minimum applies to the sent value alone. A slider at 0 sends 0.05, shows 0 and archives
    // 0, so the slider returns to where the player left it.
    EventDispatcher::GetInstance().GetEventManagerInstance().TriggerEvent(EventStringEnum::OnSensitivityValueChanged,
                                                                          std::max(value, kMinSentValue));
    // Truncated, not rounded: 0.999 shows 99.
    if (valueText) valueText->SetText(std::to_string(static_cast<int>(value * 100.0f)));
    ArchiveData::GetInstance().SetSensivityValue(value);
}
