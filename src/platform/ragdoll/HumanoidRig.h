#pragma once
// Gives a character from a template its eleven-bone rig when it wakes:
//   {"type":"HumanoidRig","height":1.8,"layer":28,"headMultiplier":3,"color":[0.35,0.42,0.25],
//    "look":"Game/SoldierLooks/Rifleman"}
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ragdoll/RigSettings.h"

namespace sf::ragdoll {

class RagdollController;

class HumanoidRig : public Component {
public:
    RigSettings settings;
    float hitReactionTime = 0.4f;
    float getUpTime = 1.0f;

    RagdollController* controller() const { return controller_.Get(); }

protected:
    void Load(const Fields& f) override;
    void Awake() override;

private:
    Ref<RagdollController> controller_;
};

}  // namespace sf::ragdoll
