#include "platform/engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/physics/CharacterController.h"
#include "platform/engine/physics/Joint.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/physics/PhysicsWorldImpl.h"
#include "platform/engine/physics/Rigidbody.h"

namespace sf {
namespace {

constexpr int kAllGroups = -1;

int GroupOf(int layer) { return LayerMask::Bit(std::clamp(layer, 0, kLayerCount - 1)); }

template <class T>
void AddRecord(std::vector<std::unique_ptr<T>>& list, std::unique_ptr<T> record) {
    record->index = list.size();
    list.push_back(std::move(record));
}

// The last record takes the erased one's place.
template <class T>
void EraseRecord(std::vector<std::unique_ptr<T>>& list, const T* record) {
    const size_t at = record->index;
    if (at >= list.size() || list[at].get() != record) return;
    std::swap(list[at], list.back());
    list[at]->index = at;
    list.pop_back();
}

template <class T>
void SortByIndex(std::vector<T*>& records) {
    std::sort(records.begin(), records.end(), [](const T* a, const T* b) { return a->index < b->index; });
}

// A new body's transform may also lie under a changed one, a pending record may have moved too:
// each is taken once a pass, and marked with it.
template <class T>
void PickOnce(T* record, std::vector<T*>& picked, std::uint64_t pass) {
    if (record->movedPass == pass) return;
    record->movedPass = pass;
    picked.push_back(record);
}

// Puts the records picked in `pass` (each once, marked with it) in list order. When a good part
// of the list was picked, as when every soldier's bones moved, reading the marks down the list
// costs a few instructions a record, far less than sorting them.
template <class T>
void InListOrder(std::vector<T*>& picked, const std::vector<std::unique_ptr<T>>& list, std::uint64_t pass) {
    if (picked.size() * 16 < list.size()) {
        SortByIndex(picked);
        return;
    }
    picked.clear();
    for (const auto& record : list)
        if (record->movedPass == pass) picked.push_back(record.get());
}

bool SameTransform(const btTransform& a, const btTransform& b) {
    if (!(a.getOrigin() == b.getOrigin())) return false;
    // Equal bases make equal rotations; only differing ones need the conversion to compare.
    return a.getBasis() == b.getBasis() || a.getRotation() == b.getRotation();
}

// The keys' numbers equal as == has them, spelt out: the array's comparison is a loop that cost
// every part's update about a third of it.
bool SameKey(const Collider::ShapeKey& a, const Collider::ShapeKey& b) {
    static_assert(std::tuple_size_v<Collider::ShapeKey> == 8);
    return a[0] == b[0] && a[1] == b[1] && a[2] == b[2] && a[3] == b[3] && a[4] == b[4] && a[5] == b[5] &&
           a[6] == b[6] && a[7] == b[7];
}

// A part on the body's own object: a bone.
bool OnBodyObject(const ColliderRecord& part, const BodyRecord& b) { return part.transform == b.transform; }

// Where a part at `pose` sits in its body's compound. A part on the body's own object (a bone)
// sits at its scaled centre, taken as such: the product with the body's inverse rounds a little
// differently as the body turns, and every such change cost the compound's box and the
// broadphase another update.
btTransform PartPlacement(const BodyRecord& b, const ColliderRecord& part, const Pose& pose, const Vector3& center) {
    if (OnBodyObject(part, b)) {
        // The identity basis set directly, not built from the identity rotation: the same
        // numbers, without the conversion, for every moved bone.
        btTransform local;
        local.setIdentity();
        local.setOrigin(ToBt(center * pose.scale));
        return local;
    }
    return ToBt(b.pose.position, b.pose.rotation).inverse() * ShapeTransform(pose, center);
}

}  // namespace

// --- the system ---

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Get() { return Engine::Get().GetSystem<PhysicsWorld>(); }
PhysicsWorld* PhysicsWorld::Find() { return Engine::Get().FindSystem<PhysicsWorld>(); }

void PhysicsWorld::FixedStep(float dt) { impl_->Step(dt); }
void PhysicsWorld::Sync() { impl_->Sync(); }
btDiscreteDynamicsWorld& PhysicsWorld::bullet() { return impl_->world; }
size_t PhysicsWorld::ColliderCount() const { return impl_->colliders.size(); }
size_t PhysicsWorld::BodyCount() const { return impl_->bodies.size(); }
size_t PhysicsWorld::CollidersReadInLastSync() const { return impl_->collidersReadInLastSync; }

void PhysicsWorld::Add(Collider& collider) {
    if (collider.record()) return;
    auto record = std::make_unique<ColliderRecord>();
    record->collider = &collider;
    record->transform = collider.transform();
    record->controller = dynamic_cast<CharacterController*>(&collider) != nullptr;
    collider.SetRecord(record.get());
    ColliderRecord& r = *record;
    AddRecord(impl_->colliders, std::move(record));
    impl_->Track(r.transform, &r, nullptr);
    impl_->Reattach(r);
    impl_->pendingColliders.push_back(&r);
}

void PhysicsWorld::Remove(Collider& collider) {
    ColliderRecord* r = collider.record();
    if (!r) return;
    impl_->Detach(*r);
    impl_->PurgePairs(&collider);
    impl_->Untrack(r->transform, r, nullptr);
    collider.SetRecord(nullptr);
    std::erase(impl_->pendingColliders, r);
    EraseRecord(impl_->colliders, r);
}

void PhysicsWorld::Add(Rigidbody& rb) {
    if (rb.record()) return;
    auto record = std::make_unique<BodyRecord>();
    record->rigidbody = &rb;
    record->transform = rb.transform();
    record->compound = std::make_unique<btCompoundShape>();
    btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, record->compound.get());
    record->body = std::make_unique<btRigidBody>(info);
    record->body->setUserIndex(kBodyObject);
    record->body->setUserPointer(record.get());
    record->pose = WorldPose(*rb.transform());
    record->body->setWorldTransform(ToBt(record->pose.position, record->pose.rotation));
    record->body->setInterpolationWorldTransform(record->body->getWorldTransform());
    record->layer = rb.gameObject()->Layer();
    BodyRecord* raw = record.get();
    AddRecord(impl_->bodies, std::move(record));
    impl_->Track(raw->transform, nullptr, raw);
    rb.SetRecord(raw);
    impl_->bodiesAdded.push_back(raw->transform);
}

