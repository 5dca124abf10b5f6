// Every arena as the map generator lays it out, props and all: each spawn point must have a
// walkable way to the player's start over the arena's navigation mesh, or its soldiers would
// never reach the fight.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/RegisterAll.h"
#include "game/session/GameController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/nav/NavMesh.h"
#include "platform/engine/nav/NavWorld.h"
#include "platform/engine/store/Prefs.h"

#include "support/EngineFixture.h"

namespace {

constexpr const char* kSpawnTag = "spwan";
constexpr float kArrivedWithin = 1.5f;  // metres: the path's end near the start itself

class ArenaNavigation : public sftest::EngineTest {
protected:
    void SetUp() override {
        sftest::EngineTest::SetUp();
        sf::Prefs::Open(data.path());
        sfapp::RegisterAllComponents();
        sf::NavWorld::Get();
    }
    void TearDown() override {
        sftest::EngineTest::TearDown();
        sf::Prefs::Close();
    }
    sftest::TempDir data;
};

TEST_F(ArenaNavigation, EverySpawnPointHasAWayToThePlayersStart) {
    sf::Engine& engine = sf::Engine::Get();
    for (int n = 1; n <= 7; ++n) {
        const std::string scene = "rk" + std::to_string(n);
        sf::SceneManager::LoadScene(scene);
        engine.Step(0.02f);
        ASSERT_EQ(engine.ActiveSceneName(), scene);
        ASSERT_TRUE(sf::NavWorld::Get().IsBaked()) << scene;
        const sf::GameObject* player = engine.FindWithTag(GameController::kPlayerTag);
        ASSERT_NE(player, nullptr) << scene;
        const sf::Vector3 start = player->transform().Position();
        const std::vector<sf::GameObject*> spawns = engine.FindGameObjectsWithTag(kSpawnTag);
        ASSERT_FALSE(spawns.empty()) << scene;
        for (const sf::GameObject* spawn : spawns) {
            std::vector<sf::Vector3> corners;
            const bool found = sf::NavMesh::CalculatePath(spawn->transform().Position(), start, corners);
            ASSERT_TRUE(found && !corners.empty()) << scene << ": no way from " << spawn->Name();
            EXPECT_LT(glm::distance(sf::Flat(corners.back()), sf::Flat(start)), kArrivedWithin)
                << scene << ": the way from " << spawn->Name() << " stops short of the start";
        }
    }
}

}  // namespace
