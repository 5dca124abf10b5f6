#pragma once
// A headless run of one level: chooses the map and level as the level panel would, loads the
// map's scene, plays it until its outcome and its finish routine have run, closes the scene
// (which pays the reward into the archive) and prints one JSON line with the run's figures.
// Game time only: the same seed gives the same run. --frames cuts the level short.
#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/LevelFigures.h"
#include "app/SoldierBench.h"

namespace sfapp {

class LevelRun {
public:
    explicit LevelRun(const CommandLine& commandLine) : cl_(commandLine) {}
    // Answers the process exit code.
    int Run();

private:
    bool Step();  // one measured frame; false when the engine wants to quit
    std::string ReportLine() const;

    const CommandLine& cl_;
    std::string scene_;
    LevelFigures figures_;
    std::vector<double> stepMs_;
    long frames_ = 0;
    std::optional<SoldierBench> bench_;
};

}  // namespace sfapp
