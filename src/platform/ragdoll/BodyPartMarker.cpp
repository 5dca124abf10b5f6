/*
 * Holds the body part code, damage multiplier and hit effect of one object, read from its template
 * fields, along with the ragdoll controller it is given.
 */
#include "platform/ragdoll/BodyPartMarker.h"

#include "platform/engine/Fields.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/ragdoll/RagdollController.h"

namespace sf::ragdoll {

void BodyPartMarker::SetController(RagdollController* controller) { controller_ = controller; }

// Looked up on the same object at each call, not cached.
Collider* BodyPartMarker::collider() const { return GetComponent<Collider>(); }

Rigidbody* BodyPartMarker::body() const { return GetComponent<Rigidbody>(); }

void BodyPartMarker::Load(const Fields& f) {
    f.Get("bodyPart", bodyPart);
    f.Get("damageMultiplier", damageMultiplier);
    f.Get("hitEffect", hitEffect);
}

}  // namespace sf::ragdoll
