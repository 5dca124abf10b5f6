#include "app/CommandLine.h"

#include <charconv>
#include <cstring>

namespace sfapp {
namespace {
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}
}  // namespace

const char* CommandLine::Usage() {
    return "usage: sevenfront [options]\n"
           "  --headless          run without window, drawing or sound, on a fixed 50 Hz step\n"
           "  --bot               let the autoplay bot play\n"
           "  --map N --level L   go straight to level L (1-40) of map N (1-7)\n"
           "  --seed S            fix the random seed\n"
           "  --frames N          stop after N frames\n"
           "  --data-dir DIR      persistent data folder (default: $XDG_DATA_HOME/sevenfront)\n"
           "  --ads MODE          desktop ad bridge: fill, nofill, skip or error (default fill)\n"
           "  --lang NAME         override the device language (en, zh_CN, zh_TW, ja, pt)\n"
           "  --screenshot FILE   write a PNG of the last frame and exit\n"
           "  --report            print one JSON line with the run's figures at exit\n"
           "  --bench-soldiers N  stress run: N enemies alive and fighting, the player unhurt (with --map, --level, --frames)\n"
           "  --bake-navmeshes DIR  bake every scene's navigation mesh into the content folder DIR\n"
           "  --fullscreen        start in fullscreen\n"
           "  --scene-scale F     draw the world at F (0.5-1) of the window's resolution, the interface at full; kept\n"
           "  --help              this text\n";
}

CommandLine CommandLine::Parse(int argc, char** argv) {
    CommandLine c;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&](const char* name) -> std::string {
            if (i + 1 >= argc) {
                c.errors.push_back(std::string(name) + " needs a value");
                return {};
            }
            return argv[++i];
        };
        auto number = [&](const char* name, auto& out) {
            const std::string v = value(name);
            std::decay_t<decltype(*out)> n{};
            if (!v.empty() && ParseNumber(v, n)) out = n;
            else if (!v.empty()) c.errors.push_back(std::string(name) + " needs a number, not " + v);
        };
        if (arg == "--headless") c.headless = true;
        else if (arg == "--bot") c.bot = true;
        else if (arg == "--report") c.report = true;
        else if (arg == "--fullscreen") c.fullscreen = true;
        else if (arg == "--help" || arg == "-h") c.help = true;
        else if (arg == "--map") number("--map", c.map);
        else if (arg == "--level") number("--level", c.level);
        else if (arg == "--seed") number("--seed", c.seed);
        else if (arg == "--frames") number("--frames", c.frames);
        else if (arg == "--bench-soldiers") number("--bench-soldiers", c.benchSoldiers);
        else if (arg == "--scene-scale") number("--scene-scale", c.sceneScale);
        else if (arg == "--data-dir") c.dataDir = value("--data-dir");
        else if (arg == "--ads") c.ads = value("--ads");
        else if (arg == "--lang") c.lang = value("--lang");
        else if (arg == "--screenshot") c.screenshot = value("--screenshot");
        else if (arg == "--bake-navmeshes") c.bakeNavMeshes = value("--bake-navmeshes");
        else c.errors.push_back("unknown option " + arg);
    }
    if (c.ads != "fill" && c.ads != "nofill" && c.ads != "skip" && c.ads != "error")
        c.errors.push_back("--ads takes fill, nofill, skip or error");
    if (c.map && (*c.map < 1 || *c.map > 7)) c.errors.push_back("--map takes 1 to 7");
    if (c.level && (*c.level < 1 || *c.level > 40)) c.errors.push_back("--level takes 1 to 40");
    if (c.map.has_value() != c.level.has_value()) c.errors.push_back("--map and --level go together");
    if (c.frames && *c.frames < 0) c.errors.push_back("--frames takes a positive number");
    if (c.benchSoldiers && *c.benchSoldiers < 1) c.errors.push_back("--bench-soldiers takes a positive number");
    if (c.sceneScale && !(*c.sceneScale >= 0.5f && *c.sceneScale <= 1.0f))
        c.errors.push_back("--scene-scale takes 0.5 to 1");
    if (c.benchSoldiers && !c.map) c.errors.push_back("--bench-soldiers needs --map and --level");
    return c;
}

}  // namespace sfapp
