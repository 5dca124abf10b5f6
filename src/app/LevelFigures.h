#pragma once
// What the headless and the windowed runs share about a level: entering it as the level panel
// would, telling when it is over, and reading its figures from the level's controller (the
// percentiles of per-frame measures are in Percentile.h).
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Percentile.h"

namespace sfapp {

struct LevelFigures {
    std::string outcome = "none";  // "success", "failure" or "unfinished" once read
    int enemiesCount = 0;
    float enemyHealth = 0;
    int eachPerEnemy = 0;
    int kills = 0;
    int headshots = 0;
    int timeUsed = 0;
    int reward = 0;
    float playerHealth = 0;
    std::vector<std::string> weapons;  // the weapons the player can take up, by name
    std::string trialWeapon;           // the weapon lent for this level, or empty

    // From the level's controller, which must exist.
    static LevelFigures Read();
    // The figures as the run's JSON line names them.
    void AddTo(nlohmann::json& line) const;
};

// The run-wide object the splash would have made, the map and level chosen as the level panel
// does, then the map's scene loading. Answers the scene's name.
std::string EnterLevel(int map, int level);

// The level's outcome has been decided (won or lost).
bool LevelOver();

}  // namespace sfapp
