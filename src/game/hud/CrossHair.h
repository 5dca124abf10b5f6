#pragma once
// The cross-hair in the middle of the screen: shown while the player holds a weapon and is
// not aiming down the sights, hidden once the player is dead.
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace sf {
class Image;
namespace fps {
class PlayerEventHandler;
}
}  // namespace sf

class CrossHair : public sf::Component {
public:
    static constexpr const char* kPlayerTag = "Player";

    sf::Ref<sf::fps::PlayerEventHandler> player;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    sf::Ref<sf::Image> image_;
};
