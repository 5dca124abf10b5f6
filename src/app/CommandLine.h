#pragma once
// The game's command line.
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace sfapp {

struct CommandLine {
    bool headless = false;
    bool bot = false;
    bool controller = false;  // the bot plays with a game controller
    bool report = false;
    bool fullscreen = false;
    bool help = false;
    std::optional<int> map;
    std::optional<int> level;
    std::optional<unsigned long long> seed;
    std::optional<long> frames;
    std::optional<int> benchSoldiers;  // --bench-soldiers N: keep N enemies alive (SoldierBench.h)
    std::optional<int> width;   // window size in pixels (default 1280 x 720)
    std::optional<int> height;
    // --camera X,Y,Z,YAW,PITCH: draw the world alone from this fixed view (see RenderSettings.h)
    std::optional<std::array<float, 5>> camera;
    std::string dataDir;
    std::string ads = "fill";
    std::string lang;
    std::string screenshot;
    std::string frameLog;  // one JSON line per windowed frame (FrameLog.h)
    std::string script;  // steps to run through the game's own input (see ScriptParser.h)
    std::string bakeNavMeshes;  // content folder to bake every scene's navigation mesh into
    std::string backend;   // a backend address, "off", or empty for the built-in server
    std::string deviceId;  // overrides the machine's device identifier
    std::vector<std::string> errors;

    static CommandLine Parse(int argc, char** argv);
    static const char* Usage();
};

}  // namespace sfapp
