#pragma once
// One aim setting in the controls panel: a slider ("vertical" sensitivity, "zoom" factor) with
// its value shown as a whole percentage in "Text_SetValue", or a toggle ("invertY",
// "aimAssist"). The zoom slider sets the scope of the weapon in hand when it has one of its own
// (named in "Text_Scope"), else the factor of every other zoom. When enabled it shows the
// stored value; a change is stored at once and reaches
// the player in the level (the look sensitivity is announced again so the new vertical one
// takes effect).
#include <string>

#include "platform/engine/Component.h"

namespace sf {
class Slider;
class Text;
class Toggle;
}  // namespace sf

class AimControl : public sf::Component {
public:
    std::string setting;

protected:
    void Load(const sf::Fields& f) override;
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void OnSlider(float value);
    void OnToggle(bool on);
    void ShowValue(float value);

    sf::Slider* slider_ = nullptr;
    sf::Toggle* toggle_ = nullptr;
    sf::Text* valueText_ = nullptr;
    sf::Text* scopeText_ = nullptr;
    std::string scope_;  // the held weapon's scope the zoom slider sets; "" for the general one
};
