// The leaderboard window's 100-row download against a real sevenfront-server over loopback:
//   bench_leaderboard_download [--runs N]
// Seeds 100 players (names in five scripts, countries, avatar indices, a 64 x 64 PNG avatar
// each in the server's content store), logs the game in, opens the leaderboard window and times
// each download from the tab click (the first) or the refresh button (the rest) to the frame
// that shows the 100 rows, and on to the frame by which every row's avatar index and picture
// has arrived. Prints one line per run, the median of the refreshes and the process's memory.
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "ServerProcess.h"
#include "game/foundation/ArchiveData.h"
#include "game/foundation/EventDispatcher.h"
#include "game/foundation/EventManager.h"
#include "game/online/BackendManager.h"
#include "game/online/LeaderBoard.h"
#include "game/online/LeaderBoardItem.h"
#include "game/online/OnlineComponents.h"
#include "platform/backend/BackendClient.h"
#include "platform/backend/DeviceIdentity.h"
#include "platform/backend/GameBackend.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/store/Prefs.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/UiComponents.h"
#include "platform/l10n/L10nComponents.h"
#include "support/EncodedPicture.h"
#include "support/EngineFixture.h"

namespace {
using Clock = std::chrono::steady_clock;
// Also the row count that the waits in main and AllAvatarsIn compare with, so the window has to
// show exactly this many rows for a run to finish.
constexpr int kPlayers = 100;
constexpr int kAvatarSide = 64;

// Names and countries are paired by position, and i % 5 picks from both: player 7 is Γιώργος 7
// from GR.
const char* const kNames[] = {"Ana Souza", "Дмитрий", "Γιώργος", "小林健太", "محمد علي"};
const char* const kCountries[] = {"BR", "RU", "GR", "JP", "EG"};

std::string AvatarPng(int seed) {
    const auto bytes = sftest::EncodedPicture(kAvatarSide, kAvatarSide, sftest::PictureFormat::Png, seed);
    return std::string(bytes.begin(), bytes.end());
}

// Reads one figure from the kernel's process status. The field name includes its colon; stol skips
// the blanks after it and stops before the unit, so a line with 51200 kB gives 51200. Returns -1
// if no line starts with the field.
long MemoryKb(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0) return std::stol(line.substr(std::strlen(field)));
    return -1;
}

// Players as other devices leave them; their avatar address and country are set in the store,
// where a profile keeps them (the loopback client has no country of its own).
void Seed(sftest::ServerProcess& server, const sftest::TempDir& dir) {
    sftest::ApiClient api(server.port());
    std::filesystem::create_directories(dir.file("content/avatars"));
    for (int i = 0; i < kPlayers; ++i) {
        const std::string ticket = api.Login("bench-player-" + std::to_string(i));
        api.Post("/v1/display-name", nlohmann::json{{"displayName", std::string(kNames[i % 5]) + " " + std::to_string(i)}},
                 ticket);
        // Scores fall from 1000 for player 0 to 901 for player 99, so there are no ties and the
        // order of the rows is fixed.
        api.Post("/v1/statistics",
                 nlohmann::json{{"statistics",
                                 {{{"statisticName", BackendManager::globardHeadShotLeaderBoardName}, {"value", 1000 - i}}}}},
                 ticket);
        // Indices run from 1 to 8 and are never 0, because AllAvatarsIn treats only an index above
        // 0 as arrived.
        api.Post("/v1/publisher-data/update",
                 nlohmann::json{{"key", "HeadSpriteIndex"}, {"value", std::to_string(1 + i % 8)}, {"permission", "public"}},
                 ticket);
        std::ofstream(dir.file("content/avatars/" + std::to_string(i) + ".png"), std::ios::binary) << AvatarPng(i);
    }
    sqlite3* db = nullptr;
    sqlite3_open(dir.file("store.db").c_str(), &db);
    // The server is running on the same database file, so wait up to 5 s for its lock instead of
    // failing at once.
    sqlite3_busy_timeout(db, 5000);
    for (int i = 0; i < kPlayers; ++i) {
        sqlite3_stmt* st = nullptr;
        // Works only after the logins above, which create the rows that custom_id selects. An
        // update that matches no row also ends in SQLITE_DONE, so the check below reports SQL
        // errors but not a missing player.
        sqlite3_prepare_v2(db, "UPDATE players SET avatar_url = ?, country = ? WHERE custom_id = ?", -1, &st, nullptr);
        const std::string url = server.url() + "/v1/content/avatars/" + std::to_string(i) + ".png";
        sqlite3_bind_text(st, 1, url.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 2, kCountries[i % 5], -1, SQLITE_TRANSIENT);
        // The bound text is a temporary that dies at the end of this line; SQLITE_TRANSIENT makes
        // SQLite take its own copy.
        sqlite3_bind_text(st, 3, ("bench-player-" + std::to_string(i)).c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(st) != SQLITE_DONE) std::fprintf(stderr, "seed: %s\n", sqlite3_errmsg(db));
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
}

template <class Pred>
bool StepUntil(Pred done, double limitSeconds = 30) {
    const auto deadline = Clock::now() + std::chrono::duration<double>(limitSeconds);
    while (!done() && Clock::now() < deadline) {
        sf::Engine::Get().Step(0.02f);
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return done();
}

// True once there are 100 rows and each has both its avatar index and its picture, which may come
// later than the row itself.
bool AllAvatarsIn(const BackendManager& manager) {
    const auto rows = manager.GetHeadShotLeadboardInfoList();
    return rows.size() == kPlayers && std::all_of(rows.begin(), rows.end(), [](const BackendPlayerInfoPtr& r) {
               return r->displayHeadIndex > 0 && r->playerHeadSprite;
           });
}

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }
}  // namespace

