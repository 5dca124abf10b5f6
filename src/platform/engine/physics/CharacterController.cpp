// The player's capsule, moved by swept tests against the world: up by the step height, along
// the ground sliding over walls, then down onto whatever is below.
#include "platform/engine/physics/CharacterController.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/Fields.h"
#include "platform/engine/Time.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/physics/PhysicsWorldImpl.h"
#include "platform/engine/physics/Rigidbody.h"

namespace sf {
namespace {

constexpr int kSlideIterations = 4;
constexpr float kTiny = 1e-5f;

// A solid collider the controller on `layer` runs into.
bool Blocks(int layer, const Collider* c) {
    return c && !c->isTrigger && !Physics::GetIgnoreLayerCollision(layer, c->Layer());
}

// The nearest solid surface the capsule would run into, seen from the controller's layer.
// Surfaces it is already leaving (normal along the motion) are passed by, so a capsule resting
// on the ground can still walk off it.
struct SolidSweep : btCollisionWorld::ConvexResultCallback {
    const btCollisionObject* self;
    int layer;
    btVector3 direction;
    btVector3 normal{0, 1, 0};
    btVector3 point{0, 0, 0};

    SolidSweep(const btCollisionObject* s, int l, const btVector3& dir) : self(s), layer(l), direction(dir) {
        m_collisionFilterGroup = -1;
        m_collisionFilterMask = -1;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (o == self) return false;
        if (auto* b = BodyRecordOf(o); b && !b->rigidbody->detectCollisions()) return false;
        return AnyColliderPasses(proxy, [this](const Collider* c) { return Blocks(layer, c); });
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        if (r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
        const Collider* c = ColliderOf(r.m_hitCollisionObject, r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1);
        if (!Blocks(layer, c)) return m_closestHitFraction;
        btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                         : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        if (n.dot(direction) >= -kTiny) return m_closestHitFraction;
        normal = n;
        point = r.m_hitPointLocal;  // world space for sweeps
        m_closestHitFraction = r.m_hitFraction;
        return r.m_hitFraction;
    }
};

struct SweepResult {
    Vector3 position;
    bool hit = false;
    Vector3 normal{0, 1, 0};
    Vector3 point{0, 0, 0};
};

// The nearest solid surface below a point, for telling a step's edge from a slope.
struct GroundProbe : btCollisionWorld::ClosestRayResultCallback {
    const btCollisionObject* self;
    int layer;
    GroundProbe(const btVector3& from, const btVector3& to, const btCollisionObject* s, int l)
        : ClosestRayResultCallback(from, to), self(s), layer(l) {
        m_collisionFilterGroup = -1;
        m_collisionFilterMask = -1;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (static_cast<const btCollisionObject*>(proxy->m_clientObject) == self) return false;
        return AnyColliderPasses(proxy, [this](const Collider* c) { return Blocks(layer, c); });
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        const Collider* c = ColliderOf(r.m_collisionObject, r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1);
        if (!Blocks(layer, c)) return m_closestHitFraction;
        return ClosestRayResultCallback::addSingleResult(r, normalInWorldSpace);
    }
};

class Mover {
public:
    Mover(btCollisionWorld& world, const btConvexShape& shape, const btCollisionObject* self, int layer, float skin)
        : world_(world), shape_(shape), self_(self), layer_(layer), skin_(skin) {}

    // Moves from `from` toward `to`, stopping `skin` short of the first solid surface.
    SweepResult Sweep(const Vector3& from, const Vector3& to) const {
        const Vector3 delta = to - from;
        const float distance = glm::length(delta);
        if (distance < kTiny) return {from};
        const Vector3 dir = delta / distance;
        const float probe = distance + skin_;
        SolidSweep cb(self_, layer_, ToBt(dir));
        const btTransform a(btQuaternion::getIdentity(), ToBt(from));
        const btTransform b(btQuaternion::getIdentity(), ToBt(from + dir * probe));
        world_.convexSweepTest(&shape_, a, b, cb);
        if (!cb.hasHit()) return {to};
        const float travel = std::clamp(cb.m_closestHitFraction * probe - skin_, 0.0f, distance);
        return {from + dir * travel, true, SafeNormalize(FromBt(cb.normal), vec::Up), FromBt(cb.point)};
    }