void PhysicsWorld::Remove(Rigidbody& rb) {
    BodyRecord* b = rb.record();
    if (!b) return;
    impl_->RemoveJointsOf(*b);
    if (b->inWorld) impl_->world.removeRigidBody(b->body.get());
    rb.SetRecord(nullptr);
    impl_->Untrack(b->transform, nullptr, b);
    auto& added = impl_->bodiesAdded;
    if (auto it = std::find(added.begin(), added.end(), b->transform); it != added.end()) added.erase(it);
    std::vector<ColliderRecord*> parts = std::move(b->parts);
    for (ColliderRecord* part : parts) {
        part->body = nullptr;
        part->part = -1;
    }
    std::erase(impl_->pendingBodies, b);
    EraseRecord(impl_->bodies, b);
    for (ColliderRecord* part : parts) {
        impl_->Reattach(*part);
        impl_->pendingColliders.push_back(part);
    }
}

void PhysicsWorld::Add(Joint& joint) {
    auto record = std::make_unique<JointRecord>();
    record->joint = &joint;
    impl_->joints.push_back(std::move(record));
    impl_->dirty = true;
}

void PhysicsWorld::Remove(Joint& joint) {
    auto it = std::find_if(impl_->joints.begin(), impl_->joints.end(), [&](const auto& j) { return j->joint == &joint; });
    if (it == impl_->joints.end()) return;
    if ((*it)->constraint) impl_->world.removeConstraint((*it)->constraint.get());
    impl_->joints.erase(it);
}

// --- Impl: set-up ---

