/*
 * Casts a segment through the broadphase's two trees and hands each hit to the caller's Bullet
 * callback. The trees are walked nearest box first, and each leaf's object is tested either in
 * closed form or by Bullet. The callback's m_closestHitFraction is the state they share: accepted
 * hits may lower it, and the walk reads it back to skip boxes and stop early. A callback that
 * leaves it at 1 therefore gets hits from objects all along the segment.
 */
#include "platform/engine/physics/RayWalk.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "platform/engine/physics/ShapeRay.h"

namespace sf {
namespace {

// One part without a closed form sends the whole compound to Bullet, so a body is never tested
// half one way and half the other.
bool AllPartsClosedForm(const btCompoundShape& compound) {
    for (int i = 0; i < compound.getNumChildShapes(); ++i)
        if (!HasClosedFormRay(*compound.getChildShape(i))) return false;
    return true;
}

struct RayVisitor {
    btVector3 from, to;
    btTransform fromPlace, toPlace;  // for Bullet's own narrow phase
    btCollisionWorld::RayResultCallback& result;

    RayVisitor(const btVector3& f, const btVector3& t, btCollisionWorld::RayResultCallback& r)
        : from(f),
          to(t),
          fromPlace(btQuaternion::getIdentity(), f),
          toPlace(btQuaternion::getIdentity(), t),
          result(r) {}

    // False once nothing can come nearer.
    bool Visit(const btBroadphaseProxy* proxy) {
        // A hit at the very start cannot be beaten, so the walk of this tree ends here.
        if (result.m_closestHitFraction == btScalar(0)) return false;
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (!result.needsCollision(object->getBroadphaseHandle())) return true;
        const btCollisionShape& shape = *object->getCollisionShape();
        const btTransform& place = object->getWorldTransform();
        if (HasClosedFormRay(shape)) {
            Report(object, shape, place, -1);
        } else if (shape.isCompound() && AllPartsClosedForm(static_cast<const btCompoundShape&>(shape))) {
            const auto& compound = static_cast<const btCompoundShape&>(shape);
            for (int i = 0; i < compound.getNumChildShapes(); ++i)
                Report(object, *compound.getChildShape(i), place * compound.getChildTransform(i), i);
        } else {
            btCollisionWorld::rayTestSingle(fromPlace, toPlace, object, &shape, place, result);
        }
        return true;
    }

    void Report(const btCollisionObject* object, const btCollisionShape& shape, const btTransform& place, int part) {
        const std::optional<ShapeRayHit> hit = RayEnters(shape, place, from, to);
        // A hit level with the nearest one so far is dropped too, so of two equal hits the first
        // reported stays.
        if (!hit || hit->fraction >= result.m_closestHitFraction) return;
        btCollisionWorld::LocalShapeInfo info;
        info.m_shapePart = -1;
        info.m_triangleIndex = part;
        // The shape info lives on this stack frame, so a callback must copy the part number out
        // and not keep the pointer.
        btCollisionWorld::LocalRayResult ray(object, part >= 0 ? &info : nullptr, hit->normal, hit->fraction);
        result.addSingleResult(ray, true);
    }
};

// Where along from..to (0..1) the segment enters a tree node's box; above 1 when it misses.
struct SegmentBoxes {
    btVector3 from, inverse;
    explicit SegmentBoxes(const btVector3& f, const btVector3& t) : from(f) {
        const btVector3 d = t - f;
        // A large finite number stands in for 1/0, since zero times infinity would give NaN for a
        // start lying exactly on a box face.
        for (int i = 0; i < 3; ++i) inverse[i] = d[i] == 0 ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / d[i];
    }
    // Clips the segment against the box one axis at a time. Going from x = 0 to x = 10, a box
    // spanning 2 to 4 gives enter 0.2 and leave 0.4; a start inside the box gives 0.
    btScalar Entry(const btDbvtNode& node) const {
        btScalar enter = 0, leave = 1;
        for (int i = 0; i < 3; ++i) {
            btScalar a = (node.volume.Mins()[i] - from[i]) * inverse[i];
            btScalar b = (node.volume.Maxs()[i] - from[i]) * inverse[i];
            if (a > b) std::swap(a, b);
            enter = std::max(enter, a);
            leave = std::min(leave, b);
        }
        return enter <= leave ? enter : btScalar(2);
    }
};

// Bullet's walk visits every leaf whose box the segment crosses. This one goes nearest box first
// and leaves out any box the segment enters beyond the nearest hit so far, so a line that meets a
// wall soon never looks at the crowd behind it.
void WalkTree(const btDbvt& tree, const SegmentBoxes& segment, RayVisitor& visitor) {
    if (!tree.m_root) return;
    // Kept between calls to save allocations. A callback must not cast another ray on the same
    // thread, because that would clear this stack under the running walk.
    thread_local std::vector<std::pair<const btDbvtNode*, btScalar>> pending;
    pending.clear();
    if (btScalar entry = segment.Entry(*tree.m_root); entry <= 1) pending.emplace_back(tree.m_root, entry);
    while (!pending.empty()) {
        const auto [node, entry] = pending.back();
        pending.pop_back();
        // The entry was worked out when the node was pushed, and a hit may have come since: a box
        // entered at 0.6 is dropped once something was hit at 0.3.
        if (entry >= visitor.result.m_closestHitFraction) continue;
        if (node->isleaf()) {
            if (!visitor.Visit(static_cast<const btBroadphaseProxy*>(node->data))) return;
            continue;
        }
        const btScalar a = segment.Entry(*node->childs[0]), b = segment.Entry(*node->childs[1]);
        const bool firstNearer = a <= b;
        const std::pair<const btDbvtNode*, btScalar> nearer{node->childs[firstNearer ? 0 : 1], firstNearer ? a : b};
        const std::pair<const btDbvtNode*, btScalar> farther{node->childs[firstNearer ? 1 : 0], firstNearer ? b : a};
        // The farther child goes on the stack first so that the nearer one is popped first.
        if (farther.second <= 1) pending.push_back(farther);
        if (nearer.second <= 1) pending.push_back(nearer);
    }
}

}  // namespace

void WalkRay(const btDbvtBroadphase& broadphase, const btVector3& from, const btVector3& to,
             btCollisionWorld::RayResultCallback& result) {
    RayVisitor visitor(from, to, result);
    // The settled objects (walls, crates) first: they are the likeliest to end a line early.
    const SegmentBoxes segment(from, to);
    WalkTree(broadphase.m_sets[1], segment, visitor);
    if (result.m_closestHitFraction > 0) WalkTree(broadphase.m_sets[0], segment, visitor);
}

}  // namespace sf
