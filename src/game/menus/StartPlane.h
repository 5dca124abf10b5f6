#pragma once
// The title panel: play opens the lobby, more games the more-games window, rate the store page.
#include "game/menus/UIBaseWindow.h"
#include "platform/engine/Ref.h"

namespace sf {
class Button;
}

class StartPlane : public UIBaseWindow {
public:
    static constexpr const char* kPlayButton = "ButtonPlay";
    static constexpr const char* kMoreButton = "ButtonMore";
    static constexpr const char* kRateButton = "ButtonRate";

    void OnWindowEnable() override;
    void OnWindowEnter() override;

protected:
    void Awake() override;

private:
    sf::Ref<sf::Button> play_, more_, rate_;
};