btDefaultCollisionConstructionInfo PhysicsWorld::Impl::PoolSizes() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 256;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
}

PhysicsWorld::Impl::Impl() {
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
    // Every step drops all the pairs whose boxes parted. Bullet checks a tenth of them, or as many
    // as its searches met boxes (the filter's refusals counted), so when the drops came, and the
    // order of the pairs left, followed how many hitboxes moved, though hitboxes make no pairs.
    broadphase.m_cupdates = 100;
    gravity = Physics::gravity;
    world.setGravity(ToBt(gravity));
}

PhysicsWorld::Impl::~Impl() {
    for (auto& j : joints)
        if (j->constraint) world.removeConstraint(j->constraint.get());
    for (auto& b : bodies) {
        if (b->inWorld) world.removeRigidBody(b->body.get());
        b->rigidbody->SetRecord(nullptr);
    }
    for (auto& c : colliders) {
        if (c->object) world.removeCollisionObject(c->object.get());
        c->collider->SetRecord(nullptr);
    }
}

BodyRecord* PhysicsWorld::Impl::RecordOf(const Rigidbody& rb) const { return rb.record(); }

// The nearest body on the collider's object or a parent; controllers always stand alone.
BodyRecord* PhysicsWorld::Impl::BodyFor(const Collider& c) const {
    if (dynamic_cast<const CharacterController*>(&c)) return nullptr;
    for (const Transform* t = c.transform(); t; t = t->Parent())
        for (Rigidbody* rb : t->gameObject()->GetComponents<Rigidbody>())
            if (rb->record()) return rb->record();
    return nullptr;
}

void PhysicsWorld::Impl::Reattach(ColliderRecord& r) {
    r.parentAtAttach = r.collider->transform()->Parent();
    BodyRecord* target = BodyFor(*r.collider);
    const bool attached = target ? r.body == target : (r.body == nullptr && r.object != nullptr);
    if (attached) return;
    Detach(r);
    AttachTo(r, target);
}

void PhysicsWorld::Impl::Detach(ColliderRecord& r) {
    if (r.body) {
        auto& parts = r.body->parts;
        parts.erase(std::remove(parts.begin(), parts.end(), &r), parts.end());
        r.body->rebuild = true;
        pendingBodies.push_back(r.body);
        r.body = nullptr;
        r.part = -1;
    }
    if (r.object) {
        world.removeCollisionObject(r.object.get());
        r.object.reset();
    }
}

void PhysicsWorld::Impl::AttachTo(ColliderRecord& r, BodyRecord* body) {
    r.pose = WorldPose(*r.collider->transform());
    r.poseEpoch = 0;  // read it again at the next sync
    r.key = r.collider->Key();
    r.shape = r.collider->CreateShape(r.pose.scale);
    r.trigger = r.collider->isTrigger;
    r.layer = r.collider->gameObject()->Layer();
    if (body) {
        r.body = body;
        body->parts.push_back(&r);
        body->rebuild = true;
        return;
    }
    r.object = std::make_unique<btCollisionObject>();
    r.object->setCollisionShape(r.shape.get());
    r.object->setUserIndex(kStaticObject);
    r.object->setUserPointer(&r);
    int flags = r.controller ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (r.trigger || r.controller) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    r.object->setCollisionFlags(flags);
    if (r.controller) r.object->setActivationState(DISABLE_DEACTIVATION);
    r.object->setWorldTransform(ShapeTransform(r.pose, r.collider->Center()));
    world.addCollisionObject(r.object.get(), GroupOf(r.layer), kAllGroups);
}

void PhysicsWorld::Impl::RefreshProxy(btCollisionObject& object) {
    btBroadphaseProxy* proxy = object.getBroadphaseHandle();
    if (!proxy) return;
    int layer = 0;
    if (auto* r = StandaloneRecordOf(&object)) layer = r->layer;
    if (auto* b = BodyRecordOf(&object)) {
        layer = b->layer;
        b->boxCurrent = false;  // the new proxy's box is the shape's, without Bullet's margin
    }
    proxy->m_collisionFilterGroup = GroupOf(layer);
    proxy->m_collisionFilterMask = kAllGroups;
    world.refreshBroadphaseProxy(&object);
}

