/*
 * Stores a hit's damage, struck collider and push unchanged.
 */
#include "game/session/DamageInfo.h"

#include "platform/engine/physics/Collider.h"

DamageInfo::DamageInfo(float damage_, sf::Collider* hit_, sf::Vector3 force_)
    : damage(damage_), hit(hit_), force(force_) {}
