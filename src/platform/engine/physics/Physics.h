#pragma once
// Scene queries and global physics settings.
#include <limits>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/physics/LayerMask.h"
#include "platform/engine/physics/RaycastHit.h"

namespace sf {

class Collider;
class Transform;

enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

class Physics {
public:
    // Applied to every body that uses gravity; read at each step.
    static inline Vector3 gravity{0.0f, -9.81f, 0.0f};
    // Whether queries with QueryTriggerInteraction::UseGlobal report trigger colliders.
    static inline bool queriesHitTriggers = true;

    // The nearest hit along the ray, within maxDistance, on the layers of layerMask. A ray that
    // starts inside a box, sphere or capsule collider does not hit that collider.
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = kInfinity, int layerMask = kAllLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = kInfinity,
                        int layerMask = kAllLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every hit along the ray, nearest first, one per collider.
    static std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                              float maxDistance = kInfinity, int layerMask = kAllLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // A sphere swept along the ray; the hit's distance is how far the sphere's centre travelled.
    static bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                           float maxDistance = kInfinity, int layerMask = kAllLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Whether anything lies between start and end.
    static bool Linecast(const Vector3& start, const Vector3& end, RaycastHit& hit, int layerMask = kAllLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Linecast(const Vector3& start, const Vector3& end, int layerMask = kAllLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The nearest hit between start and end that is not on a collider under `ownRoot` (a looker's
    // own body, which the line starts inside); null passes through nothing.
    static bool LinecastPast(const Transform* ownRoot, const Vector3& start, const Vector3& end, RaycastHit& hit,
                             int layerMask = kAllLayers,
                             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Colliders touching or inside the sphere.
    static std::vector<Collider*> OverlapSphere(const Vector3& center, float radius, int layerMask = kAllLayers,
                                                QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // The layer collision matrix: whether colliders on layers a and b pass through each other.
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static bool GetIgnoreLayerCollision(int a, int b);
    // Bits of the layers that layer `layer` collides with.
    static int CollisionMaskOf(int layer);
    // Restores the default matrix (every layer collides with every layer); for tests.
    static void ResetLayerCollisions();

    // Pushes moved transforms into the physics world now (queries and steps do this themselves).
    static void SyncTransforms();
};

}  // namespace sf
