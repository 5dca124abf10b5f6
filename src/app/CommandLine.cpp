/*
 * Turns the argument list into a CommandLine and holds the help text. Parse walks the arguments
 * once, storing what each option carries, and then checks ranges and combinations on the finished
 * result. Bad input does not stop it: each problem becomes a sentence in errors and the walk goes
 * on, so one run can name several. Callers have to look at errors before the other fields, since a
 * number outside its range is reported but stays stored.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cstring>

namespace sfapp {
namespace {
// from_chars must use up the whole text: "12" is read, while "12x", " 12", "+12" and empty text
// fail, as does a number too large for T. After "12x" out already holds 12, so it means nothing
// once this returns false.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// "X,Y,Z,YAW,PITCH": five numbers and nothing else.
std::optional<std::array<float, 5>> ParseCamera(const std::string& text) {
    std::array<float, 5> pose{};
    size_t start = 0;
    for (size_t i = 0; i < pose.size(); ++i) {
        // The fifth number runs to the end of the text, so a sixth is caught inside it:
        // "1,2,3,4,5,6" leaves "5,6", which ParseNumber refuses. With four numbers the search for
        // a fourth comma gives npos.
        const size_t comma = i + 1 < pose.size() ? text.find(',', start) : text.size();
        if (comma == std::string::npos || !ParseNumber(text.substr(start, comma - start), pose[i])) return std::nullopt;
        // After a trailing comma start equals the text's size, where substr still gives an empty
        // string, and that fails as a number.
        start = comma + 1;
    }
    return pose;
}
}  // namespace

const char* CommandLine::Usage() {
    return "usage: sevenfront [options]\n"
           "  --headless          run without window, drawing or sound, on a fixed 50 Hz step\n"
           "  --bot               let the autoplay bot play\n"
           "  --controller        with --bot: the bot plays with a (virtual) game controller, not the\n"
           "                      touch controls\n"
           "  --map N --level L   go straight to level L (1-40) of map N (1-7)\n"
           "  --seed S            fix the random seed\n"
           "  --frames N          stop after N frames\n"
           "  --data-dir DIR      persistent data folder (default: $XDG_DATA_HOME/sevenfront)\n"
           "  --ads MODE          desktop ad bridge: fill, nofill, skip or error (default fill)\n"
           "  --lang NAME         override the device language (en, zh_CN, zh_TW, ja, pt)\n"
           "  --screenshot FILE   write a PNG of the last frame and exit\n"
           "  --script FILE       run the steps of FILE through the game's own input and exit: 0 when\n"
           "                      every step passed, 1 with one line FILE:LINE: STEP: what was seen.\n"
           "                      One step a line ('#' comments): press NAME | press PARENT/NAME,\n"
           "                      tap X Y, drag X Y X2 Y2 SECONDS (points in reference units,\n"
           "                      1334 x 750, origin lower-left, y up), type TEXT, key back,\n"
           "                      wait SECONDS, wait-until NAME visible [TIMEOUT, default 10],\n"
           "                      expect visible|hidden|on|off|enabled|disabled NAME,\n"
           "                      expect text NAME TEXT, expect pref KEY VALUE, expect at NAME X Y,\n"
           "                      expect size NAME W H (on the canvas, within 1), expect on-screen\n"
           "                      NAME..., expect apart NAME... (no two overlap), send EVENT (e.g.\n"
           "                      GAMENEXT), screenshot FILE (windowed only), play-level (the bot\n"
           "                      plays the current level to its outcome). Expectations and presses\n"
           "                      wait up to 2 s to hold. Waits count game time headless, real time\n"
           "                      in a window. The log then goes to sevenfront.log only.\n"
           "  --report            print one JSON line with the run's figures at exit\n"
           "  --frame-log FILE    windowed: one JSON line per frame (its time, phases, first-time\n"
           "                      graphics work and log lines), to tell what a long frame was\n"
           "  --bench-soldiers N  stress run: N enemies alive and fighting, the player unhurt (with --map, --level, --frames)\n"
           "  --bake-navmeshes DIR  bake every scene's navigation mesh into the content folder DIR\n"
           "  --backend URL|off   the game backend (default: a built-in one on loopback; off plays offline)\n"
           "  --device-id ID      log in as this device instead of the machine's own identifier\n"
           "  --fullscreen        start in fullscreen\n"
           "  --camera X,Y,Z,YAW,PITCH  draw the world alone (no weapon in hand, no interface) from this\n"
           "                      fixed view, in metres and degrees (pitch down positive)\n"
           "  --width W --height H  window size in pixels (default 1280 x 720)\n"
           "  --help              this text\n";
}

// The walk starts at 1 because argv[0] is the program. --help is just another flag here, so
// options after it are still read and can still add errors. When an option is repeated with good
// values, the last one counts.
CommandLine CommandLine::Parse(int argc, char** argv) {
    CommandLine c;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Moves i on to the next argument and takes it whatever it looks like: "--lang --bot" sets
        // the language to "--bot" and leaves bot false. At the end of the list it records the
        // error itself and returns an empty string.
        auto value = [&](const char* name) -> std::string {
            if (i + 1 >= argc) {
                c.errors.push_back(std::string(name) + " needs a value");
                return {};
            }
            return argv[++i];
        };
        auto number = [&](const char* name, auto& out) {
            const std::string v = value(name);
            // The type comes from the optional behind out, so 99999999999 is too large for --map,
            // an int, but fits --seed. Reading into n first leaves the optional as it was when the
            // text is no number, which keeps "not given" apart from 0.
            std::decay_t<decltype(*out)> n{};
            if (!v.empty() && ParseNumber(v, n)) out = n;
            else if (!v.empty()) c.errors.push_back(std::string(name) + " needs a number, not " + v);
        };
        if (arg == "--headless") c.headless = true;
        else if (arg == "--bot") c.bot = true;
        else if (arg == "--controller") c.controller = true;
        else if (arg == "--report") c.report = true;
        else if (arg == "--fullscreen") c.fullscreen = true;
        else if (arg == "--help" || arg == "-h") c.help = true;
        else if (arg == "--map") number("--map", c.map);
        else if (arg == "--level") number("--level", c.level);
        else if (arg == "--seed") number("--seed", c.seed);
        else if (arg == "--frames") number("--frames", c.frames);
        else if (arg == "--bench-soldiers") number("--bench-soldiers", c.benchSoldiers);
        else if (arg == "--width") number("--width", c.width);
        else if (arg == "--height") number("--height", c.height);
        else if (arg == "--data-dir") {
            // An empty folder would quietly mean the player's own profile.
            const bool hasValue = i + 1 < argc;
            // hasValue had to be worked out before this call, which moves i. It holds back a
            // second message when the folder is missing altogether, since value has already
            // reported that.
            c.dataDir = value("--data-dir");
            if (hasValue && c.dataDir.empty()) c.errors.push_back("--data-dir needs a folder, not an empty path");
        }
        else if (arg == "--ads") c.ads = value("--ads");
        else if (arg == "--lang") c.lang = value("--lang");
        else if (arg == "--screenshot") c.screenshot = value("--screenshot");
        else if (arg == "--frame-log") c.frameLog = value("--frame-log");
        else if (arg == "--camera") {
            const std::string v = value("--camera");
            c.camera = ParseCamera(v);
            if (!v.empty() && !c.camera) c.errors.push_back("--camera takes X,Y,Z,YAW,PITCH, not " + v);
        }
        else if (arg == "--script") c.script = value("--script");
        else if (arg == "--backend") c.backend = value("--backend");
        else if (arg == "--device-id") c.deviceId = value("--device-id");
        else if (arg == "--bake-navmeshes") c.bakeNavMeshes = value("--bake-navmeshes");
        else c.errors.push_back("unknown option " + arg);
    }
    // These checks wait for the end of the walk so that options may come in any order. ads starts
    // as "fill" and passes when --ads is left out.
    if (c.ads != "fill" && c.ads != "nofill" && c.ads != "skip" && c.ads != "error")
        c.errors.push_back("--ads takes fill, nofill, skip or error");
    if (c.map && (*c.map < 1 || *c.map > 7)) c.errors.push_back("--map takes 1 to 7");
    if (c.level && (*c.level < 1 || *c.level > 40)) c.errors.push_back("--level takes 1 to 40");
    // Compares whether each was given, not the numbers. GameRun enters a level directly only when
    // it has both.
    if (c.map.has_value() != c.level.has_value()) c.errors.push_back("--map and --level go together");
    if ((c.width && *c.width < 1) || (c.height && *c.height < 1)) c.errors.push_back("--width and --height take a positive number");
    // rfind with position 0 can match only at the very start, so these are prefix tests. Empty
    // means the built-in server and passes.
    if (!c.backend.empty() && c.backend != "off" && c.backend.rfind("http://", 0) != 0 &&
        c.backend.rfind("https://", 0) != 0)
        c.errors.push_back("--backend takes an http:// or https:// address, or off");
    if (c.frames && *c.frames < 0) c.errors.push_back("--frames takes a positive number");
    if (c.benchSoldiers && *c.benchSoldiers < 1) c.errors.push_back("--bench-soldiers takes a positive number");
    // Testing map is enough, as a map without a level was reported above.
    if (c.benchSoldiers && !c.map) c.errors.push_back("--bench-soldiers needs --map and --level");
    if (c.controller && !c.bot) c.errors.push_back("--controller is how the bot plays: it needs --bot");
    if (c.headless && !c.screenshot.empty())
        c.errors.push_back("--screenshot needs a window: it cannot be used with --headless");
    if (c.headless && c.camera) c.errors.push_back("--camera needs a window: it cannot be used with --headless");
    return c;
}

}  // namespace sfapp