// --- Impl: sync ---

void PhysicsWorld::Impl::Sync() {
    const std::uint64_t epoch = Transform::ChangeEpoch();
    const std::uint64_t frame = Engine::Get().FrameCount();
    const bool everything = dirty || frame != syncedFrame || LayerMatrixVersion() != layerVersion;
    const bool added = !bodiesAdded.empty() || !pendingColliders.empty() || !pendingBodies.empty();
    if (!everything && !added && epoch == syncedEpoch) return;
    if (everything || !SyncMoved()) SyncAll();
    Transform::ForgetChanged();
    syncedEpoch = Transform::ChangeEpoch();
    syncedFrame = frame;
}

void PhysicsWorld::Impl::SyncAll() {
    dirty = false;
    // Marks the colliders under new bodies; they and those with a new parent may change body.
    ++movedPass;
    movedColliders.clear();
    movedBodies.clear();
    for (const Transform* t : bodiesAdded) CollectUnder(*t);
    bodiesAdded.clear();
    for (auto& r : colliders)
        if (r->movedPass == movedPass || r->transform->Parent() != r->parentAtAttach) Reattach(*r);
    for (auto& b : bodies) UpdateBody(*b);
    for (auto& r : colliders) UpdateCollider(*r);
    collidersReadInLastSync = colliders.size();
    bool rebuilt = false;
    for (auto& b : bodies) FinishBody(*b, rebuilt);
    CreatePendingJoints();
    pendingColliders.clear();
    pendingBodies.clear();
    const std::uint64_t matrix = LayerMatrixVersion();
    if (matrix != layerVersion) {
        layerVersion = matrix;
        for (auto& r : colliders)
            if (r->object) RefreshProxy(*r->object);
        for (auto& b : bodies)
            if (b->inWorld) RefreshProxy(*b->body);
    }
}

// Updates the records on and under the transforms that changed since the last sync, and those
// added since. Answers false, having pushed nothing to Bullet, when one of them has a new parent
// (its attachment to a body may change, which only the full pass sorts out).
bool PhysicsWorld::Impl::SyncMoved() {
    ++movedPass;
    movedColliders.clear();
    movedBodies.clear();
    // The colliders under a new body may now belong to it.
    for (const Transform* t : bodiesAdded) CollectUnder(*t);
    for (ColliderRecord* r : movedColliders) Reattach(*r);
    for (ColliderRecord* r : pendingColliders) Pick(r);
    for (const Transform* t : Transform::Changed()) {
        // A changed parent's walk covers its subtree.
        bool underChanged = false;
        for (const Transform* p = t->Parent(); p && !underChanged; p = p->Parent()) underChanged = p->InChangedList();
        if (!underChanged) CollectUnder(*t);
    }
    for (ColliderRecord* r : controllers) Pick(r);
    for (const ColliderRecord* r : movedColliders)
        if (r->transform->Parent() != r->parentAtAttach) return false;
    bodiesAdded.clear();
    pendingColliders.clear();
    for (BodyRecord* b : pendingBodies) Pick(b);
    pendingBodies.clear();
    InListOrder(movedColliders, colliders, movedPass);
    InListOrder(movedBodies, bodies, movedPass);
    for (BodyRecord* b : movedBodies) UpdateBody(*b);
    for (ColliderRecord* r : movedColliders) UpdateCollider(*r);
    collidersReadInLastSync = movedColliders.size();
    // The moved bodies (sorted, each once) and the bodies of moved parts not among them; a bone's
    // body is its collider's, so there is seldom anything to add and sort again.
    ++finishPass;
    finishing = movedBodies;
    for (BodyRecord* b : finishing) b->finishPass = finishPass;
    const size_t movedCount = finishing.size();
    for (const ColliderRecord* r : movedColliders)
        if (r->body && r->body->finishPass != finishPass) {
            r->body->finishPass = finishPass;
            finishing.push_back(r->body);
        }
    if (finishing.size() > movedCount) SortByIndex(finishing);
    bool rebuilt = false;
    for (BodyRecord* b : finishing) FinishBody(*b, rebuilt);
    if (rebuilt) CreatePendingJoints();
    return true;
}

