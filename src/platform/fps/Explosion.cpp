/*
 * Deals one blast around the object's position when it starts. Explode asks physics for the
 * colliders in the radius, skips those out of sight if asked to, pushes their bodies and damages
 * their handlers by distance. The sets keep an object with several colliders from being pushed or,
 * by default, hurt more than once. OnMessage supplies the source that the damage is credited to,
 * so it must arrive before Start.
 */
#include "platform/fps/Explosion.h"

#include <any>
#include <set>

#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/fps/DamageHandler.h"
#include "platform/fps/Layers.h"
#include "platform/fps/SourceMessage.h"

namespace sf::fps {

void Explosion::Load(const Fields& f) {
    f.Get("radius", radius);
    f.Get("damage", damage);
    f.Get("force", force);
    f.Get("upwardsModifier", upwardsModifier);
    f.Get("allowMultipleHitsPerRoot", allowMultipleHitsPerRoot);
    f.Get("requireLineOfSight", requireLineOfSight);
    f.Get("layerMask", layerMask);
    f.Get("lifeTime", lifeTime);
    f.Get("sound", sound);
}

void Explosion::Start() { Explode(); }

bool Explosion::OnMessage(std::string_view name, const std::any& argument) {
    const auto source = DecodeSourceMessage(name, argument);
    if (source) SetSource(*source);
    return source.has_value();
}

void Explosion::Explode() {
    if (exploded_) return;
    exploded_ = true;
    const Vector3 center = transform()->Position();
    std::set<const GameObject*> rootsHit;
    std::set<const Rigidbody*> bodiesPushed;
    std::set<const DamageHandler*> handlersHit;

    for (Collider* collider : Physics::OverlapSphere(center, radius, layerMask, QueryTriggerInteraction::Ignore)) {
        if (!collider || !collider->gameObject()) continue;
        // The nearest point of the collider, not its centre, decides both sight and falloff, so a
        // large object is hurt by how near its surface is.
        const Vector3 point = collider->ClosestPoint(center);
        if (requireLineOfSight && !InSight(*collider, point)) continue;

        // insert reports true only the first time, so a body made of several colliders gets one
        // impulse.
        if (Rigidbody* body = collider->attachedRigidbody(); body && bodiesPushed.insert(body).second)
            body->AddExplosionForce(force, center, radius, upwardsModifier, ForceMode::Impulse);

        GameObject* root = collider->transform()->Root()->gameObject();
        // This comes after the sight check, so a hidden collider does not use up its root's single
        // hit.
        if (!allowMultipleHitsPerRoot && !rootsHit.insert(root).second) continue;

        auto* handler = collider->gameObject()->GetComponentInParent<DamageHandler>();
        // Several colliders of one object still hurt its handler once unless several hits are allowed.
        if (handler && (allowMultipleHitsPerRoot || handlersHit.insert(handler).second)) {
            // Damage falls evenly to 0 at the edge: with radius 5, damage 100 and a point 2 away,
            // the factor is 0.6 and the hit 60. A radius of 0 skips the division and gives full
            // damage.
            const float falloff = radius > 0.0f ? Clamp01(1.0f - Distance(center, point) / radius) : 1.0f;
            handler->Damage({damage * falloff, Source(), DamageType::Explosion});
        }
        // Called for objects without a handler too, and with the damage before falloff.
        if (onDamageRoot) onDamageRoot(*this, root, *collider, damage);
    }
    PlayOnce(LoadClip(sound));
    // The object outlives the blast by lifeTime; exploded_ keeps it from going off again
    // meanwhile.
    Destroy(gameObject(), lifeTime);
}

bool Explosion::InSight(const Collider& target, const Vector3& point) const {
    RaycastHit hit;
    if (!Physics::Linecast(transform()->Position(), point, hit, kWalkThroughMask, QueryTriggerInteraction::Ignore))
        return true;
    // The line may end on the target itself or on another part of the same object; neither counts
    // as cover.
    return hit.collider && hit.collider->transform()->Root() == target.transform()->Root();
}

}  // namespace sf::fps
