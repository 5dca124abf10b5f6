/*
 * Adds a small yaw each frame, scaled by the frame time: at 90 degrees a second, a 0.02 s frame
 * turns the object 1.8 degrees.
 */
#include "game/combat/PickUpSpin.h"

#include "platform/engine/Fields.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

void PickUpSpin::Load(const sf::Fields& f) { f.Get("degreesPerSecond", degreesPerSecond); }

void PickUpSpin::Update() {
    sf::Transform* t = transform();
    t->SetRotation(sf::Euler(0.0f, degreesPerSecond * sf::Time::deltaTime(), 0.0f) * t->Rotation());
}
