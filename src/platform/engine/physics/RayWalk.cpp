#include "platform/engine/physics/RayWalk.h"

#include <optional>

#include "platform/engine/physics/ShapeRay.h"

namespace sf {
namespace {

bool AllPartsClosedForm(const btCompoundShape& compound) {
    for (int i = 0; i < compound.getNumChildShapes(); ++i)
        if (!HasClosedFormRay(*compound.getChildShape(i))) return false;
    return true;
}

struct RayVisitor : btBroadphaseRayCallback {
    btVector3 from, to;
    btTransform fromPlace, toPlace;  // for Bullet's own narrow phase
    btCollisionWorld::RayResultCallback& result;

    RayVisitor(const btVector3& f, const btVector3& t, btCollisionWorld::RayResultCallback& r)
        : from(f), to(t), result(r) {
        fromPlace.setIdentity();
        fromPlace.setOrigin(from);
        toPlace.setIdentity();
        toPlace.setOrigin(to);
        const btVector3 direction = (to - from).normalized();
        for (int i = 0; i < 3; ++i) {
            m_rayDirectionInverse[i] = direction[i] == btScalar(0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / direction[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0;
        }
        m_lambda_max = direction.dot(to - from);
    }

    bool process(const btBroadphaseProxy* proxy) override {
        if (result.m_closestHitFraction == btScalar(0)) return false;  // nothing can come nearer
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
        if (!hit || hit->fraction >= result.m_closestHitFraction) return;
        btCollisionWorld::LocalShapeInfo info;
        info.m_shapePart = -1;
        info.m_triangleIndex = part;
        btCollisionWorld::LocalRayResult ray(object, part >= 0 ? &info : nullptr, hit->normal, hit->fraction);
        result.addSingleResult(ray, true);
    }
};

}  // namespace

void WalkRay(btCollisionWorld& world, const btVector3& from, const btVector3& to,
             btCollisionWorld::RayResultCallback& result) {
    RayVisitor visitor(from, to, result);
    world.getBroadphase()->rayTest(from, to, visitor);
}

}  // namespace sf
