/*
 * Gives ragdoll tests a floor and builds a humanoid rig on request. SetUp makes only the floor; a
 * test then calls Character(), which keeps the new object and returns its controller.
 */
#pragma once
// A floor and one rigged character standing on it at the origin, facing +Z.
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/ragdoll/BodyPartMarker.h"
#include "platform/ragdoll/RagdollController.h"
#include "platform/ragdoll/RigBuilder.h"
#include "support/EngineFixture.h"

namespace ragdolltest {

class RagdollScene : public sftest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        sf::GameObject* floor = sf::CreateObject("Floor");
        // The box is 1 high, so a centre at -0.5 puts its top at y = 0.
        floor->transform().SetPosition({0, -0.5f, 0});
        floor->AddComponent<sf::BoxCollider>()->size = {40, 1, 40};
    }

    sf::ragdoll::RagdollController* Character(const sf::ragdoll::RigSettings& settings = {}) {
        character = sf::CreateObject("Soldier");
        return sf::ragdoll::BuildHumanoidRig(character, settings);
    }

    // The part must be a bone the rig has, since the result is dereferenced unchecked.
    sf::Transform& BoneTransform(sf::ragdoll::RagdollController& rig, int part) {
        return *rig.Bone(part)->transform();
    }

    sf::GameObject* character = nullptr;
};

}  // namespace ragdolltest
