#pragma once
// Inside the physics world: Bullet's objects and our records of colliders, bodies and joints.
// Only the physics module includes this.
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/engine/physics/BulletMath.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/PhysicsWorld.h"

namespace sf {

class Rigidbody;
class Joint;
struct BodyRecord;

// The btCollisionObject user index tells what its user pointer points to.
enum ObjectKind : int { kStaticObject = 1, kBodyObject = 2 };

struct ColliderRecord {
    Collider* collider = nullptr;
    const Transform* transform = nullptr;  // the collider's own, where the world files the record
    bool controller = false;
    // Attachment: a body's part, or a standalone object (static colliders, controllers).
    BodyRecord* body = nullptr;
    int part = -1;  // child index in the body's compound
    const Transform* parentAtAttach = nullptr;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object;  // standalone only
    Collider::ShapeKey key{};
    Pose pose;                                  // last pose pushed to Bullet
    std::uint64_t poseEpoch = 0;                // Transform::ChangeEpoch() when `pose` was read
    Vector3 center{0, 0, 0};                    // the collider's centre when its placement was last set
    int layer = 0;
    bool trigger = false;
    std::uint64_t movedPass = 0;  // the last moved-only sync that picked this record
    size_t index = 0;             // place in the world's list
};

struct BodyRecord {
    Rigidbody* rigidbody = nullptr;
    const Transform* transform = nullptr;  // the body's own, where the world files the record
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    std::vector<ColliderRecord*> parts;
    Pose pose;  // last pose of the body's transform pushed to or read from Bullet
    std::uint64_t poseEpoch = 0;  // Transform::ChangeEpoch() when UpdateBody last read the pose
    int layer = 0;
    bool inWorld = false;
    bool rebuild = true;  // parts or settings changed: re-add to the world
    bool aabbDirty = false;
    bool anyTrigger = false;
    bool allTrigger = false;
    bool queriesOnly = false;  // kinematic and wanting no pairs (Rigidbody::queriesOnlyWhileKinematic)
    bool boxCurrent = false;   // the broadphase holds the box Bullet's update would give it now
    btVector3 velocityBeforeStep{0, 0, 0};
    // A queries-only body's place at the step before last; with Bullet's interpolation transform
    // (its place at the last step) it gives the velocity Bullet would have worked out.
    btTransform placeBeforeLastStep = btTransform::getIdentity();
    btScalar lastStep = 0;
    std::uint64_t movedPass = 0;   // the last sync pass that picked this body
    std::uint64_t finishPass = 0;  // the last moved-only sync that picked this body to finish
    size_t index = 0;  // place in the world's list
};

struct JointRecord {
    Joint* joint = nullptr;
    std::unique_ptr<btTypedConstraint> constraint;
    BodyRecord* a = nullptr;
    BodyRecord* b = nullptr;
};

// Decides which pairs of objects Bullet looks at: the layer matrix, and only pairs where
// something can happen (a dynamic body, or a trigger meeting anything that moves).
struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
};

// Bullet's tree broadphase, which looks for a moved object's new pairs as it moves. An object
// that takes part in no pairs (a living soldier's bone) is spared that look; its leaf moves in
// the tree exactly as before, so the tree, and the order in which rays meet what lies in it, stay
// as they were.
struct Broadphase : btDbvtBroadphase {
    void setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                 btDispatcher* dispatcher) override;
};

struct DynamicsWorld : btDiscreteDynamicsWorld {
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
    void updateAabbs() override;
    void saveKinematicState(btScalar timeStep) override;
};

// What a queries-only body would have moved at, had Bullet worked it out at every step; given to
// it when it is set free (a bone that goes limp keeps the animation's swing).
void GiveKinematicVelocity(BodyRecord& b);

struct PhysicsWorld::Impl {
    Impl();
    ~Impl();

    // Bullet's pools hold 4096 contact manifolds and pair algorithms by default, 4.4 MB written
    // at start; a level has a few hundred pairs at most, and past the pool Bullet allocates.
    static btDefaultCollisionConstructionInfo PoolSizes();
    btDefaultCollisionConfiguration config{PoolSizes()};
    btCollisionDispatcher dispatcher{&config};
    Broadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    DynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    PairFilter filter;

    std::vector<std::unique_ptr<ColliderRecord>> colliders;
    std::vector<std::unique_ptr<BodyRecord>> bodies;
    std::vector<std::unique_ptr<JointRecord>> joints;

