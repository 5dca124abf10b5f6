/*
 * Builds the level step by step: SetUp opens the store and clears the shared services,
 * MakeController adds the player, the spawn points and the controller, and the test then advances
 * time with Frames or Seconds. Deaths are sent as events by KillOne, not caused by combat.
 */
#pragma once
// A small level for the session's tests: a settings store in a temporary folder, a player
// tagged "Player", spawn points and an enemy template, and a level controller that runs its
// real first-frame set-up. Every shared service of the game starts clean.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/foundation/GameConst.h"
#include "game/menus/LoadingOnces.h"
#include "game/session/GameController.h"
#include "platform/engine/Asset.h"
#include "platform/engine/Engine.h"
#include "platform/engine/store/Prefs.h"
#include "platform/fps/GlobalEvents.h"
#include "platform/fps/GlobalPause.h"
#include "platform/fps/PlayerEventHandler.h"
#include "platform/tween/NumberedEvents.h"
#include "support/EngineFixture.h"

namespace leveltest {

inline constexpr const char* kEnemyName = "TestEnemy";
inline constexpr const char* kMapName = "ChooseMapBtn1";
inline constexpr int kFramesPerSecond = 50;

class LevelTest : public sftest::EngineTest {
protected:
    void SetUp() override {
        sftest::EngineTest::SetUp();
        sf::Prefs::Open(data.path());
        ResetShared();
        // Has to follow ResetShared, which clears the map name.
        GameConst::GetInstance().currentMapName = kMapName;
    }
    // The base tear-down comes first and the store closes last, so anything still sent or saved
    // while the engine shuts down finds its services in place.
    void TearDown() override {
        sftest::EngineTest::TearDown();
        ResetShared();
        sf::Prefs::Close();
    }

    static void ResetShared() {
        sf::fps::GlobalEvents::Instance().Clear();
        sf::tween::NumberedEvents::Instance().Clear();
        sf::fps::GlobalPause::Reset();
        // With no hook set, the controller opens the real prompt.
        GameController::showRateUs = nullptr;
        GameConst& config = GameConst::GetInstance();
        config.currentMapLevel = 1;
        config.currentMapName.clear();
    }

    // Nothing but a name, which is enough for LiveEnemyObjects to find the copies.
    static std::shared_ptr<sf::Prefab> EnemyTemplate() {
        auto json = std::make_shared<const nlohmann::json>(nlohmann::json{{"name", kEnemyName}});
        return std::make_shared<sf::Prefab>(json->dump(), json);
    }

    sf::fps::PlayerEventHandler* MakePlayer() {
        sf::GameObject* player = sf::CreateObject("Player");
        player->SetTag(GameController::kPlayerTag);
        return player->AddComponent<sf::fps::PlayerEventHandler>();
    }

    std::vector<sf::GameObject*> MakeSpawnPoints(int count) {
        std::vector<sf::GameObject*> points;
        for (int i = 0; i < count; ++i) {
            sf::GameObject* point = sf::CreateObject("SpawnPoint" + std::to_string(i + 1));
            point->SetTag(GameController::kSpawnPointTag);
            // Points stand 5 m apart along x: 0, 5, 10 and so on.
            point->transform().SetPosition(sf::Vector3(static_cast<float>(i) * 5.0f, 0, 10));
            points.push_back(point);
        }
        return points;
    }

    // A controller for `level` with the test's enemy template; its set-up runs at the next frame.
    GameController* MakeController(int level, int spawnPoints = 3) {
        GameConst::GetInstance().currentMapLevel = level;
        if (!player) player = MakePlayer();
        MakeSpawnPoints(spawnPoints);
        GameController* controller = sf::CreateObject("LevelSystems")->AddComponent<GameController>();
        controller->enemiesObjects = {EnemyTemplate()};
        return controller;
    }

    // A run-wide LoadingOnces, as the splash creates it.
    LoadingOnces* MakeLoadingOnces() {
        return sf::CreateObject(LoadingOnces::kObjectName)->AddComponent<LoadingOnces>();
    }

    // Adds half a frame before cutting off, so a product just below a whole number isn't a frame
    // short: 2.1 s gives 105 frames.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * kFramesPerSecond + 0.5f)); }

    int LiveEnemyObjects() const {
        int n = 0;
        // An object marked for destruction stays listed for a while, so it is left out.
        for (const auto& o : sf::Engine::Get().Objects())
            if (o->Name() == kEnemyName && !o->IsDestroying()) ++n;
        return n;
    }

    // Reports a death without naming an enemy, so it moves the controller's counters and not a
    // particular object.
    static void KillOne() {
        sf::fps::GlobalEvents::Instance().Send(GameController::kEnemyDeathEvent, static_cast<sf::Transform*>(nullptr));
    }

    sftest::TempDir data;
    // Must be set to null after an engine reset, or MakeController would keep a dead player.
    sf::fps::PlayerEventHandler* player = nullptr;
};

}  // namespace leveltest
