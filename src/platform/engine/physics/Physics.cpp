// Scene queries: rays, sphere sweeps, lines and sphere overlaps. Bullet's callbacks are given
// the collision group -1 so that every object is offered to them; the layer mask and trigger
// rule are applied here, per collider (a body's compound may hold colliders on several layers).
#include "platform/engine/physics/Physics.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "platform/engine/physics/PhysicsWorldImpl.h"
#include "platform/engine/physics/RayWalk.h"
#include "platform/engine/physics/Rigidbody.h"

namespace sf {
namespace {

// Decides which colliders a query may report. The collectors ask it twice: in needsCollision, to
// skip objects with nothing acceptable, and in addSingleResult, for the collider actually hit.
struct QueryRule {
    int layerMask;
    bool triggers;
    const Transform* passThrough = nullptr;  // colliders under this root are not hit
    bool Accepts(const Collider* c) const {
        // A null collider fails, so a hit that maps to no collider is dropped. passThrough is
        // compared with the collider's root, so it must itself be a root to exempt anything.
        return c && LayerMask::Contains(layerMask, c->Layer()) && (triggers || !c->isTrigger) &&
               !(passThrough && c->transform()->Root() == passThrough);
    }
};

QueryRule RuleFor(int layerMask, QueryTriggerInteraction q) {
    // The global switch is read at each query, so changing it affects the next call. Any value
    // other than Collide and UseGlobal leaves triggers out.
    const bool triggers = q == QueryTriggerInteraction::Collide ||
                          (q == QueryTriggerInteraction::UseGlobal && Physics::queriesHitTriggers);
    return {layerMask, triggers};
}

// Syncs before handing out the Bullet world, so that queries see transforms and shape fields
// changed since the last step. Ray, sweep and overlap queries all get their world here.
btDiscreteDynamicsWorld& SyncedWorld() {
    PhysicsWorld& w = PhysicsWorld::Get();
    w.Sync();
    return w.bullet();
}

// Rays of unbounded length end just past the far side of everything in the world, which keeps
// Bullet's hit fractions precise.
float ReachLimit(btDiscreteDynamicsWorld& world, const Vector3& origin, float maxDistance) {
    btVector3 lo, hi;
    world.getBroadphase()->getBroadphaseAabb(lo, hi);
    const Vector3 a = FromBt(lo), b = FromBt(hi);
    float far = 0;
    for (int i = 0; i < 8; ++i) {
        // The three low bits of i pick min or max per axis: i = 5 takes b.x, a.y and b.z. The
        // point of a box farthest from any origin is a corner, so nothing in the world lies beyond
        // the largest of these distances.
        const Vector3 corner((i & 1) ? b.x : a.x, (i & 2) ? b.y : a.y, (i & 4) ? b.z : a.z);
        far = std::max(far, glm::length(corner - origin));
    }
    if (!std::isfinite(far)) far = 1e5f;
    // With the farthest corner 50 units away, an infinite maxDistance becomes 51, while a
    // maxDistance of 10 stays 10.
    return std::min(maxDistance, far + 1.0f);
}

// Rejects lengths up to about 1e-6, which cannot be normalised reliably. An infinite or NaN
// component makes the sum non-finite, so one test covers all three.
bool ValidDirection(const Vector3& d) { return glm::dot(d, d) > 1e-12f && std::isfinite(d.x + d.y + d.z); }

RaycastHit MakeHit(Collider* c, const Vector3& point, const Vector3& normal, float distance) {
    RaycastHit h;
    h.collider = c;
    h.point = point;
    h.normal = SafeNormalize(normal);
    h.distance = distance;
    h.rigidbody = c ? c->attachedRigidbody() : nullptr;
    return h;
}

// Bullet reports the child index of a compound in m_triangleIndex; -1 stands for no part given.
int PartOf(const btCollisionWorld::LocalShapeInfo* info) { return info ? info->m_triangleIndex : -1; }

// Collects every accepted ray hit, keeping the nearest per collider.
struct RayCollector : btCollisionWorld::RayResultCallback {
    QueryRule rule;
    btVector3 from, to;
    bool closestOnly;
    struct Hit {
        Collider* collider;
        float fraction;
        btVector3 normal;
    };
    // In the order the world's tree met them, never by address: hits at one distance keep that
    // order, the same in every run, wherever the colliders lie in memory.
    std::vector<Hit> hits;

