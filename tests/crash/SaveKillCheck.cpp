// The crash harness for saves: runs the game headless, kills it with SIGKILL at a random moment,
// reopens its stores and checks that the settings file (and the built-in backend's store) pass
// `pragma integrity_check` and that the coins and the ownership string are a state the run
// passed through: the coins equal what the completed steps paid, never a reward paid twice nor
// a purchase half done. Kills alternate between two runs:
//   campaign  the campaign script: five level ends, each paying its reward, then a purchase;
//   merge     a reinstall on the same device: the campaign's cloud record, held by the built-in
//             backend, is merged at login while the player flips the settings switches; the
//             store holds either nothing yet or the whole record, never half of it.
//
//   save_kill_check [--kills N] [--jobs J] [--seed S] [--longest SECONDS]
//
// Kill times are uniform over one and a half times the length of an uninterrupted run of the
// same kind (or --longest, if shorter). Prints one line per kill that fails and a summary per kind; exit 0
// when every kill passed.
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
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

const std::string kScripts = std::string(SF_TEST_SOURCE_DIR) + "/tests/scripts/";
const std::string kScript = kScripts + "campaign.txt";
const std::string kMergeScript = kScripts + "merge_settings.txt";
// Runs killed side by side go slower than the uninterrupted one that was timed: kill times
// spread over half as much again, so the last steps (the purchase) are hit as often as the first.
constexpr double kLengthSpread = 1.5;
// One device for every run, so a fresh data folder is the same player coming back.
constexpr const char* kDeviceId = "save-kill-check-device";
constexpr const char* kBackendFolder = "backend";
constexpr const char* kBackendStore = "backend/sevenfront-server.db";

pid_t StartGame(const std::string& dataDir, const std::string& script) {
    std::fflush(stdout);  // or the child's copy of the buffer is written again
    const pid_t pid = fork();
    if (pid == 0) {
        const std::string game = std::string(SF_TEST_BINARY_DIR) + "/sevenfront";
        std::freopen("/dev/null", "w", stdout);
        std::freopen("/dev/null", "w", stderr);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("ALSOFT_DRIVERS", "null", 1);
        // The campaign test's seed, under which the bot wins all five levels with the starter pistol.
        execl(game.c_str(), game.c_str(), "--headless", "--seed", "3", "--ads", "fill", "--data-dir", dataDir.c_str(),
              "--device-id", kDeviceId, "--script", script.c_str(), static_cast<char*>(nullptr));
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

// Opens a store file as it was left, without the game's own opening (which would move a
// damaged file aside), and runs `pragma integrity_check`: "ok", or what is wrong.
std::string Integrity(const std::string& file, sqlite3*& db) {
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) return "cannot open";
    std::string verdict;
    sqlite3_stmt* row = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &row, nullptr);
    while (sqlite3_step(row) == SQLITE_ROW) verdict += Column(row, 0);
    sqlite3_finalize(row);
    return verdict.empty() ? "no answer" : verdict;
}

// The settings file: "ok" and the state, or what is wrong.
std::string Inspect(const std::string& file, SaveState& state) {
    state = {"0", kAbsent};
    if (!fs::exists(file)) return "ok";  // killed before the store was first written
    sqlite3* db = nullptr;
    std::string verdict = Integrity(file, db);
    if (verdict == "ok") {
        sqlite3_stmt* row = nullptr;
        sqlite3_prepare_v2(db, "SELECT key, value FROM prefs WHERE key IN (?1, ?2)", -1, &row, nullptr);
        sqlite3_bind_text(row, 1, kMoneyKey, -1, SQLITE_STATIC);
        sqlite3_bind_text(row, 2, kWeaponKey, -1, SQLITE_STATIC);
        while (sqlite3_step(row) == SQLITE_ROW)
            (Column(row, 0) == kMoneyKey ? state.first : state.second) = Column(row, 1);
        if (sqlite3_finalize(row) != SQLITE_OK) verdict = sqlite3_errmsg(db);
        if (state.first == kAbsent) state.first = "0";  // the game reads absent coins as none
    }
    sqlite3_close(db);
    return verdict;
}

