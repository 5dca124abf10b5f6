#pragma once
// Sits on every bone collider: which body part it is, how hard a hit there counts, what a hit
// there shows, and which ragdoll the bone belongs to.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace sf {
class Collider;
class Rigidbody;
}  // namespace sf

namespace sf::ragdoll {

class RagdollController;

class BodyPartMarker : public Component {
public:
    int bodyPart = 0;               // see BodyPart.h; 2 is the head
    float damageMultiplier = 1.0f;  // the shot's damage is multiplied by this
    std::string hitEffect;          // template path of the hit effect; empty: the game's default

    RagdollController* controller() const { return controller_.Get(); }
    void SetController(RagdollController* controller);
    Collider* collider() const;
    Rigidbody* body() const;

protected:
    void Load(const Fields& f) override;

private:
    Ref<RagdollController> controller_;
};

}  // namespace sf::ragdoll
