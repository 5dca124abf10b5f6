// The crash harness for saves: runs the game headless through the campaign script (five level
// ends, each paying its reward, then a purchase in the shop), kills it with SIGKILL at a random
// moment, reopens its store and checks that the file passes `pragma integrity_check` and that
// the coins and the ownership string are a state the script passed through: the coins equal what
// the completed steps paid, never a reward paid twice nor a purchase half done.
//
//   save_kill_check [--kills N] [--jobs J] [--seed S] [--longest SECONDS]
//
// Kill times are uniform over the length of an uninterrupted run (or --longest, if shorter).
// Prints one line per kill that fails and a summary; exit 0 when every kill passed.
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr const char* kMoneyKey = "PlayerMoney";
constexpr const char* kWeaponKey = "weapon";
constexpr const char* kAbsent = "(absent)";
constexpr const char* kStartingWeapons = "1100000000";  // the pistol and the grenades of a new player

struct Options {
    int kills = 100;
    int jobs = 4;
    unsigned seed = 1;
    double longest = 1e9;
};

// What a player would mind losing: the coins and what they bought.
using SaveState = std::pair<std::string, std::string>;  // coins, ownership string

const std::string kScript = std::string(SF_TEST_SOURCE_DIR) + "/tests/scripts/campaign.txt";

pid_t StartGame(const std::string& dataDir) {
    std::fflush(stdout);  // or the child's copy of the buffer is written again
    const pid_t pid = fork();
    if (pid == 0) {
        const std::string game = std::string(SF_TEST_BINARY_DIR) + "/sevenfront";
        std::freopen("/dev/null", "w", stdout);
        std::freopen("/dev/null", "w", stderr);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("ALSOFT_DRIVERS", "null", 1);
        // The campaign test's seed, under which the bot wins all five levels with the starter pistol.
        execl(game.c_str(), game.c_str(), "--headless", "--seed", "2", "--ads", "fill", "--data-dir", dataDir.c_str(),
              "--script", kScript.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    return pid;
}

int Wait(pid_t pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

std::string Column(sqlite3_stmt* row, int i) {
    const auto* text = sqlite3_column_text(row, i);
    return text ? reinterpret_cast<const char*>(text) : "";
}

// Reads the store file as it was left, without the game's own opening (which would move a
// damaged file aside): "ok" and the state, or what is wrong.
std::string Inspect(const std::string& file, SaveState& state) {
    state = {"0", kAbsent};
    if (!fs::exists(file)) return "ok";  // killed before the store was first written
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return "cannot open";
    }
    std::string verdict;
    sqlite3_stmt* row = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &row, nullptr);
    while (sqlite3_step(row) == SQLITE_ROW) verdict += Column(row, 0);
    sqlite3_finalize(row);
    if (verdict == "ok") {
        sqlite3_prepare_v2(db, "SELECT key, value FROM prefs WHERE key IN (?1, ?2)", -1, &row, nullptr);
        sqlite3_bind_text(row, 1, kMoneyKey, -1, SQLITE_STATIC);
        sqlite3_bind_text(row, 2, kWeaponKey, -1, SQLITE_STATIC);
        while (sqlite3_step(row) == SQLITE_ROW)
            (Column(row, 0) == kMoneyKey ? state.first : state.second) = Column(row, 1);
        if (sqlite3_finalize(row) != SQLITE_OK) verdict = sqlite3_errmsg(db);
        if (state.first == kAbsent) state.first = "0";  // the game reads absent coins as none
    }
    sqlite3_close(db);
    return verdict.empty() ? "no answer" : verdict;
}

// The states the script passes through, from its own expectations: before anything is saved,
// and at the end of each run of "expect pref" lines, the coins and ownership string expected.
std::set<SaveState> ScriptStates() {
    std::set<SaveState> states{{"0", kAbsent}, {"0", kStartingWeapons}};
    std::ifstream in(kScript);
    std::string line, money, weapon = kAbsent;
    bool inExpectations = false;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string expect, pref, key, value;
        const bool expectation = (words >> expect >> pref >> key >> value) && expect == "expect" && pref == "pref";
        if (expectation && key == kMoneyKey) money = value;
        if (expectation && key == kWeaponKey) weapon = value;
        if (!expectation && inExpectations && !money.empty()) states.insert({money, weapon});
        inExpectations = expectation;
    }
    if (inExpectations && !money.empty()) states.insert({money, weapon});
    return states;
}

struct Kill {
    double after = 0;
    std::string dir;
    pid_t pid = 0;
    Clock::time_point started;
};

Options Parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        if (name == "--kills") o.kills = std::atoi(argv[i + 1]);
        else if (name == "--jobs") o.jobs = std::max(1, std::atoi(argv[i + 1]));
        else if (name == "--seed") o.seed = static_cast<unsigned>(std::atoi(argv[i + 1]));
        else if (name == "--longest") o.longest = std::atof(argv[i + 1]);
    }
    return o;
}
}  // namespace

int main(int argc, char** argv) {
    const Options options = Parse(argc, argv);
    const fs::path root = fs::temp_directory_path() / ("sf-save-kill-" + std::to_string(getpid()));
    fs::create_directories(root);

    // An uninterrupted run: its length bounds the kill times, its end is the last valid state.
    const std::string reference = (root / "reference").string();
    const auto start = Clock::now();
    if (const int code = Wait(StartGame(reference)); code != 0) {
        std::printf("the campaign script failed without a kill (exit %d)\n", code);
        return 1;
    }
    const double length = std::chrono::duration<double>(Clock::now() - start).count();
    std::set<SaveState> valid = ScriptStates();
    SaveState last;
    if (Inspect(reference + "/settings.sqlite3", last) != "ok") return 1;
    valid.insert(last);

    std::mt19937 random(options.seed);
    std::uniform_real_distribution<double> when(0.05, std::min(length, options.longest));
    std::vector<Kill> running;
    int started = 0, failed = 0, killedMidRun = 0;
    while (started < options.kills || !running.empty()) {
        while (started < options.kills && static_cast<int>(running.size()) < options.jobs) {
            Kill k{when(random), (root / ("kill" + std::to_string(started))).string()};
            k.started = Clock::now();
            k.pid = StartGame(k.dir);
            running.push_back(k);
            ++started;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        for (auto it = running.begin(); it != running.end();) {
            if (std::chrono::duration<double>(Clock::now() - it->started).count() < it->after) {
                ++it;
                continue;
            }
            kill(it->pid, SIGKILL);
            killedMidRun += Wait(it->pid) == -SIGKILL;
            SaveState state;
            const std::string verdict = Inspect(it->dir + "/settings.sqlite3", state);
            if (verdict != "ok" || !valid.count(state)) {
                ++failed;
                std::printf("kill after %.2f s: integrity %s, coins %s, weapons %s%s\n", it->after, verdict.c_str(),
                            state.first.c_str(), state.second.c_str(), valid.count(state) ? "" : " (not a state of the script)");
            } else {
                fs::remove_all(it->dir);
            }
            it = running.erase(it);
        }
    }
    std::printf("%d kills (%d mid-run) over a %.1f s run: %d failed\n", options.kills, killedMidRun, length, failed);
    if (failed == 0) fs::remove_all(root);
    return failed == 0 ? 0 : 1;
}