// The built-in backend's store, which the cloud saves and the merge's login write.
std::string InspectBackend(const std::string& dataDir) {
    const std::string file = dataDir + "/" + kBackendStore;
    if (!fs::exists(file)) return "ok";
    sqlite3* db = nullptr;
    const std::string verdict = Integrity(file, db);
    sqlite3_close(db);
    return verdict;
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

// One kind of run: its script, how its data folder starts, and the states it may be left in.
struct Run {
    const char* name;
    std::string script;
    std::string backendFrom;  // a backend folder copied in first, or none
    std::set<SaveState> valid;
    std::map<SaveState, int> left;  // how many kills left each valid state: where the kills landed
    double length = 0;
    int kills = 0, failed = 0;
};

struct Kill {
    Run* run = nullptr;
    double after = 0;
    std::string dir;
    pid_t pid = 0;
    Clock::time_point started;
};

void Prepare(const Run& run, const std::string& dir) {
    fs::create_directories(dir);
    if (!run.backendFrom.empty())
        fs::copy(run.backendFrom, fs::path(dir) / kBackendFolder, fs::copy_options::recursive);
}

// An uninterrupted run: its length bounds the kill times, its end state is returned.
std::optional<SaveState> Reference(Run& run, const std::string& dir) {
    Prepare(run, dir);
    const auto start = Clock::now();
    if (const int code = Wait(StartGame(dir, run.script)); code != 0) {
        std::printf("the %s run failed without a kill (exit %d)\n", run.name, code);
        return std::nullopt;
    }
    run.length = std::chrono::duration<double>(Clock::now() - start).count();
    SaveState last;
    if (Inspect(dir + "/settings.sqlite3", last) != "ok" || InspectBackend(dir) != "ok") return std::nullopt;
    return last;
}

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

    Run campaign{"campaign", kScript, "", ScriptStates()};
    const std::string campaignDir = (root / "campaign").string();
    const auto campaignEnd = Reference(campaign, campaignDir);
    if (!campaignEnd) return 1;
    campaign.valid.insert(*campaignEnd);

    // The reinstall: nothing yet (before and after the menu's weapons are first stored), or the
    // whole cloud record the campaign uploaded last, which its uninterrupted run ends with.
    Run merge{"merge", kMergeScript, campaignDir + "/" + kBackendFolder, {{"0", kAbsent}, {"0", kStartingWeapons}}};
    const auto mergeEnd = Reference(merge, (root / "merge").string());
    if (!mergeEnd) return 1;
    if (mergeEnd->second != campaignEnd->second || mergeEnd->first == "0") {
        std::printf("the merge run did not bring back the cloud record (coins %s, weapons %s)\n",
                    mergeEnd->first.c_str(), mergeEnd->second.c_str());
        return 1;
    }
    merge.valid.insert(*mergeEnd);
    Run* runs[] = {&campaign, &merge};

    std::mt19937 random(options.seed);
    std::uniform_real_distribution<double> when(0.0, 1.0);
    std::vector<Kill> running;
    int started = 0, killedMidRun = 0;
    while (started < options.kills || !running.empty()) {
        while (started < options.kills && static_cast<int>(running.size()) < options.jobs) {
            Run* run = runs[started % 2];
            Kill k{run, 0.05 + when(random) * (std::min(kLengthSpread * run->length, options.longest) - 0.05),
                   (root / ("kill" + std::to_string(started))).string()};
            Prepare(*run, k.dir);
            k.started = Clock::now();
            k.pid = StartGame(k.dir, run->script);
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
            const std::string backend = InspectBackend(it->dir);
            Run& run = *it->run;
            ++run.kills;
            if (verdict != "ok" || backend != "ok" || !run.valid.count(state)) {
                ++run.failed;
                std::printf("%s kill after %.2f s: integrity %s, backend store %s, coins %s, weapons %s%s\n", run.name,
                            it->after, verdict.c_str(), backend.c_str(), state.first.c_str(), state.second.c_str(),
                            run.valid.count(state) ? "" : " (not a state of the run)");
            } else {
                ++run.left[state];
                fs::remove_all(it->dir);
            }
            it = running.erase(it);
        }
    }
    int failed = 0;
    for (const Run* run : runs) {
        std::printf("%s: %d kills over a %.1f s run: %d failed; left:", run->name, run->kills, run->length, run->failed);
        for (const auto& [state, count] : run->left)
            std::printf(" %d x (coins %s, weapons %s)", count, state.first.c_str(), state.second.c_str());
        std::printf("\n");
        failed += run->failed;
    }
    std::printf("%d kills (%d mid-run): %d failed\n", options.kills, killedMidRun, failed);
    if (failed == 0) fs::remove_all(root);
    return failed == 0 ? 0 : 1;
}
