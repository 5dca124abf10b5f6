/*
 * Pairs a getter and a setter of one transform property for Tween::To, which reads the start
 * through the getter once any delay has passed and then writes each blended value through the
 * setter.
 */
#include "platform/tween/TransformTweens.h"

#include "platform/engine/Transform.h"

namespace sf::tween {
namespace {
// The target is just an address for KillAll to compare; the link is what makes the system drop the
// tween before it calls either lambda on a dead transform.
template <class Getter, class Setter>
Tween OnTransform(Transform& t, Getter getter, Setter setter, const Vector3& end, float duration) {
    return Tween::To(getter, setter, end, duration).SetTarget(&t).SetLink(t);
}
}  // namespace

// The lambdas hold a raw transform: the link ends the tween before the transform can go away.
Tween Move(Transform& t, const Vector3& worldEnd, float duration) {
    return OnTransform(t, [&t] { return t.Position(); }, [&t](const Vector3& v) { t.SetPosition(v); }, worldEnd,
                       duration);
}

Tween LocalMove(Transform& t, const Vector3& localEnd, float duration) {
    return OnTransform(t, [&t] { return t.LocalPosition(); }, [&t](const Vector3& v) { t.SetLocalPosition(v); },
                       localEnd, duration);
}

Tween Scale(Transform& t, const Vector3& end, float duration) {
    return OnTransform(t, [&t] { return t.LocalScale(); }, [&t](const Vector3& v) { t.SetLocalScale(v); }, end,
                       duration);
}

Tween Scale(Transform& t, float uniformEnd, float duration) { return Scale(t, Vector3(uniformEnd), duration); }

// Each angle blends as a plain number: from 350 to an end of 10 it turns back 340 degrees, not on
// by 20.
Tween LocalRotate(Transform& t, const Vector3& eulerEnd, float duration) {
    return OnTransform(t, [&t] { return t.LocalEulerAngles(); },
                       [&t](const Vector3& v) { t.SetLocalEulerAngles(v); }, eulerEnd, duration);
}

}  // namespace sf::tween
