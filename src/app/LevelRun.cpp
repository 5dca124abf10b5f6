#include "app/LevelRun.h"

#include <cstdio>

#include <nlohmann/json.hpp>

#include "app/BotSeam.h"
#include "app/GameScenes.h"
#include "app/FrameReport.h"
#include "app/LevelFigures.h"
#include "app/PlayerWatch.h"
#include "game/session/GameController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"

namespace sfapp {
namespace {
// The finish routine runs this long after the outcome; one more frame lets it finish.
constexpr long kFinishFrames = static_cast<long>(GameController::kFinishDelay / MeasuredSteps::kFixedStep) + 1;
// A level lasts at most its clock (90 s by default); a run that never ends is cut off here.
constexpr long kLevelFrameLimit = 50L * 60 * 10;

}  // namespace

int LevelRun::Run() {
    if (cl_.bot && !attachBot) {
        std::fprintf(stderr, "sevenfront: --bot: the autoplay bot is not part of this build\n");
        return 2;
    }
    scene_ = EnterLevel(*cl_.map, *cl_.level);
    if (cl_.benchSoldiers) bench_.emplace(*cl_.benchSoldiers);
    bool watching = false;
    long overAt = -1;
    const long limit = cl_.frames ? *cl_.frames : kLevelFrameLimit;
    while (steps_.Count() < limit) {
        if (!steps_.Step()) break;
        if (bench_) bench_->AfterFrame();
        if (!watching && GameController::instance) {
            if (sf::GameObject* player = sf::Engine::Get().FindWithTag(GameController::kPlayerTag)) {
                if (cl_.bot) attachBot(player);
                watch_.Watch(*player);
            }
            watching = true;
        }
        if (overAt < 0 && LevelOver()) overAt = steps_.Count();
        if (overAt < 0) watch_.Frame(MeasuredSteps::kFixedStep);
        if (overAt >= 0 && steps_.Count() - overAt >= kFinishFrames) break;
    }
    if (!GameController::instance) {
        sf::log::Error("Level run: scene " + scene_ + " has no level controller");
        return 1;
    }
    figures_ = LevelFigures::Read();
    // Leaving the level pays its reward into the archive (a frame of its own, not the level's).
    sf::SceneManager::LoadScene(kMenuScene);
    sf::Engine::Get().Step(MeasuredSteps::kFixedStep);
    std::printf("%s\n", ReportLine().c_str());
    std::fflush(stdout);
    return 0;
}

std::string LevelRun::ReportLine() const {
    nlohmann::json line = {{"map", *cl_.map}, {"level", *cl_.level}, {"scene", scene_}};
    figures_.AddTo(line);
    watch_.AddTo(line);
    line["frames"] = steps_.Count();
    line["stepMs"] = steps_.Summary();
    line["peakRssMb"] = PeakResidentMb();
    if (bench_) bench_->AddTo(line);
    return line.dump();
}

}  // namespace sfapp