void PhysicsWorld::Impl::CollectUnder(const Transform& top) {
    std::vector<const Transform*>& pending = walk;
    pending.assign(1, &top);
    while (!pending.empty()) {
        const Transform* t = pending.back();
        pending.pop_back();
        if (auto it = onTransform.find(t); it != onTransform.end()) {
            for (ColliderRecord* r : it->second.colliders) Pick(r);
            for (BodyRecord* b : it->second.bodies) Pick(b);
        }
        for (const Transform* child : t->Children()) pending.push_back(child);
    }
}

void PhysicsWorld::Impl::Pick(ColliderRecord* r) { PickOnce(r, movedColliders, movedPass); }
void PhysicsWorld::Impl::Pick(BodyRecord* b) { PickOnce(b, movedBodies, movedPass); }

// After its parts were updated: the body back into the world with its new compound, or just its
// box refreshed where a part moved within it.
void PhysicsWorld::Impl::FinishBody(BodyRecord& b, bool& rebuilt) {
    if (b.rebuild) {
        RebuildBody(b);
        rebuilt = true;
    } else if (b.aabbDirty) {
        b.compound->recalculateLocalAabb();
        RefreshBox(b);
    }
    b.aabbDirty = false;
}

void PhysicsWorld::Impl::Track(const Transform* t, ColliderRecord* r, BodyRecord* b) {
    OnTransform& on = onTransform[t];
    if (r) on.colliders.push_back(r);
    if (b) on.bodies.push_back(b);
    if (r && r->controller) controllers.push_back(r);
}

void PhysicsWorld::Impl::Untrack(const Transform* t, ColliderRecord* r, BodyRecord* b) {
    auto it = onTransform.find(t);
    if (it == onTransform.end()) return;
    auto& cs = it->second.colliders;
    auto& bs = it->second.bodies;
    cs.erase(std::remove(cs.begin(), cs.end(), r), cs.end());
    bs.erase(std::remove(bs.begin(), bs.end(), b), bs.end());
    if (cs.empty() && bs.empty()) onTransform.erase(it);
    if (r && r->controller) controllers.erase(std::remove(controllers.begin(), controllers.end(), r), controllers.end());
}

void PhysicsWorld::Impl::UpdateBody(BodyRecord& b) {
    Rigidbody& rb = *b.rigidbody;
    if (rb.SettingsDirty()) b.rebuild = true;
    const int layer = rb.gameObject()->Layer();
    if (layer != b.layer) {
        b.layer = layer;
        if (b.inWorld) RefreshProxy(*b.body);
    }
    // Poses are read again only where a transform up the chain changed since the last look; either
    // way `b.pose` is the pose of now, which the parts on the body's own object take up.
    const bool poseMayDiffer = b.transform->ChangedSince(b.poseEpoch);
    b.poseEpoch = Transform::ChangeEpoch();
    if (!poseMayDiffer) return;
    const Pose pose = WorldPose(*b.transform);
    if (pose == b.pose) return;
    b.pose = pose;
    const btTransform t = ToBt(pose.position, pose.rotation);
    b.body->setWorldTransform(t);
    if (!rb.isKinematic()) {
        b.body->setInterpolationWorldTransform(t);
        b.body->activate(true);
    }
    b.boxCurrent = false;
    if (b.inWorld) RefreshBox(b);
}

void PhysicsWorld::Impl::RefreshBox(BodyRecord& b) {
    world.updateSingleAabb(b.body.get());
    b.boxCurrent = true;
}

