#pragma once
// Conversions between the game's maths and Bullet's, and a one-walk world pose of a transform.
#include <btBulletDynamicsCommon.h>

#include "platform/engine/Math.h"
#include "platform/engine/Transform.h"

namespace sf {

inline btVector3 ToBt(const Vector3& v) { return {v.x, v.y, v.z}; }
inline Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
inline Quaternion FromBt(const btQuaternion& q) { return Quaternion(q.w(), q.x(), q.y(), q.z()); }
inline btTransform ToBt(const Vector3& p, const Quaternion& r) { return btTransform(ToBt(r), ToBt(p)); }

struct Pose {
    Vector3 position{0, 0, 0};
    Quaternion rotation{1, 0, 0, 0};
    Vector3 scale{1, 1, 1};
    bool operator==(const Pose& o) const {
        return position == o.position && rotation == o.rotation && scale == o.scale;
    }
};

// World position, rotation and lossy scale in one walk up the parents.
inline Pose WorldPose(const Transform& t) {
    Pose p{t.LocalPosition(), t.LocalRotation(), t.LocalScale()};
    for (const Transform* parent = t.Parent(); parent; parent = parent->Parent()) {
        p.position = parent->LocalRotation() * (parent->LocalScale() * p.position) + parent->LocalPosition();
        p.rotation = parent->LocalRotation() * p.rotation;
        p.scale = parent->LocalScale() * p.scale;
    }
    return p;
}

// Where a collider's shape sits in the world: the object's pose moved by the scaled centre.
inline btTransform ShapeTransform(const Pose& pose, const Vector3& center) {
    return ToBt(pose.position + pose.rotation * (center * pose.scale), pose.rotation);
}

}  // namespace sf
