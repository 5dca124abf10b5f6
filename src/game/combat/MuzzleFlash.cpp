/*
 * Replays the particle emitters and switches on the mesh renderers found under its object when the
 * shoot message arrives, and answers false to other messages without counting a shot.
 */
#include "game/combat/MuzzleFlash.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/ParticleEmitter.h"

bool MuzzleFlash::OnMessage(std::string_view name, const std::any&) {
    if (name != kShootMessage) return false;
    ++shots;
    for (sf::ParticleEmitter* emitter : gameObject()->GetComponentsInChildren<sf::ParticleEmitter>()) emitter->Play();
    for (sf::MeshRenderer* model : gameObject()->GetComponentsInChildren<sf::MeshRenderer>()) model->SetEnabled(true);
    return true;
}