void PhysicsWorld::Impl::UpdateCollider(ColliderRecord& r) {
    Collider& c = *r.collider;
    const bool poseMayDiffer = r.transform->ChangedSince(r.poseEpoch);
    r.poseEpoch = Transform::ChangeEpoch();
    // A bone shares its object with its body, whose pose the sync has just read (bodies go first).
    const bool onBodyObject = r.body && OnBodyObject(r, *r.body);
    const bool bodyPoseIsMine = onBodyObject && r.body->poseEpoch == r.poseEpoch;
    const Pose pose = !poseMayDiffer ? r.pose : bodyPoseIsMine ? r.body->pose : WorldPose(*r.transform);
    const Collider::ShapeKey key = c.Key();
    const bool trigger = c.isTrigger;
    const int layer = c.gameObject()->Layer();
    const bool reshape = !SameKey(key, r.key) || pose.scale != r.pose.scale;
    // A part's place in its body follows from its pose, the body's pose (whose transform is on
    // the part's chain, so poseMayDiffer covers it) and its centre; a bone's from its centre and
    // its scale alone, and a new scale rebuilds the body.
    const Vector3 center = c.Center();
    const bool placementMayDiffer = center != r.center || (poseMayDiffer && !onBodyObject);
    r.center = center;
    std::unique_ptr<btCollisionShape> oldShape;
    if (reshape) {
        r.key = key;
        oldShape = std::move(r.shape);
        r.shape = c.CreateShape(pose.scale);
    }
    if (r.body) {
        BodyRecord& b = *r.body;
        if (reshape || trigger != r.trigger) b.rebuild = true;
        if (!b.rebuild && placementMayDiffer && r.part >= 0 && r.part < b.compound->getNumChildShapes()) {
            const btTransform local = PartPlacement(b, r, pose, center);
            if (!SameTransform(local, b.compound->getChildTransform(r.part))) {
                b.compound->updateChildTransform(r.part, local, false);
                b.aabbDirty = true;
                b.boxCurrent = false;
            }
        }
        if (oldShape && !b.rebuild) b.rebuild = true;
        if (oldShape) b.compound->removeChildShape(oldShape.get());  // never leave a dead shape in the compound
    } else if (r.object) {
        bool refresh = false;
        if (reshape) {
            r.object->setCollisionShape(r.shape.get());
            refresh = true;
        }
        if (trigger != r.trigger) {
            int flags = r.object->getCollisionFlags();
            if (trigger || r.controller)
                flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
            else
                flags &= ~btCollisionObject::CF_NO_CONTACT_RESPONSE;
            r.object->setCollisionFlags(flags);
            refresh = true;
        }
        if (layer != r.layer) refresh = true;
        r.layer = layer;
        if (reshape || !(pose == r.pose)) {
            r.object->setWorldTransform(ShapeTransform(pose, c.Center()));
            world.updateSingleAabb(r.object.get());
        }
        if (refresh) RefreshProxy(*r.object);
    }
    r.pose = pose;
    r.trigger = trigger;
    r.layer = layer;
}

void PhysicsWorld::Impl::RebuildBody(BodyRecord& b) {
    RemoveJointsOf(b);
    if (b.inWorld) world.removeRigidBody(b.body.get());
    auto compound = std::make_unique<btCompoundShape>();
    b.anyTrigger = false;
    b.allTrigger = !b.parts.empty();
    for (size_t i = 0; i < b.parts.size(); ++i) {
        ColliderRecord& part = *b.parts[i];
        part.part = static_cast<int>(i);
        part.center = part.collider->Center();  // the centre its placement now holds
        compound->addChildShape(PartPlacement(b, part, part.pose, part.center), part.shape.get());
        b.anyTrigger = b.anyTrigger || part.trigger;
        b.allTrigger = b.allTrigger && part.trigger;
    }
    b.body->setCollisionShape(compound.get());
    b.compound = std::move(compound);
    b.rigidbody->ApplySettings();
    b.queriesOnly = b.rigidbody->isKinematic() && b.rigidbody->queriesOnlyWhileKinematic();
    int flags = b.body->getCollisionFlags();
    if (b.allTrigger || b.parts.empty())
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    else
        flags &= ~btCollisionObject::CF_NO_CONTACT_RESPONSE;
    b.body->setCollisionFlags(flags);
    world.addRigidBody(b.body.get(), GroupOf(b.layer), kAllGroups);
    b.boxCurrent = false;  // Bullet's first box has no margin; the step gives it one
    if (!b.rigidbody->useGravity()) b.body->setGravity(btVector3(0, 0, 0));
    b.inWorld = true;
    b.rebuild = false;
}

