// Baking the navigation mesh from the scene and walking agents over it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <DetourAlloc.h>

#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/nav/NavMesh.h"
#include "platform/engine/nav/NavMeshAgent.h"
#include "platform/engine/nav/NavMeshCache.h"
#include "platform/engine/nav/NavWorld.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/Rigidbody.h"
#include "support/EngineFixture.h"

namespace {

using sf::Vector3;

constexpr float kWallHalfLength = 6.0f;

sf::BoxCollider* Box(const char* name, const Vector3& position, const Vector3& size) {
    sf::GameObject* o = sf::CreateObject(name);
    o->transform().SetPosition(position);
    auto* box = o->AddComponent<sf::BoxCollider>();
    box->size = size;
    return box;
}

// A 20 m square floor split by a 12 m wall across its middle (z = 0).
class NavTest : public sftest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
        Box("Wall", {0, 1, 0}, {2 * kWallHalfLength, 2, 0.5f});
    }
    sf::NavMeshAgent* MakeAgent(const Vector3& at) {
        sf::GameObject* o = sf::CreateObject("Soldier");
        o->transform().SetPosition(at);
        auto* agent = o->AddComponent<sf::NavMeshAgent>();
        agent->radius = 0.4f;
        agent->speed = 3.5f;
        agent->stoppingDistance = 0.5f;
        return agent;
    }
};

TEST_F(NavTest, BakedMeshAnswersSamplesAndPathsAroundTheWall) {
    // A pushed crate and a trigger do not shape the mesh.
    Box("Crate", {5, 0.5f, 5}, {2, 1, 2})->gameObject()->AddComponent<sf::Rigidbody>();
    Box("Zone", {-5, 0.5f, 5}, {2, 1, 2})->isTrigger = true;
    ASSERT_TRUE(sf::NavMesh::Bake());

    sf::NavMeshHit hit;
    ASSERT_TRUE(sf::NavMesh::SamplePosition({3, 1, 3}, 2.0f, hit));
    EXPECT_NEAR(hit.position.y, 0.0f, 0.15f);
    EXPECT_NEAR(hit.position.x, 3.0f, 0.01f);
    EXPECT_TRUE(sf::NavMesh::SamplePosition({5, 0.2f, 5}, 0.5f, hit));
    EXPECT_TRUE(sf::NavMesh::SamplePosition({-5, 0.2f, 5}, 0.5f, hit));
    // Nothing walkable on top of the wall or far above the floor.
    EXPECT_FALSE(sf::NavMesh::SamplePosition({0, 2.1f, 0}, 0.3f, hit));
    EXPECT_FALSE(sf::NavMesh::SamplePosition({3, 8, 3}, 2.0f, hit));

    std::vector<Vector3> corners;
    ASSERT_TRUE(sf::NavMesh::CalculatePath({0, 0, -5}, {0, 0, 5}, corners));
    ASSERT_GE(corners.size(), 3u);
    EXPECT_NEAR(corners.front().z, -5.0f, 0.1f);
    EXPECT_NEAR(corners.back().z, 5.0f, 0.1f);
    bool roundsAnEnd = false;
    for (const Vector3& c : corners) roundsAnEnd = roundsAnEnd || std::abs(c.x) > kWallHalfLength;
    EXPECT_TRUE(roundsAnEnd);

    // The mesh edge stops a walk across the wall.
    EXPECT_TRUE(sf::NavMesh::Raycast({0, 0, -5}, {0, 0, 5}, hit));
    EXPECT_NEAR(hit.position.z, -0.25f - 0.4f, 0.25f);
    EXPECT_FALSE(sf::NavMesh::Raycast({-8.5f, 0, -5}, {-8.5f, 0, 5}, hit));
}

TEST_F(NavTest, AgentWalksAroundTheWallToItsGoal) {
    ASSERT_TRUE(sf::NavMesh::Bake());
    sf::NavMeshAgent* agent = MakeAgent({0, 0, -5});
    ASSERT_TRUE(agent->isOnNavMesh());
    const Vector3 goal{0, 0, 5};
    ASSERT_TRUE(agent->SetDestination(goal));
    EXPECT_TRUE(agent->hasPath());
    EXPECT_GT(agent->remainingDistance(), 10.0f);

    bool crossedWall = false;
    bool facedMotion = true;
    for (int frame = 0; frame < 500; ++frame) {
        const Vector3 before = agent->transform()->Position();
        Frames(1);
        const Vector3 after = agent->transform()->Position();
        // Going from one side to the other is only allowed beyond the wall's ends.
        if ((before.z < 0) != (after.z < 0) && std::abs(after.x) < kWallHalfLength) crossedWall = true;
        const Vector3 v = agent->velocity();
        if (glm::length(Vector3(v.x, 0, v.z)) > 2.0f &&
            glm::dot(agent->transform()->Forward(), glm::normalize(Vector3(v.x, 0, v.z))) < 0.5f)
            facedMotion = false;
    }
    EXPECT_FALSE(crossedWall);
    EXPECT_TRUE(facedMotion);
    EXPECT_LE(glm::length(agent->transform()->Position() - goal), agent->stoppingDistance + 0.1f);
    EXPECT_LE(agent->remainingDistance(), agent->stoppingDistance + 0.1f);
    EXPECT_LT(glm::length(agent->velocity()), 0.2f);
}