    RayCollector(QueryRule r, const btVector3& f, const btVector3& t, bool closest)
        : rule(r), from(f), to(t), closestOnly(closest) {
        m_collisionFilterGroup = -1;
        m_collisionFilterMask = -1;
        // The exact convex test: the default one lands up to a margin short of boxes.
        m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        // For the nearest hit, an object whose box the ray only enters beyond the nearest hit so
        // far cannot offer a nearer one: its shapes lie inside the box.
        if (closestOnly && m_closestHitFraction < 1 && EntryFraction(proxy) >= m_closestHitFraction) return false;
        // One acceptable collider is enough to let the whole object through, which is why
        // addSingleResult has to test the rule again.
        return AnyColliderPasses(proxy, [this](const Collider* c) { return rule.Accepts(c); });
    }
    // Where along from..to (0..1) the segment enters the proxy's box; a little early rather than late.
    btScalar EntryFraction(const btBroadphaseProxy* proxy) const {
        const btVector3 d = to - from;
        // enter and leave bound the stretch of the segment inside the box on the axes handled so
        // far; each axis can only narrow it. From x = 0 to x = 10, a box spanning 4 to 6 gives 0.4
        // and 0.6, and the answer is 0.3999.
        btScalar enter = 0, leave = 1;
        for (int i = 0; i < 3; ++i) {
            const btScalar lo = proxy->m_aabbMin[i] - from[i], hi = proxy->m_aabbMax[i] - from[i];
            if (std::abs(d[i]) < btScalar(1e-12)) {
                if (lo > 0 || hi < 0) return 1;  // runs beside the box
                continue;
            }
            btScalar a = lo / d[i], b = hi / d[i];
            // On an axis where the segment runs in the negative direction the far face divides to
            // the smaller value, so the two are put in order.
            if (a > b) std::swap(a, b);
            enter = std::max(enter, a);
            leave = std::min(leave, b);
        }
        // An empty stretch means a miss. It answers 1, which needsCollision treats as no nearer
        // than any hit already found.
        return enter <= leave ? std::max(btScalar(0), enter - btScalar(1e-4)) : btScalar(1);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        Collider* c = ColliderOf(r.m_collisionObject, PartOf(r.m_localShapeInfo));
        // Returning the unchanged fraction keeps a rejected collider from shortening the ray and
        // hiding what lies behind it.
        if (!rule.Accepts(c)) return m_closestHitFraction;
        const btVector3 normal = normalInWorldSpace
                                     ? r.m_hitNormalLocal
                                     : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        if (closestOnly) {
            // At equal fractions the hit met first stays.
            if (r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
            hits.clear();
            m_closestHitFraction = r.m_hitFraction;
        }
        // A mesh or a compound can report the same collider several times; only its nearest hit is
        // kept.
        auto it = std::find_if(hits.begin(), hits.end(), [c](const Hit& h) { return h.collider == c; });
        if (it == hits.end()) hits.push_back({c, r.m_hitFraction, normal});
        else if (r.m_hitFraction < it->fraction) *it = {c, r.m_hitFraction, normal};
        m_collisionObject = r.m_collisionObject;
        // When collecting all hits, m_closestHitFraction is not lowered here, so farther colliders
        // are still offered.
        return closestOnly ? r.m_hitFraction : m_closestHitFraction;
    }

    std::vector<RaycastHit> Results(const Vector3& origin, const Vector3& dir, float length) const {
        std::vector<RaycastHit> out;
        out.reserve(hits.size());
        for (const Hit& h : hits)
            out.push_back(MakeHit(h.collider, origin + dir * (h.fraction * length), FromBt(h.normal), h.fraction * length));
        // The sort must be stable to preserve the order in which the tree met hits of equal
        // distance.
        std::stable_sort(out.begin(), out.end(),
                         [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
        return out;
    }
};

std::vector<RaycastHit> CastRay(const Vector3& origin, const Vector3& direction, float maxDistance, QueryRule rule,
                                bool closestOnly) {
    // Written as a negation so that a NaN distance is refused as well.
    if (!ValidDirection(direction) || !(maxDistance > 0)) return {};
    btDiscreteDynamicsWorld& world = SyncedWorld();
    const Vector3 dir = glm::normalize(direction);
    // This has to follow the sync, since it measures the world's current bounds. Results needs the
    // same length to turn fractions back into distances.
    const float length = ReachLimit(world, origin, maxDistance);
    const btVector3 from = ToBt(origin), to = ToBt(origin + dir * length);
    RayCollector collector(rule, from, to, closestOnly);
    // The world's broadphase is always the tree PhysicsWorld makes.
    WalkRay(static_cast<const btDbvtBroadphase&>(*world.getBroadphase()), from, to, collector);
    return collector.Results(origin, dir, length);
}

// The nearest accepted hit of a swept sphere. Colliders the sphere already overlaps where it
// starts are not reported.
struct SweepCollector : btCollisionWorld::ConvexResultCallback {
    QueryRule rule;
    Collider* best = nullptr;
    btVector3 point, normal;

    explicit SweepCollector(QueryRule r) : rule(r) {
        m_collisionFilterGroup = -1;
        m_collisionFilterMask = -1;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return AnyColliderPasses(proxy, [this](const Collider* c) { return rule.Accepts(c); });
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        // A fraction of 0 means the sphere already overlaps at its start. Skipping it without
        // touching m_closestHitFraction lets the sweep go on to later hits.
        if (r.m_hitFraction <= 0 || r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
        Collider* c = ColliderOf(r.m_hitCollisionObject, PartOf(r.m_localShapeInfo));
        if (!rule.Accepts(c)) return m_closestHitFraction;
        // best stays null until a hit is accepted, which is how SphereCast recognises a miss.
        best = c;
        m_closestHitFraction = r.m_hitFraction;
        point = r.m_hitPointLocal;  // world space for convex sweeps
        normal = normalInWorldSpace ? r.m_hitNormalLocal
                                    : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        return r.m_hitFraction;
    }
};

// Colliders an object touches.
struct OverlapCollector : btCollisionWorld::ContactResultCallback {
    QueryRule rule;
    const btCollisionObject* probe;
    std::vector<Collider*> found;

    OverlapCollector(QueryRule r, const btCollisionObject* p) : rule(r), probe(p) {
        m_collisionFilterGroup = -1;
        m_collisionFilterMask = -1;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return AnyColliderPasses(proxy, [this](const Collider* c) { return rule.Accepts(c); });
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int indexA,
                             const btCollisionObjectWrapper* b, int, int indexB) override {
        // Bullet also reports near contacts that have a gap between the surfaces; a distance of
        // 0.01 is skipped, while 0 or a negative depth counts as touching.
        if (cp.getDistance() > 0) return 0;
        // Bullet may pass the pair in either order, so the side that is not the probe is looked
        // up.
        const bool aIsProbe = a->getCollisionObject() == probe;
        Collider* c = aIsProbe ? ColliderOf(b->getCollisionObject(), indexB) : ColliderOf(a->getCollisionObject(), indexA);
        // A pair can yield several contact points, so a collider already found is not added again.
        if (rule.Accepts(c) && std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
        return 0;
    }
};

}  // namespace

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction q) {
    auto hits = CastRay(origin, direction, maxDistance, RuleFor(layerMask, q), true);
    if (hits.empty()) return false;
    // A closest-only cast yields at most one hit. On a miss the caller's hit is left untouched.
    hit = hits.front();
    return true;
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction q) {
    RaycastHit ignored;
    return Raycast(origin, direction, ignored, maxDistance, layerMask, q);
}

// Gives one entry per collider, its nearest hit, sorted from near to far.
std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                            int layerMask, QueryTriggerInteraction q) {
    return CastRay(origin, direction, maxDistance, RuleFor(layerMask, q), false);
}

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance, int layerMask, QueryTriggerInteraction q) {
    if (!ValidDirection(direction) || !(maxDistance > 0) || !(radius > 0)) return false;
    btDiscreteDynamicsWorld& world = SyncedWorld();
    const Vector3 dir = glm::normalize(direction);
    const float length = ReachLimit(world, origin, maxDistance);
    btSphereShape sphere(radius);
    SweepCollector collector(RuleFor(layerMask, q));
    const btTransform from(btQuaternion::getIdentity(), ToBt(origin));
    const btTransform to(btQuaternion::getIdentity(), ToBt(origin + dir * length));
    world.convexSweepTest(&sphere, from, to, collector);
    if (!collector.best) return false;
    // The distance is how far the sphere's centre travels before contact, not the distance to the
    // contact point: a fraction of 0.25 over a length of 20 gives 5.
    hit = MakeHit(collector.best, FromBt(collector.point), FromBt(collector.normal), collector.m_closestHitFraction * length);
    return true;
}

bool Physics::Linecast(const Vector3& start, const Vector3& end, RaycastHit& hit, int layerMask,
                       QueryTriggerInteraction q) {
    const Vector3 d = end - start;
    const float length = glm::length(d);
    // A segment of no length has no direction, and the division below would produce NaN.
    if (length <= 0) return false;
    return Raycast(start, d / length, hit, length, layerMask, q);
}

bool Physics::Linecast(const Vector3& start, const Vector3& end, int layerMask, QueryTriggerInteraction q) {
    RaycastHit ignored;
    return Linecast(start, end, ignored, layerMask, q);
}

// Calls CastRay directly because the rule needs passThrough, which Raycast does not take.
// Colliders under ownRoot are rejected before they can shorten the ray, so a target behind them is
// still found; a null ownRoot exempts nothing.
bool Physics::LinecastPast(const Transform* ownRoot, const Vector3& start, const Vector3& end, RaycastHit& hit,
                           int layerMask, QueryTriggerInteraction q) {
    const Vector3 d = end - start;
    const float length = glm::length(d);
    if (length <= 0) return false;
    QueryRule rule = RuleFor(layerMask, q);
    rule.passThrough = ownRoot;
    auto hits = CastRay(start, d / length, length, rule, true);
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, int layerMask,
                                              QueryTriggerInteraction q) {
    if (!(radius > 0)) return {};
    btDiscreteDynamicsWorld& world = SyncedWorld();
    btSphereShape sphere(radius);
    // The probe is not added to the world; it and its sphere only have to live through
    // contactTest. The colliders come back in the order found, not by distance.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
    OverlapCollector collector(RuleFor(layerMask, q), &probe);
    world.contactTest(&probe, collector);
    return collector.found;
}

void Physics::SyncTransforms() { PhysicsWorld::Get().Sync(); }

// Gives null for a hit that holds no collider.
Transform* RaycastHit::transform() const { return collider ? collider->transform() : nullptr; }

}  // namespace sf