    // The normal of the surface under a contact point, looked up a little beyond it (away from
    // the capsule's axis): a capsule coming onto a step meets its edge at a slant, but will
    // stand on the flat top that lies beyond the edge.
    Vector3 SurfaceBelow(const Vector3& contact, const Vector3& axisPoint) const {
        const Vector3 outward = SafeNormalize(Vector3(contact.x - axisPoint.x, 0, contact.z - axisPoint.z));
        const Vector3 at = contact + outward * 0.02f;
        const btVector3 from = ToBt(at + vec::Up * 0.1f), to = ToBt(at - vec::Up * 0.1f);
        GroundProbe probe(from, to, self_, layer_);
        world_.rayTest(from, to, probe);
        return probe.hasHit() ? SafeNormalize(FromBt(probe.m_hitNormalWorld), vec::Up) : vec::Zero;
    }

private:
    btCollisionWorld& world_;
    const btConvexShape& shape_;
    const btCollisionObject* self_;
    int layer_;
    float skin_;
};

}  // namespace

int CharacterController::Move(const Vector3& motion) {
    PhysicsWorld& physics = PhysicsWorld::Get();
    physics.Sync();
    Transform& t = *transform();
    const Pose pose = WorldPose(t);
    const Vector3 offset = pose.rotation * (center * pose.scale);
    const Vector3 start = pose.position + offset;

    const CapsuleShape capsule = Shape();
    btCapsuleShape shape(capsule.ScaledRadius(pose.scale), capsule.ScaledHalfSegment(pose.scale) * 2.0f);
    const ColliderRecord* own = record();
    const float skin = std::max(skinWidth, 0.001f);
    Mover mover(physics.bullet(), shape, own ? own->object.get() : nullptr, Layer(), skin);
    const float walkable = std::cos(glm::radians(std::clamp(slopeLimit, 0.0f, 90.0f)));

    const Vector3 sideways(motion.x, 0, motion.z);
    const bool movingSideways = glm::length(sideways) > kTiny;
    int flags = kCollidedNone;

    // One attempt: lift by `lift`, slide sideways, then settle down again. Answers the end point
    // and whether it stands on walkable ground.
    auto attempt = [&](float lift, int& outFlags, bool& steepLanding) {
        outFlags = kCollidedNone;
        steepLanding = false;
        Vector3 p = start;
        const float rise = lift + std::max(motion.y, 0.0f);
        float lifted = 0.0f;
        if (rise > kTiny) {
            const SweepResult up = mover.Sweep(p, p + vec::Up * rise);
            lifted = up.position.y - p.y;
            if (up.hit && motion.y > 0) outFlags |= kCollidedAbove;
            p = up.position;
        }
        Vector3 remaining = sideways;
        for (int i = 0; i < kSlideIterations && glm::length(remaining) > kTiny; ++i) {
            const Vector3 target = p + remaining;
            const SweepResult r = mover.Sweep(p, target);
            p = r.position;
            if (!r.hit) break;
            remaining = target - p;
            Vector3 n = r.normal;
            if (n.y > walkable) {
                remaining -= n * glm::dot(remaining, n);  // up or down a walkable slope
            } else {
                if (n.y < -0.5f) outFlags |= kCollidedAbove;
                else outFlags |= kCollidedSides;
                const Vector3 flat = SafeNormalize(Vector3(n.x, 0, n.z));
                remaining -= flat * glm::dot(remaining, flat);  // slide along the wall, never up it
                remaining.y = 0;
            }
        }
        const float drop = std::min(lifted, lift) + std::max(-motion.y, 0.0f);
        if (drop > kTiny) {
            const SweepResult down = mover.Sweep(p, p - vec::Up * drop);
            p = down.position;
            if (down.hit) {
                const bool flat = down.normal.y > walkable || mover.SurfaceBelow(down.point, p).y > walkable;
                if (flat) outFlags |= kCollidedBelow;
                else steepLanding = true;
            }
        }
        return p;
    };

    const bool canStep = movingSideways && stepOffset > 0 && (isGrounded() || motion.y <= 0);
    bool steep = false;
    Vector3 end = attempt(canStep ? stepOffset : 0.0f, flags, steep);
    if (canStep && steep) end = attempt(0.0f, flags, steep);  // a slope too steep to step onto

    const Vector3 moved = end - start;
    if (glm::length(moved) >= minMoveDistance || flags != kCollidedNone) t.SetPosition(end - offset);
    const float dt = Time::deltaTime();
    velocity_ = dt > 0 ? moved / dt : vec::Zero;
    flags_ = flags;
    return flags;
}

bool CharacterController::SimpleMove(const Vector3& speed) {
    const float dt = Time::deltaTime();
    fallSpeed_ = isGrounded() ? Physics::gravity.y * dt : fallSpeed_ + Physics::gravity.y * dt;
    Move(Vector3(speed.x, 0, speed.z) * dt + vec::Up * (fallSpeed_ * dt));
    return isGrounded();
}

Collider::ShapeKey CharacterController::Key() const { return {center.x, center.y, center.z, radius, height, 1, 0, 0}; }

std::unique_ptr<btCollisionShape> CharacterController::CreateShape(const Vector3& scale) const {
    return Shape().Create(scale);
}

void CharacterController::Load(const Fields& f) {
    Collider::Load(f);
    f.Get("center", center);
    f.Get("radius", radius);
    f.Get("height", height);
    f.Get("stepOffset", stepOffset);
    f.Get("slopeLimit", slopeLimit);
    f.Get("skinWidth", skinWidth);
    f.Get("minMoveDistance", minMoveDistance);
}

Vector3 CharacterController::ClosestPointOnShape(const Vector3& q, const Vector3& scale) const {
    return Shape().ClosestPoint(q, scale);
}

}  // namespace sf