TEST_F(NavTest, StoppedDisabledAndWarpedAgents) {
    ASSERT_TRUE(sf::NavMesh::Bake());
    sf::NavMeshAgent* agent = MakeAgent({-8, 0, -5});
    ASSERT_TRUE(agent->SetDestination({-8, 0, 5}));
    Frames(20);
    const Vector3 moving = agent->transform()->Position();
    EXPECT_GT(moving.z, -4.5f);

    agent->SetIsStopped(true);
    Frames(60);
    const Vector3 stopped = agent->transform()->Position();
    EXPECT_LT(glm::length(stopped - moving), 1.5f);  // it brakes, then stands
    Frames(20);
    EXPECT_LT(glm::length(agent->transform()->Position() - stopped), 0.01f);
    agent->SetIsStopped(false);
    Frames(20);
    EXPECT_GT(agent->transform()->Position().z, stopped.z + 0.5f);

    agent->SetEnabled(false);
    const Vector3 off = agent->transform()->Position();
    Frames(20);
    EXPECT_EQ(agent->transform()->Position(), off);
    EXPECT_FALSE(agent->isOnNavMesh());

    // Enabled again somewhere else (as the level places pooled soldiers), it starts there.
    agent->transform()->SetPosition({8, 0, 8});
    agent->SetEnabled(true);
    ASSERT_TRUE(agent->isOnNavMesh());
    EXPECT_TRUE(agent->Warp({7, 0, 7}));
    Frames(1);
    EXPECT_NEAR(agent->transform()->Position().x, 7.0f, 0.05f);
    EXPECT_NEAR(agent->transform()->Position().z, 7.0f, 0.05f);
}

TEST_F(NavTest, AgentsOffTheMeshAreNotPlaced) {
    ASSERT_TRUE(sf::NavMesh::Bake());
    sf::NavMeshAgent* agent = MakeAgent({40, 0, 40});
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->SetDestination({0, 0, 5}));
    Frames(5);
    EXPECT_EQ(agent->transform()->Position(), Vector3(40, 0, 40));
}

}  // namespace

// A level's first agent usually appears seconds after its scene loaded; the mesh must be there.
TEST_F(NavTest, AnAgentSpawnedAfterTheSceneLoadFindsTheSceneBaked) {
    engine().SetActiveSceneName("Arena");  // as a finished scene load leaves it
    ASSERT_EQ(sf::NavWorld::Find(), nullptr);
    sf::NavMeshAgent* agent = MakeAgent({-3, 0, -3});
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_TRUE(agent->SetDestination({3, 0, -3}));
}

// A mesh kept from an earlier bake is taken while the scene's geometry is the one it was kept
// for, and the scene is baked afresh once that geometry has changed.
TEST_F(NavTest, AKeptBakeIsTakenOnlyForTheGeometryItWasKeptFor) {
    sftest::TempDir content;
    const std::vector<std::string> savedDirs = sf::Resources::ContentDirs();
    std::vector<std::string> dirs = savedDirs;
    dirs.insert(dirs.begin(), content.path());
    sf::Resources::SetContentDirs(dirs);
    sf::SceneManager::Register("KeptNav", [] {});
    sf::SceneManager::LoadScene("KeptNav");
    sf::Engine::Get().Step(0.02f);
    ASSERT_EQ(sf::Engine::Get().ActiveSceneName(), "KeptNav");
    Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
    sf::BoxCollider* wall = Box("Wall", {0, 1, 0}, {2 * kWallHalfLength, 2, 0.5f});

    // Keep the open floor's mesh under the key of the walled scene: taking it lets a walk
    // straight through where the wall stands.
    const sf::NavMeshBuildSettings settings;
    const std::uint64_t walledKey = sf::NavBakeKey(sf::CollectStaticGeometry(), settings);
    wall->gameObject()->SetActive(false);
    const sf::NavMeshData open = sf::BuildNavMeshData(sf::CollectStaticGeometry(), settings);
    wall->gameObject()->SetActive(true);
    ASSERT_TRUE(open.data);
    ASSERT_TRUE(sf::SaveBakedNavMesh(content.file(sf::BakedNavMeshPath("KeptNav")), walledKey, open.data, open.size));
    dtFree(open.data);

    sf::NavMeshHit hit;
    ASSERT_TRUE(sf::NavMesh::Bake());
    EXPECT_FALSE(sf::NavMesh::Raycast({0, 0, -5}, {0, 0, 5}, hit)) << "the kept mesh was not taken";

    wall->transform()->SetPosition({1, 1, 0});
    ASSERT_TRUE(sf::NavMesh::Bake());
    EXPECT_TRUE(sf::NavMesh::Raycast({0, 0, -5}, {0, 0, 5}, hit)) << "a stale kept mesh was taken";
    sf::Resources::SetContentDirs(savedDirs);
}
