// One fixed step of the world: push the scene in, simulate, write the bodies back, and tell the
// scripts about triggers and collisions that began or ended.
#include <algorithm>
#include <functional>

#include "platform/engine/Engine.h"
#include "platform/engine/physics/Collision.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/physics/PhysicsWorldImpl.h"
#include "platform/engine/physics/Rigidbody.h"

namespace sf {
namespace {

// Points closer than this count as touching (Bullet keeps points a little apart).
constexpr float kTouchDistance = 0.01f;

// A pair's key for the lookup sets: the same whichever collider the world named first.
std::pair<Collider*, Collider*> KeyOf(Collider* a, Collider* b) {
    // std::less gives a total order even for unrelated pointers, which the built-in < does not
    // promise.
    return std::less<Collider*>()(a, b) ? std::pair{a, b} : std::pair{b, a};
}

// Counts the transform itself, so a root gives 1, its child 2 and null 0.
int Depth(const Transform* t) {
    int d = 0;
    for (; t; t = t->Parent()) ++d;
    return d;
}

// Calls `fn` on the components of the collider's object and, when its body sits on another
// object, on that object's components too.
template <class Fn>
void ForReceivers(Collider& self, Fn&& fn) {
    auto notify = [&](GameObject* object) {
        // The list is copied as Refs first, since a callback may add or destroy components while
        // the loop runs.
        std::vector<Ref<Component>> receivers;
        for (const auto& c : object->Components()) receivers.emplace_back(c.get());
        for (auto& c : receivers)
            if (Component* live = c.Get()) fn(*live);
    };
    GameObject* own = self.gameObject();
    notify(own);
    if (Rigidbody* rb = self.attachedRigidbody(); rb && rb->gameObject() != own) notify(rb->gameObject());
}

struct TriggerEvent {
    // Refs, because callbacks for an earlier event may destroy a collider named in a later one.
    Ref<Collider> a, b;
    bool enter;
};

struct CollisionEvent {
    Ref<Collider> a, b;
    // The velocities are those from before the step; by dispatch time the solver has already
    // changed the bodies' own.
    Vector3 point, normalOnB, velocityA, velocityB;
};

// Describes the contact as its receiver sees it: `other` is the collider that was hit.
Collision MakeCollision(Collider& other, const Vector3& point, const Vector3& normal, const Vector3& relative) {
    Collision c;
    c.collider = &other;
    c.rigidbody = other.attachedRigidbody();
    c.gameObject = other.gameObject();
    c.point = point;
    c.normal = normal;
    c.relativeVelocity = relative;
    return c;
}

Vector3 VelocityBefore(const btCollisionObject* o) {
    auto* b = BodyRecordOf(o);
    // An object without a body record, such as a standalone collider, counts as being at rest.
    return b ? FromBt(b->velocityBeforeStep) : vec::Zero;
}

}  // namespace

void PhysicsWorld::Impl::Step(float dt) {
    if (Physics::gravity != gravity) {
        gravity = Physics::gravity;
        world.setGravity(ToBt(gravity));
        // Bullet's world setter hands the new gravity to its bodies too, so those that opt out are
        // zeroed again.
        for (auto& b : bodies)
            if (!b->rigidbody->useGravity()) b->body->setGravity(btVector3(0, 0, 0));
    }
    dirty = true;  // a fixed step always re-reads the scene, even within one frame
    Sync();
    for (auto& b : bodies) b->velocityBeforeStep = b->body->getLinearVelocity();
    // With zero substeps Bullet advances once by exactly dt, without its own clock or
    // interpolation.
    world.stepSimulation(dt, 0);
    // Poses are written back before the events go out, so callbacks see where the bodies ended up.
    WriteBack();
    DispatchContacts();
}

// Takes only bodies the simulation moved: kinematic ones follow the scene, and sleeping ones have
// not changed.
void PhysicsWorld::Impl::WriteBack() {
    std::vector<std::pair<int, BodyRecord*>> moved;
    for (auto& b : bodies)
        if (b->inWorld && !b->rigidbody->isKinematic() && b->body->isActive())
            moved.emplace_back(Depth(b->rigidbody->transform()), b.get());
    // Parents first, so a child's world pose is set against its parent's new pose.
    std::sort(moved.begin(), moved.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    for (auto& [depth, b] : moved) {
        Transform& t = *b->rigidbody->transform();
        const btTransform& w = b->body->getWorldTransform();
        t.SetPosition(FromBt(w.getOrigin()));
        if (!b->rigidbody->freezeRotation()) t.SetRotation(FromBt(w.getRotation()));
        // Read back from the transform, so the next sync finds an equal pose and does not push it
        // to Bullet and wake the body.
        b->pose = WorldPose(t);
    }
}

// Works in two phases: first reads all contacts and updates the remembered pairs, then calls the
// scripts, which may change the scene freely once the manifolds are no longer being read.
void PhysicsWorld::Impl::DispatchContacts() {
    std::set<Pair> triggersNow, collisionsNow;
    std::vector<Pair> metNow;
    std::vector<TriggerEvent> triggerEvents;
    std::vector<CollisionEvent> collisionEvents;

    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        const btCollisionObject* oa = m->getBody0();
        const btCollisionObject* ob = m->getBody1();
        for (int p = 0; p < m->getNumContacts(); ++p) {
            const btManifoldPoint& pt = m->getContactPoint(p);
            // The distance is negative when shapes overlap: -0.02 and 0.005 count as touching,
            // 0.02 does not.
            if (pt.getDistance() > kTouchDistance) continue;
            Collider* ca = ColliderOf(oa, pt.m_index0);
            Collider* cb = ColliderOf(ob, pt.m_index1);
            if (!ca || !cb || ca == cb) continue;
            const Pair key = KeyOf(ca, cb);
            if (ca->isTrigger || cb->isTrigger) {
                // A pair can have several contact points; only its first one gets past here.
                if (!triggersNow.insert(key).second) continue;
                // Keeps the order in which pairs were met, as the sets are sorted by address and
                // would make the order of exit events vary between runs.
                metNow.push_back({ca, cb});
                if (!triggerPairs.count(key)) triggerEvents.push_back({ca, cb, true});
                continue;
            }
            // The insert comes first so that a lasting pair is remembered too. A pair touching in
            // steps 5 and 6, apart in 7 and touching in 8 is reported in 5 and 8, with the first
            // touching point found.
            if (collisionsNow.insert(key).second && !collisionPairs.count(key))
                collisionEvents.push_back({ca, cb, FromBt(pt.getPositionWorldOnB()), FromBt(pt.m_normalWorldOnB),
                                           VelocityBefore(oa), VelocityBefore(ob)});
        }
    }
    for (const Pair& old : triggersMet)
        if (!triggersNow.count(KeyOf(old.first, old.second))) triggerEvents.push_back({old.first, old.second, false});
    // Stored before any callback runs, so that a collider removed by one is purged from the new
    // sets rather than put back afterwards.
    triggerPairs = std::move(triggersNow);
    triggersMet = std::move(metNow);
    collisionPairs = std::move(collisionsNow);

    for (auto& e : triggerEvents) {
        Collider* a = e.a.Get();
        Collider* b = e.b.Get();
        if (!a || !b) continue;
        if (e.enter) {
            ForReceivers(*a, [&](Component& c) { c.NotifyTriggerEnter(*b); });
            ForReceivers(*b, [&](Component& c) { c.NotifyTriggerEnter(*a); });
        } else {
            ForReceivers(*a, [&](Component& c) { c.NotifyTriggerExit(*b); });
            ForReceivers(*b, [&](Component& c) { c.NotifyTriggerExit(*a); });
        }
    }
    for (auto& e : collisionEvents) {
        Collider* a = e.a.Get();
        Collider* b = e.b.Get();
        if (!a || !b) continue;
        // The normal each side receives points from the other collider toward itself.
        const Collision forA = MakeCollision(*b, e.point, e.normalOnB, e.velocityB - e.velocityA);
        // If B falls at (0, -3, 0) onto a resting A, A receives (0, -3, 0) and B receives (0, 3,
        // 0).
        const Collision forB = MakeCollision(*a, e.point, -e.normalOnB, e.velocityA - e.velocityB);
        ForReceivers(*a, [&](Component& c) { c.NotifyCollisionEnter(forA); });
        ForReceivers(*b, [&](Component& c) { c.NotifyCollisionEnter(forB); });
    }
}

// Called when a collider leaves the world. The sets hold plain pointers, so a leftover pair would
// dangle, or make a new collider at the same address look as if it were already touching. A purged
// trigger pair sends no exit event.
void PhysicsWorld::Impl::PurgePairs(Collider* gone) {
    const auto involves = [gone](const Pair& p) { return p.first == gone || p.second == gone; };
    for (auto* pairs : {&triggerPairs, &collisionPairs}) std::erase_if(*pairs, involves);
    std::erase_if(triggersMet, involves);
}

Transform* Collision::transform() const { return collider ? collider->transform() : nullptr; }

}  // namespace sf
