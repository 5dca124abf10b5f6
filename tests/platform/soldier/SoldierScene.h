/*
 * Gives the soldier tests a ready battlefield and a record of every shot that reaches its bullet
 * factory. SetUp seeds the random numbers, clears the global events, lays the floor and installs
 * the factory; a test then places boxes, a player and soldiers, and advances time with Seconds.
 * The factory and hooks are shared by all guns and soldiers, so a test may replace them after
 * SetUp, and TearDown clears them. Tests that need navigation bake the mesh themselves once their
 * obstacles stand.
 */
#pragma once
// Small battlefields built in code: a floor, walls and crates, a player tagged "Player" with a
// capsule, and soldiers with a rig, a gun (muzzle child) and, when asked, a navigation agent.
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/nav/NavMesh.h"
#include "platform/engine/nav/NavMeshAgent.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/CapsuleCollider.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/fps/GlobalEvents.h"
#include "platform/ragdoll/RigBuilder.h"
#include "platform/soldier/SoldierAI.h"
#include "platform/soldier/SoldierGun.h"
#include "platform/soldier/SoldierNames.h"
#include "support/EngineFixture.h"

namespace soldiertest {

inline constexpr const char* kBulletTemplate = "Game/Bullet/EnemyBullet";
inline constexpr int kBulletDamage = 7;

struct Shot {
    sf::soldier::ShotRequest request;
    float time;
};

class SoldierScene : public sftest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A fixed seed gives the random choices the same sequence in each run.
        sf::Random::Seed(7);
        sf::fps::GlobalEvents::Instance().Clear();
        // The floor is 1 thick and centred at -0.5, which puts its top at y = 0, where the feet
        // stand.
        Box("Floor", {0, -0.5f, 0}, {60, 1, 60});
        // The lambda holds this fixture's address, so it must not stay installed after the fixture
        // is gone. It returns null because no bullet object is made.
        sf::soldier::SoldierGun::bulletFactory = [this](const sf::soldier::ShotRequest& r) {
            shots.push_back({r, sf::Time::time()});
            return nullptr;
        };
    }
    void TearDown() override {
        sf::soldier::SoldierGun::bulletFactory = nullptr;
        sf::soldier::SoldierGun::muzzleFlashFactory = nullptr;
        sf::soldier::SoldierGun::damageHook = nullptr;
        sf::soldier::SoldierAI::bodyRemovalHook = nullptr;
        EngineTest::TearDown();
    }

    // The position is the middle of the box: a wall 4 high centred at y = 2 reaches from 0 to 4.
    sf::GameObject* Box(const char* name, const sf::Vector3& centre, const sf::Vector3& size) {
        sf::GameObject* box = sf::CreateObject(name);
        box->transform().SetPosition(centre);
        box->AddComponent<sf::BoxCollider>()->size = size;
        return box;
    }

    // The player stands with its feet at `at`.
    sf::GameObject* Player(const sf::Vector3& at) {
        player = sf::CreateObject("Player");
        player->SetTag(sf::soldier::kPlayerTag);
        player->transform().SetPosition(at);
        auto* capsule = player->AddComponent<sf::CapsuleCollider>();
        capsule->radius = 0.4f;
        capsule->height = 1.8f;
        // Half the height of 1.8, so the capsule reaches from the feet at 0 up to 1.8.
        capsule->center = {0, 0.9f, 0};
        player->AddComponent<sf::Rigidbody>()->SetIsKinematic(true);
        return player;
    }

    // Each call overwrites soldier and gun, so a test with several soldiers must keep the returned
    // pointers. A yaw of 0 faces +Z, and 180 turns the back to it.
    sf::soldier::SoldierAI* Soldier(const sf::Vector3& at, float yawDegrees, bool withAgent) {
        sf::GameObject* root = sf::CreateObject("Soldier");
        root->SetTag("Enemy");
        root->transform().SetPositionAndRotation(at, sf::Euler(0, yawDegrees, 0));
        sf::ragdoll::BuildHumanoidRig(root, {});
        if (withAgent) root->AddComponent<sf::NavMeshAgent>();
        sf::GameObject* gunObject = sf::CreateObject("Gun", &root->transform());
        gunObject->transform().SetLocalPosition({0.2f, 1.4f, 0.3f});
        gun = gunObject->AddComponent<sf::soldier::SoldierGun>();
        gun->bulletDamage = kBulletDamage;
        gun->bulletTemplate = kBulletTemplate;
        sf::GameObject* muzzle = sf::CreateObject("Muzzle", &gunObject->transform());
        // Adds to the gun's own offset: the muzzle lies 0.3 + 0.5 = 0.8 in front of the soldier's
        // origin.
        muzzle->transform().SetLocalPosition({0, 0, 0.5f});
        // The AI is added last, when the rig, the agent and the gun are already in place.
        soldier = root->AddComponent<sf::soldier::SoldierAI>();
        return soldier;
    }

    // Counts frames of 0.02 s. Adding 0.5 rounds to the nearest: 3.8 s must give 190 frames even
    // if the division comes out just below 190, which the cast alone would cut to 189.
    void Seconds(float s) { Frames(static_cast<int>(s / 0.02f + 0.5f)); }

    std::vector<Shot> shots;
    sf::GameObject* player = nullptr;
    sf::soldier::SoldierAI* soldier = nullptr;
    sf::soldier::SoldierGun* gun = nullptr;
};

}  // namespace soldiertest
