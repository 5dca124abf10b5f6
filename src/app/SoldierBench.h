#pragma once
// --bench-soldiers N: a stress run that keeps N enemy soldiers alive and fighting in the level's
// arena. Once the level is on, its controller is told to keep N alive out of an endless supply
// with an endless clock (it spawns a replacement for every kill), and the player cannot die, so
// the fight goes on for as long as the run's --frames. Each frame's main-thread processor time
// is taken; the figures leave out the first frames, while the arena fills.
#include <vector>

#include <nlohmann/json.hpp>

namespace sfapp {

class SoldierBench {
public:
    explicit SoldierBench(int soldiers) : soldiers_(soldiers) {}
    // Called once after each frame.
    void AfterFrame();
    // Adds "bench": {"soldiers", "aliveMin", "aliveMean", "cpuMsPerFrame": {"median", "mean",
    // "p99"}, "frames"} to the run's JSON line.
    void AddTo(nlohmann::json& line) const;

    static constexpr int kSettleFrames = 100;  // about two seconds at 50 Hz: everyone spawned

private:
    void TakeOverLevel();

    int soldiers_;
    bool armed_ = false;
    long framesSinceArmed_ = 0;
    double lastCpuMs_ = -1;
    std::vector<double> cpuMs_;
    std::vector<int> alive_;
};

}  // namespace sfapp