int main(int argc, char** argv) {
    int runs = 6;
    // At least two runs, since the median leaves out the first and needs one refresh to work on.
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--runs") == 0) runs = std::max(2, std::atoi(argv[i + 1]));
    sf::log::SetQuiet(true);
    sftest::TempDir dir;
    std::filesystem::create_directories(dir.file("content"));
    sftest::ServerProcess server(dir.file("store.db"), {"--content", dir.file("content"), "--login-rate", "100000",
                                                        "--write-rate", "100000"},
                                 dir.file("server.log"));
    // Done before the game's backend is set up, so the seeding requests are finished when the
    // measuring starts.
    Seed(server, dir);

    sf::Prefs::Open(dir.file("data"));
    sf::backend::SetDeviceIdOverride("bench-device");
    // The component types are registered before the window's prefab is instantiated further down.
    sf::RegisterUiComponents();
    sf::l10n::RegisterL10nComponents();
    RegisterOnlineComponents();
    ArchiveData::GetInstance().SetIsNeedDownLoadLeaderboard(1);
    sf::backend::SetGameBackend(std::make_unique<sf::backend::BackendClient>(
        sf::backend::BackendClient::Options{server.url(), std::chrono::milliseconds(10000)}));
    BackendManager& manager = BackendManager::Ensure();
    // Waits for the login and also for the requests that follow it, so that they do not compete
    // with the first timed download.
    if (!StepUntil([&] { return manager.IsLoginedBackend() && sf::backend::GameBackend()->InFlight() == 0; })) {
        std::fprintf(stderr, "no login\n");
        return 1;
    }
    sf::GameObject* canvas = sf::CreateObject("Canvas");
    canvas->AddComponent<sf::Canvas>();
    const auto prefab = sf::Resources::Load<sf::Prefab>("UIInterface/LeaderBoard");
    LeaderBoard* board = sf::Instantiate(*prefab, &canvas->transform())->GetComponent<LeaderBoard>();
    sf::Engine::Get().Step(0.02f);
    // Taken after the window exists and has had one frame, so the growth printed at the end leaves
    // out the cost of building it.
    const long rssBefore = MemoryKb("VmRSS:");

    std::vector<double> rowsMs, avatarsMs;
    for (int run = 0; run < runs; ++run) {
        const auto start = Clock::now();
        if (run == 0) board->OnClickHeadShotBtn();
        else board->OnClickSelfUpdateBtn();
        const bool shown = StepUntil([&] { return board->ShownRows().size() == kPlayers; });
        const auto rowsAt = Clock::now();
        // Both times count from the same click, so the second includes the first: rows at 40 ms
        // and pictures 25 ms later print as 40 and 65.
        const bool complete = StepUntil([&] { return AllAvatarsIn(manager); });
        const auto avatarsAt = Clock::now();
        if (!shown || !complete) {
            std::fprintf(stderr, "run %d: rows %zu, avatars complete %d\n", run, board->ShownRows().size(), complete);
            return 1;
        }
        rowsMs.push_back(Ms(rowsAt - start));
        avatarsMs.push_back(Ms(avatarsAt - start));
        std::printf("run %d (%s): 100 rows shown after %.1f ms, every avatar index and picture after %.1f ms\n", run,
                    run == 0 ? "first, new connections" : "refresh", rowsMs.back(), avatarsMs.back());
    }
    // Prints the top five rows so that a reader can check names, countries and pictures. The
    // picture pointers are set here, because a run that ended without all of them has already
    // returned.
    for (const BackendPlayerInfoPtr& row : manager.GetHeadShotLeadboardInfoList())
        if (row->rank <= 5)
            std::printf("row %d: %s, %s, avatar %d, picture %dx%d\n", row->rank, row->displayName.c_str(),
                        row->countryCode.c_str(), row->displayHeadIndex, row->playerHeadSprite->Width(),
                        row->playerHeadSprite->Height());
    // Works on a copy, as it removes the first run and sorts. Six runs leave five refreshes and
    // the element at index 2 is the middle one; with an even number left it takes the upper of the
    // two middle values.
    auto median = [](std::vector<double> v) {
        v.erase(v.begin());  // the refreshes only
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    std::printf("median of %d refreshes: rows %.1f ms, avatars %.1f ms\n", runs - 1, median(rowsMs), median(avatarsMs));
    std::printf("memory: RSS %ld kB before the window's first download, %ld kB after the last, peak %ld kB\n",
                rssBefore, MemoryKb("VmRSS:"), MemoryKb("VmHWM:"));

    // Closed in the reverse of the order they were set up: the backend first, then the engine, and
    // the settings last.
    sf::backend::CloseGameBackend();
    sf::Engine::Reset();
    sf::Prefs::Close();
    return 0;
}