// --- joints ---

void PhysicsWorld::Impl::RemoveJointsOf(BodyRecord& b) {
    for (auto& j : joints) {
        if (!j->constraint || (j->a != &b && j->b != &b)) continue;
        world.removeConstraint(j->constraint.get());
        j->constraint.reset();
        j->a = j->b = nullptr;
    }
}

void PhysicsWorld::Impl::CreatePendingJoints() {
    for (auto& j : joints) {
        if (j->constraint) continue;
        Rigidbody* own = j->joint->ownBody();
        Rigidbody* other = j->joint->connectedBody();
        BodyRecord* a = own ? own->record() : nullptr;
        BodyRecord* b = other ? other->record() : nullptr;
        if (!a || !a->inWorld || (other && (!b || !b->inWorld))) continue;
        j->constraint = j->joint->CreateConstraint(*a->body, b ? b->body.get() : nullptr);
        if (!j->constraint) continue;
        j->a = a;
        j->b = b;
        // Limbs joined by a joint pass through each other, as ragdolls need.
        world.addConstraint(j->constraint.get(), true);
    }
}

// --- lookups from Bullet's objects ---

ColliderRecord* StandaloneRecordOf(const btCollisionObject* object) {
    return object && object->getUserIndex() == kStaticObject ? static_cast<ColliderRecord*>(object->getUserPointer())
                                                             : nullptr;
}

BodyRecord* BodyRecordOf(const btCollisionObject* object) {
    return object && object->getUserIndex() == kBodyObject ? static_cast<BodyRecord*>(object->getUserPointer()) : nullptr;
}

Collider* ColliderOf(const btCollisionObject* object, int part) {
    if (auto* r = StandaloneRecordOf(object)) return r->collider;
    if (auto* b = BodyRecordOf(object)) {
        if (part >= 0 && part < static_cast<int>(b->parts.size())) return b->parts[part]->collider;
        if (b->parts.size() == 1) return b->parts[0]->collider;
    }
    return nullptr;
}

Rigidbody* RigidbodyOf(const btCollisionObject* object) {
    auto* b = BodyRecordOf(object);
    return b ? b->rigidbody : nullptr;
}

// --- the pair filter ---

namespace {
struct Traits {
    int layer = 0;
    bool dynamic = false;
    bool moving = false;
    bool trigger = false;
    bool collides = true;
};

bool TraitsOf(const btCollisionObject* o, Traits& t) {
    if (auto* r = StandaloneRecordOf(o)) {
        t.layer = r->layer;
        t.trigger = r->trigger;
        t.moving = r->controller;
        return true;
    }
    if (auto* b = BodyRecordOf(o)) {
        t.layer = b->layer;
        t.dynamic = !b->rigidbody->isKinematic();
        t.moving = true;
        t.trigger = b->anyTrigger;
        t.collides = b->rigidbody->detectCollisions() && !b->parts.empty();
        return true;
    }
    return false;
}

bool QueriesOnly(const btBroadphaseProxy* proxy) {
    const BodyRecord* b = BodyRecordOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    return b && b->queriesOnly;
}
}  // namespace

void Broadphase::setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                         btDispatcher* dispatcher) {
    // With its deferring switch on Bullet leaves the search for the moved leaf's pairs to the
    // step's collide(); the switch is off again by then, so no search is made at all.
    m_deferedcollide = QueriesOnly(proxy);
    btDbvtBroadphase::setAabb(proxy, aabbMin, aabbMax, dispatcher);
    m_deferedcollide = false;
}

