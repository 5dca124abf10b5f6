/*
 * Measures the processor time of each frame while a level is kept full of soldiers. The first
 * AfterFrame that finds a level in play changes the controller through TakeOverLevel; once the
 * settling frames are over, each call in play stores one time and one live count, and AddTo sums
 * them up.
 */
#include "app/SoldierBench.h"

#include <time.h>

#include <algorithm>
#include <numeric>

#include "app/Percentile.h"
#include "game/session/GameController.h"
#include "platform/fps/PlayerEventHandler.h"

namespace sfapp {
namespace {

constexpr int kEndlessEnemies = 1000000;
constexpr int kEndlessSeconds = 1000000;
constexpr float kEndlessHealth = 1e9f;

// Counts only the calling thread's work, not time spent asleep, so readings compare only when
// taken on the same thread.
double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

}  // namespace

void SoldierBench::TakeOverLevel() {
    GameController& controller = *GameController::instance;
    controller.enemiesCount = kEndlessEnemies;
    controller.totalGameTime = controller.timeLeft = kEndlessSeconds;
    controller.eachPerEnemy = soldiers_;
    controller.SpawnEnemy();
    armed_ = true;
}

void SoldierBench::AfterFrame() {
    const double now = ThreadCpuMs();
    const double frameMs = lastCpuMs_ >= 0 ? now - lastCpuMs_ : 0;
    // Updated before the early returns, so a sample never includes the time spent before the
    // level.
    lastCpuMs_ = now;
    GameController* controller = GameController::instance.Get();
    if (!controller || controller->curStatu != GameController::GameStatu::INGAME) return;
    if (controller->m_Player && controller->m_Player->Health.Get() < kEndlessHealth / 2) {
        controller->m_Player->Health.Set(kEndlessHealth);
        controller->m_Player->Dead.Set(false);
    }
    if (!armed_) {
        TakeOverLevel();
        return;
    }
    // Calls 1 to 100 after arming are dropped; call 101 gives the first sample.
    if (++framesSinceArmed_ <= kSettleFrames) return;
    cpuMs_.push_back(frameMs);
    alive_.push_back(controller->livePeople);
}

void SoldierBench::AddTo(nlohmann::json& line) const {
    const double total = std::accumulate(cpuMs_.begin(), cpuMs_.end(), 0.0);
    const double aliveTotal = std::accumulate(alive_.begin(), alive_.end(), 0.0);
    // Guards the minimum and the means against a run without samples, where there is no element to
    // read and the divisor is 0.
    const bool any = !cpuMs_.empty();
    line["bench"] = {{"soldiers", soldiers_},
                     {"frames", cpuMs_.size()},
                     {"aliveMin", any ? *std::min_element(alive_.begin(), alive_.end()) : 0},
                     {"aliveMean", any ? aliveTotal / static_cast<double>(alive_.size()) : 0.0},
                     {"cpuMsPerFrame",
                      {{"median", Percentile(cpuMs_, 0.5)},
                       {"mean", any ? total / static_cast<double>(cpuMs_.size()) : 0.0},
                       {"p99", Percentile(cpuMs_, 0.99)}}}};
}

}  // namespace sfapp
