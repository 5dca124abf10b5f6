#pragma once
// A headless run of one level: chooses the map and level as the level panel would, loads the
// map's scene, plays it until its outcome and its finish routine have run (or for --frames
// frames), closes the scene (which pays the reward into the archive) and prints one JSON line
// with the run's figures. Game time only: the same seed gives the same run.
#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "app/LevelFigures.h"
#include "app/SoldierBench.h"
#include "app/MeasuredSteps.h"
#include "app/PlayerWatch.h"

namespace sfapp {

class LevelRun {
public:
    explicit LevelRun(const CommandLine& commandLine) : cl_(commandLine) {}
    // Answers the process exit code.
    int Run();

private:
    std::string ReportLine() const;

    const CommandLine& cl_;
    std::string scene_;
    LevelFigures figures_;
    MeasuredSteps steps_;
    PlayerWatch watch_;
    std::optional<SoldierBench> bench_;
};

}  // namespace sfapp
