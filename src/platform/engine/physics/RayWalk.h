#pragma once
// The world's ray test, walking the broadphase's two trees as Bullet's own test does, with
// boxes, spheres and capsules (alone or as the parts of a body) tested in closed form. Other
// shapes, meshes among them, go to Bullet's own narrow phase. Hits reach the callback as from
// btCollisionWorld::rayTest: a body's part is named by the local shape info's triangle index.
#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <btBulletCollisionCommon.h>

namespace sf {

void WalkRay(const btDbvtBroadphase& broadphase, const btVector3& from, const btVector3& to,
             btCollisionWorld::RayResultCallback& result);

}  // namespace sf
