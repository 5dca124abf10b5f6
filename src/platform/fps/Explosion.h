#pragma once
// A blast, created where a grenade (or a shell) went off. On its first frame it damages the
// DamageHandlers within `radius` (less with distance; optionally only those in line of sight),
// at most once per root object unless allowMultipleHitsPerRoot, pushes the bodies in the radius
// and plays its sound; then it removes itself after `lifeTime` seconds. For each root object it
// damages, the game's addition runs through onDamageRoot with the blast's full damage.
#include <functional>
#include <string>

#include "platform/engine/Ref.h"
#include "platform/fps/FpsSoundComponent.h"

namespace sf {
class Collider;
}

namespace sf::fps {

class Explosion : public FpsSoundComponent {
public:
    float radius = 5.0f;
    float damage = 100.0f;
    float force = 10.0f;  // impulse at the centre, fading to 0 at the radius
    float upwardsModifier = 1.0f;
    bool allowMultipleHitsPerRoot = false;
    bool requireLineOfSight = false;
    int layerMask = -1;
    float lifeTime = 3.0f;
    std::string sound;

    static inline std::function<void(Explosion&, GameObject* root, Collider& hit, float damage)> onDamageRoot;

    // The object credited with the blast; the explosion itself when none was set.
    void SetSource(Transform* source) { source_ = source; }
    Transform* Source() const { return source_ ? source_.Get() : transform(); }
    // Goes off now (once); called by itself on its first frame.
    void Explode();
    bool HasExploded() const { return exploded_; }

protected:
    void Load(const Fields& f) override;
    void Start() override;
    bool OnMessage(std::string_view name, const std::any& argument) override;

private:
    bool InSight(const Collider& target, const Vector3& point) const;

    Ref<Transform> source_;
    bool exploded_ = false;
};

}  // namespace sf::fps
