/*
 * Derives readiness from the time since SetWielded, so nothing has to be updated each frame while
 * a weapon is taken out.
 */
#include "platform/fps/Weapon.h"

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/fps/MeleeAttack.h"
#include "platform/fps/Reloader.h"
#include "platform/fps/Shooter.h"

namespace sf::fps {

void Weapon::Load(const Fields& f) {
    f.Get("itemName", itemName);
    f.Get("unitType", unitType);
    f.Get("wieldTime", wieldTime);
    f.Get("zoomFieldOfView", zoomFieldOfView);
}

void Weapon::SetWielded(bool wielded) {
    wielded_ = wielded;
    // Restarted by each call, so wielding a weapon that is already out would make it unready
    // again.
    wieldStart_ = Time::time();
    gameObject()->SetActive(wielded);
}

float Weapon::WieldProgress() const {
    if (!wielded_) return 0.0f;
    if (wieldTime <= 0.0f) return 1.0f;
    // With a wieldTime of 0.4, 0.1 s after taking out gives 0.25. Zero or negative times returned
    // above, which keeps the division valid.
    const float t = (Time::time() - wieldStart_) / wieldTime;
    return t >= 1.0f ? 1.0f : (t < 0.0f ? 0.0f : t);
}

bool Weapon::IsReady() const { return wielded_ && WieldProgress() >= 1.0f; }

Shooter* Weapon::shooter() const { return GetComponent<Shooter>(); }
Reloader* Weapon::reloader() const { return GetComponent<Reloader>(); }
MeleeAttack* Weapon::melee() const { return GetComponent<MeleeAttack>(); }

}  // namespace sf::fps
