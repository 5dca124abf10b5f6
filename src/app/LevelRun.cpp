#include "app/LevelRun.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "app/BotSeam.h"
#include "app/GameScenes.h"
#include "game/foundation/GameConst.h"
#include "game/menus/LoadingOnces.h"
#include "game/session/GameController.h"
#include "game/session/GameManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/fps/PlayerEventHandler.h"

namespace sfapp {
namespace {
constexpr float kFixedStep = 0.02f;  // 50 Hz
// The finish routine runs this long after the outcome; one more frame lets it finish.
constexpr long kFinishFrames = static_cast<long>(GameController::kFinishDelay / kFixedStep) + 1;
// A level lasts at most its clock (90 s by default); a run that never ends is cut off here.
constexpr long kLevelFrameLimit = 50L * 60 * 10;

double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const size_t index = std::min(values.size() - 1, static_cast<size_t>(fraction * (values.size() - 1) + 0.5));
    return values[index];
}

bool LevelOver() {
    GameController* controller = GameController::instance.Get();
    return controller && (controller->curStatu == GameController::GameStatu::SUCCESS ||
                          controller->curStatu == GameController::GameStatu::FAILD);
}
}  // namespace

// What the level panel does when a level button is pressed.
void LevelRun::ChooseLevel() const {
    GameConst& config = GameConst::GetInstance();
    config.currentMapName = GameConst::MapName(*cl_.map);
    config.currentMapLevel = *cl_.level;
}

bool LevelRun::Step() {
    sf::Engine& engine = sf::Engine::Get();
    const auto begin = std::chrono::steady_clock::now();
    engine.Step(kFixedStep);
    const auto end = std::chrono::steady_clock::now();
    stepMs_.push_back(std::chrono::duration<double, std::milli>(end - begin).count());
    ++frames_;
    return !engine.QuitRequested();
}

// The run-wide object the splash would have made, then the map's scene.
void LevelRun::StartLevel() {
    if (!LoadingOnces::Instance) sf::CreateObject(LoadingOnces::kObjectName)->AddComponent<LoadingOnces>();
    ChooseLevel();
    scene_ = GameConst::GetInstance().GetSceneName();
    sf::SceneManager::LoadScene(scene_);
}

int LevelRun::Run() {
    if (cl_.bot && !attachBot) {
        std::fprintf(stderr, "sevenfront: --bot: the autoplay bot is not part of this build\n");
        return 2;
    }
    StartLevel();
    bool botAttached = !cl_.bot;
    long overAt = -1;
    while (frames_ < kLevelFrameLimit) {
        if (!Step()) break;
        if (!botAttached && GameController::instance) {
            if (sf::GameObject* player = sf::Engine::Get().FindWithTag(GameController::kPlayerTag)) attachBot(player);
            botAttached = true;
        }
        if (overAt < 0 && LevelOver()) overAt = frames_;
        if (overAt >= 0 && frames_ - overAt >= kFinishFrames) break;
    }
    if (!GameController::instance) {
        sf::log::Error("Level run: scene " + scene_ + " has no level controller");
        return 1;
    }
    ReadFigures();
    // Leaving the level pays its reward into the archive.
    sf::SceneManager::LoadScene(kMenuScene);
    Step();
    std::printf("%s\n", ReportLine().c_str());
    std::fflush(stdout);
    return 0;
}

void LevelRun::ReadFigures() {
    GameController& controller = *GameController::instance;
    const bool won = controller.curStatu == GameController::GameStatu::SUCCESS;
    const bool lost = controller.curStatu == GameController::GameStatu::FAILD;
    figures_.outcome = won ? "success" : (lost ? "failure" : "unfinished");
    figures_.enemiesCount = controller.enemiesCount;
    figures_.enemyHealth = controller.enemyHealth;
    figures_.eachPerEnemy = controller.eachPerEnemy;
    figures_.kills = controller.enemyDeathCounter;
    figures_.timeUsed = controller.totalGameTime - controller.GetTimeLeft();
    figures_.reward = controller.reward;
    if (GameManager* manager = GameManager::Instance.Get()) figures_.headshots = manager->headShotNum;
    if (controller.m_Player) figures_.playerHealth = controller.m_Player->Health.Get();
}

std::string LevelRun::ReportLine() const {
    nlohmann::json line = {
        {"map", *cl_.map},
        {"level", *cl_.level},
        {"scene", scene_},
        {"outcome", figures_.outcome},
        {"enemiesCount", figures_.enemiesCount},
        {"enemyHealth", figures_.enemyHealth},
        {"eachPerEnemy", figures_.eachPerEnemy},
        {"kills", figures_.kills},
        {"headshots", figures_.headshots},
        {"timeUsed", figures_.timeUsed},
        {"reward", figures_.reward},
        {"playerHealth", figures_.playerHealth},
        {"frames", frames_},
        {"stepMs", {{"median", Percentile(stepMs_, 0.5)}, {"p99", Percentile(stepMs_, 0.99)}}},
    };
    return line.dump();
}

}  // namespace sfapp
