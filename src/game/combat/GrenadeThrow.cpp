/*
 * Pushes a placed grenade along its forward and spins it at random; one without a Rigidbody is
 * left untouched, and a zero force or spin skips its step.
 */
#include "game/combat/GrenadeThrow.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Random.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/fps/Grenade.h"

using namespace sf;

namespace {
constexpr float kFullTurn = 360.0f;

// The Euler angles (degrees) of a random rotation.
Vector3 RandomRotationAngles() {
    // The three draws pass through a quaternion and back, so the result is an equivalent set of
    // angles, not necessarily the numbers drawn.
    return EulerAngles(Euler(Random::Range(0.0f, kFullTurn), Random::Range(0.0f, kFullTurn), Random::Range(0.0f, kFullTurn)));
}
}  // namespace

void AddFoeceToGrenade(fps::Grenade& grenade) {
    auto* body = grenade.GetComponent<Rigidbody>();
    if (!body) return;
    if (grenade.launchForce != 0.0f) body->AddForce(grenade.transform()->Forward() * grenade.launchForce, ForceMode::Impulse);
    if (grenade.spin != 0.0f) body->AddTorque(RandomRotationAngles() * grenade.spin);
}
