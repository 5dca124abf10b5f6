/*
 * Deals kHazardDamage when a collider enters, provided that collider's own object carries the
 * PlayerDamageHandler; parents are not searched.
 */
#include "game/combat/FireWater.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/physics/Collider.h"
#include "platform/fps/PlayerDamageHandler.h"

void FireWater::OnTriggerEnter(sf::Collider& other) {
    if (auto* player = other.gameObject()->GetComponent<sf::fps::PlayerDamageHandler>())
        player->Damage({kHazardDamage, transform(), sf::fps::DamageType::Hazard});
}
