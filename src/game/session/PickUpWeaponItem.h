#pragma once
// A weapon lying on the ground after an enemy dropped it: the player walks into it to pick it
// up; unpicked, it goes back to the pool after 3 to 5 seconds.
#include <memory>
#include <string>

#include "platform/engine/Asset.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace sf {
class AudioSource;
}

class PickUpWeaponItem : public sf::Component {
public:
    static constexpr float kLifeMin = 3.0f;
    static constexpr float kLifeMax = 5.0f;

    std::string weaponName;
    int weaponIndex = 0;
    sf::Ref<sf::AudioSource> audioSource;
    std::shared_ptr<sf::AudioClip> pickUpClip;

protected:
    void Load(const sf::Fields& f) override;
    void Awake() override;
    void OnEnable() override;
    void OnTriggerEnter(sf::Collider& other) override;

private:
    sf::Routine ReturnLater(float seconds);
    std::string clipPath_;
};
