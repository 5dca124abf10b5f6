/*
 * Fills the rig settings from a template's fields, then builds the rig on waking and keeps the
 * controller it gets back. Load has to run before Awake, since values read afterwards do not reach
 * a rig that is already built.
 */
#include "platform/ragdoll/HumanoidRig.h"

#include "platform/engine/Fields.h"
#include "platform/ragdoll/RagdollController.h"
#include "platform/ragdoll/RigBuilder.h"

namespace sf::ragdoll {

void HumanoidRig::Load(const Fields& f) {
    f.Get("height", settings.height);
    f.Get("layer", settings.layer);
    f.Get("totalMass", settings.totalMass);
    f.Get("headMultiplier", settings.headMultiplier);
    f.Get("chestMultiplier", settings.chestMultiplier);
    f.Get("spineMultiplier", settings.spineMultiplier);
    f.Get("limbMultiplier", settings.limbMultiplier);
    f.Get("hitEffect", settings.hitEffect);
    f.Get("withVisuals", settings.withVisuals);
    f.Get("color", settings.color);
    f.Get("look", settings.look);
    f.Get("hitReactionTime", hitReactionTime);
    f.Get("getUpTime", getUpTime);
}

void HumanoidRig::Awake() {
    if (controller_) return;
    RagdollController* controller = BuildHumanoidRig(gameObject(), settings);
    if (!controller) return;
    // RigSettings carries neither time, so both go onto the finished controller here.
    controller->hitReactionTime = hitReactionTime;
    controller->getUpTime = getUpTime;
    controller_ = controller;
}

}  // namespace sf::ragdoll
