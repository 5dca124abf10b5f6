#pragma once
// The loading window: a progress bar that follows a scene's asynchronous load. The lobby pushes
// it and runs LoadScene on itself, so the load goes on while the window shows.
#include <string>

#include "game/menus/UIBaseWindow.h"
#include "platform/engine/Ref.h"

namespace sf {
class RectTransform;
class Button;
}

class LoadingGame : public UIBaseWindow {
public:
    static constexpr const char* kContinueName = "Button_Continue";
    static constexpr const char* kSliderName = "Image_SliderContent";
    // Loading holds here until the scene may activate.
    static constexpr float kActivationHold = 0.9f;
    static constexpr float kFullBarWait = 0.1f;

    static sf::Ref<LoadingGame> Instance;

    sf::Routine LoadScene(std::string sceneName);
    sf::RectTransform* Slider() const { return slider_.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    sf::Ref<sf::Button> continueButton_;
    sf::Ref<sf::RectTransform> slider_;
};
