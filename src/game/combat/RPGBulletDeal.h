#pragma once
// The rocket shown in the rocket launcher's tube: hidden once the weapon has neither a loaded
// round nor spare ones, so an empty launcher looks empty.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace sf::fps {
class PlayerEventHandler;
}

class RPGBulletDeal : public sf::Component {
public:
    sf::Ref<sf::fps::PlayerEventHandler> player;
    sf::Ref<sf::GameObject> bullet;  // the rocket model

protected:
    void Load(const sf::Fields& f) override;
    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    void FindPlayer();
    std::string bulletName_;
};
