#pragma once
// One weapon of the player: a child object of the first-person camera, naming the inventory
// item that stands for it (its display name, the weapon's name everywhere) and the ammunition
// unit it uses. The weapon handler shows the wielded weapon's object and hides the others; the
// Shooter, Reloader and MeleeAttack on the same object act only while it is wielded and ready.
#include <string>

#include "platform/engine/Component.h"

namespace sf::fps {

class Shooter;
class Reloader;
class MeleeAttack;

class Weapon : public Component {
public:
    std::string itemName;   // display name of the weapon's item
    std::string unitType;   // ammunition unit ("RifleBullet", "Grenade", ...); empty for none
    float wieldTime = 0.4f; // seconds from taking it out until it can be used
    float zoomFieldOfView = 0.0f;  // its own zoom; 0 for the player's default

    bool IsWielded() const { return wielded_; }
    // Wielded and fully taken out.
    bool IsReady() const;
    // Fraction of the take-out done (1 once ready, 0 while not wielded).
    float WieldProgress() const;

    Shooter* shooter() const;
    Reloader* reloader() const;
    MeleeAttack* melee() const;

    // Used by the weapon handler.
    void SetWielded(bool wielded);

protected:
    void Load(const Fields& f) override;

private:
    bool wielded_ = false;
    float wieldStart_ = 0.0f;
};

}  // namespace sf::fps
