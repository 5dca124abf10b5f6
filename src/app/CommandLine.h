#pragma once
// The game's command line.
#include <optional>
#include <string>
#include <vector>

namespace sfapp {

struct CommandLine {
    bool headless = false;
    bool bot = false;
    bool report = false;
    bool fullscreen = false;
    bool help = false;
    std::optional<int> map;
    std::optional<int> level;
    std::optional<unsigned long long> seed;
    std::optional<long> frames;
    std::optional<int> benchSoldiers;
    std::optional<float> sceneScale;  // --scene-scale F: stored as the player's setting (SceneScaleSetting.h)  // --bench-soldiers N: keep N enemies alive (SoldierBench.h)
    std::string dataDir;
    std::string ads = "fill";
    std::string lang;
    std::string screenshot;
    std::string bakeNavMeshes;  // content folder to bake every scene's navigation mesh into
    std::vector<std::string> errors;

    static CommandLine Parse(int argc, char** argv);
    static const char* Usage();
};

}  // namespace sfapp
