#pragma once
// The exit screen that carries a native ad (the bridge fills it): it tells that the ad is on its
// way and leaves the game half a second after NextScene.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace sf {
class Text;
}

class NativeAdScene : public sf::Component {
public:
    static constexpr const char* kReadyText = "Native ad ready to load.";
    static constexpr float kQuitDelay = 0.5f;

    sf::Ref<sf::Text> statusText;

    void NextScene();

protected:
    void Load(const sf::Fields& f) override;
    void Awake() override;

private:
    sf::Routine QuitLater();
    std::string statusTextPath;
};