// Bullet works out every object's box again at each step. A queries-only body moves only when a
// sync moves it, which sets its box then; it is given that box again, which keeps its place in
// the broadphase's stages (and so the tree) as the full update did.
void DynamicsWorld::updateAabbs() {
    for (int i = 0; i < m_collisionObjects.size(); ++i) {
        btCollisionObject* object = m_collisionObjects[i];
        const BodyRecord* b = BodyRecordOf(object);
        btBroadphaseProxy* proxy = object->getBroadphaseHandle();
        if (b && b->queriesOnly && b->boxCurrent && proxy)
            m_broadphasePairCache->setAabb(proxy, proxy->m_aabbMin, proxy->m_aabbMax, m_dispatcher1);
        else if (m_forceUpdateAllAabbs || object->isActive())
            updateSingleAabb(object);
    }
}

namespace {
// A joint to a body that moves on its own (a limb gone limp in a hit reaction) pulls on this
// body's velocity in the solver.
bool JointedToAMovingBody(const btRigidBody& body) {
    for (int i = 0; i < body.getNumConstraintRefs(); ++i) {
        const btTypedConstraint* joint = const_cast<btRigidBody&>(body).getConstraintRef(i);
        const btRigidBody& other = &joint->getRigidBodyA() == &body ? joint->getRigidBodyB() : joint->getRigidBodyA();
        if (!other.isStaticOrKinematicObject()) return true;
    }
    return false;
}
}  // namespace

// Bullet works out every kinematic body's velocity from its last two places at each step. No
// one asks a queries-only body's unless it is jointed to a moving one, so it only has its places
// noted, and its velocity is worked out from them once, if it is ever set free.
void DynamicsWorld::saveKinematicState(btScalar timeStep) {
    for (int i = 0; i < m_collisionObjects.size(); ++i) {
        btRigidBody* body = btRigidBody::upcast(m_collisionObjects[i]);
        if (!body || body->getActivationState() == ISLAND_SLEEPING || !body->isKinematicObject()) continue;
        BodyRecord* b = BodyRecordOf(body);
        if (!b || !b->queriesOnly || timeStep == btScalar(0) || JointedToAMovingBody(*body)) {
            body->saveKinematicState(timeStep);
            if (b) b->lastStep = 0;  // Bullet's own velocity is the current one
            continue;
        }
        b->placeBeforeLastStep = body->getInterpolationWorldTransform();
        body->setInterpolationWorldTransform(body->getWorldTransform());
        b->lastStep = timeStep;
    }
}

void GiveKinematicVelocity(BodyRecord& b) {
    if (b.lastStep == btScalar(0)) return;
    btVector3 linear, angular;
    btTransformUtil::calculateVelocity(b.placeBeforeLastStep, b.body->getInterpolationWorldTransform(), b.lastStep,
                                       linear, angular);
    b.body->setLinearVelocity(linear);
    b.body->setAngularVelocity(angular);
    b.body->setInterpolationLinearVelocity(linear);
    b.body->setInterpolationAngularVelocity(angular);
}

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* pa, btBroadphaseProxy* pb) const {
    Traits a, b;
    if (!TraitsOf(static_cast<const btCollisionObject*>(pa->m_clientObject), a) ||
        !TraitsOf(static_cast<const btCollisionObject*>(pb->m_clientObject), b))
        return (pa->m_collisionFilterGroup & pb->m_collisionFilterMask) && (pb->m_collisionFilterGroup & pa->m_collisionFilterMask);
    if (!a.collides || !b.collides) return false;
    if (QueriesOnly(pa) || QueriesOnly(pb)) return false;
    if (Physics::GetIgnoreLayerCollision(a.layer, b.layer)) return false;
    if (a.dynamic || b.dynamic) return true;
    return (a.trigger || b.trigger) && (a.moving || b.moving);
}

}  // namespace sf
