#pragma once
// A headless run of one level: chooses the map and level as the level panel would, loads the
// map's scene, plays it until its outcome and its finish routine have run, closes the scene
// (which pays the reward into the archive) and prints one JSON line with the run's figures.
// Game time only: the same seed gives the same run.
#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace sfapp {

class LevelRun {
public:
    explicit LevelRun(const CommandLine& commandLine) : cl_(commandLine) {}
    // Answers the process exit code.
    int Run();

private:
    struct Figures {
        std::string outcome;
        int enemiesCount = 0;
        float enemyHealth = 0;
        int eachPerEnemy = 0;
        int kills = 0;
        int headshots = 0;
        int timeUsed = 0;
        int reward = 0;
        float playerHealth = 0;
    };

    void ChooseLevel() const;
    void StartLevel();
    bool Step();  // one measured frame; false when the engine wants to quit
    void ReadFigures();
    std::string ReportLine() const;

    const CommandLine& cl_;
    std::string scene_;
    Figures figures_;
    std::vector<double> stepMs_;
    long frames_ = 0;
};

}  // namespace sfapp