    // The records on each transform, so that a sync after a few moves finds what moved.
    struct OnTransform {
        std::vector<ColliderRecord*> colliders;
        std::vector<BodyRecord*> bodies;
    };
    std::unordered_map<const Transform*, OnTransform> onTransform;
    // Character controllers change their capsule as they crouch, without moving: every sync
    // reads them.
    std::vector<ColliderRecord*> controllers;
    // Scratch of SyncMoved, in list order: Bullet's broadphase tree, and so the order of its
    // pairs and contacts, depends on the order of updates, which is kept as a full pass has it.
    std::vector<ColliderRecord*> movedColliders;
    std::vector<BodyRecord*> movedBodies;
    std::vector<BodyRecord*> finishing;
    std::vector<const Transform*> walk;  // CollectUnder's
    std::uint64_t movedPass = 0;
    std::uint64_t finishPass = 0;
    std::size_t collidersReadInLastSync = 0;

    // Pairs touching after the last step (collider addresses, smaller first): for looking up
    // only, never for walking, since that order moves with where the colliders lie in memory.
    using Pair = std::pair<Collider*, Collider*>;
    std::set<Pair> triggerPairs;
    std::set<Pair> collisionPairs;
    // The trigger pairs of the last step in the order the world met them; exits are told in it.
    std::vector<Pair> triggersMet;

    std::uint64_t syncedEpoch = ~0ull;
    std::uint64_t syncedFrame = ~0ull;
    std::uint64_t layerVersion = ~0ull;
    // Transforms of the bodies added since the last sync: the colliders under them may now move
    // with them.
    std::vector<const Transform*> bodiesAdded;
    // Colliders added (or left by a removed body), and bodies that lost a part or had their
    // settings changed, since the last sync. A sync takes them up with the moved records, so that the bullets, shells and
    // soldiers coming and going a few times a frame do not each cost a look at every record.
    std::vector<ColliderRecord*> pendingColliders;
    std::vector<BodyRecord*> pendingBodies;
    bool dirty = true;
    Vector3 gravity{0, 0, 0};

    // Sync stages. Once a frame and at each step every record is looked at (shape numbers,
    // triggers and layers can change without notice); between those only the records under
    // transforms that changed, and those added or left without a body.
    void Sync();
    void SyncAll();
    bool SyncMoved();
    void CollectUnder(const Transform& top);
    void Pick(ColliderRecord* r);
    void Pick(BodyRecord* b);
    void FinishBody(BodyRecord& b, bool& rebuilt);
    void Track(const Transform* t, ColliderRecord* r, BodyRecord* b);
    void Untrack(const Transform* t, ColliderRecord* r, BodyRecord* b);
    void Reattach(ColliderRecord& r);
    void Detach(ColliderRecord& r);
    void AttachTo(ColliderRecord& r, BodyRecord* body);
    void UpdateCollider(ColliderRecord& r);
    void UpdateBody(BodyRecord& b);
    void RefreshBox(BodyRecord& b);
    void RebuildBody(BodyRecord& b);
    void RemoveJointsOf(BodyRecord& b);
    void CreatePendingJoints();
    void RefreshProxy(btCollisionObject& object);
    BodyRecord* BodyFor(const Collider& c) const;
    BodyRecord* RecordOf(const Rigidbody& rb) const;

    // Stepping.
    void Step(float dt);
    void WriteBack();
    void DispatchContacts();
    void PurgePairs(Collider* gone);
};

// Bumped by every change of the layer collision matrix.
std::uint64_t LayerMatrixVersion();

// The collider behind a hit on `object` (child `part` of a body's compound).
Collider* ColliderOf(const btCollisionObject* object, int part);
Rigidbody* RigidbodyOf(const btCollisionObject* object);
ColliderRecord* StandaloneRecordOf(const btCollisionObject* object);
BodyRecord* BodyRecordOf(const btCollisionObject* object);

// Whether any collider a hit on the broadphase proxy could name passes `accepts`. Queries ask
// this before Bullet's narrow phase, which is the costly part, so objects whose every collider
// would be dropped anyway (triggers, other layers, bones) are never tested in detail.
template <class Accepts>
bool AnyColliderPasses(const btBroadphaseProxy* proxy, Accepts&& accepts) {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (const ColliderRecord* r = StandaloneRecordOf(object)) return accepts(r->collider);
    if (const BodyRecord* b = BodyRecordOf(object)) {
        for (const ColliderRecord* part : b->parts)
            if (accepts(part->collider)) return true;
    }
    return false;  // ColliderOf names no collider for it, so every hit on it is dropped
}

}  // namespace sf
