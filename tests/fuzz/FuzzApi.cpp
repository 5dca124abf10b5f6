// libFuzzer over the backend's request handlers: the first byte picks the operation and whether
// a valid ticket goes with it, the rest is the body. Any crash, sanitizer report or answer
// outside the expected statuses is a finding.
//   cmake -B build-fuzz -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DSF_FUZZ=ON
//   cmake --build build-fuzz --target fuzz_api && build-fuzz/fuzz_api -max_total_time=60
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "Api.h"
#include "LocalLeaderboards.h"
#include "ServerLog.h"
#include "SqliteStore.h"

namespace {
using namespace sfserver;

const char* const kRoutes[][2] = {
    {"POST", "/v1/login"},         {"POST", "/v1/title-data"},      {"POST", "/v1/profile"},
    {"POST", "/v1/publisher-data"}, {"POST", "/v1/publisher-data/update"}, {"POST", "/v1/display-name"},
    {"POST", "/v1/events"},        {"POST", "/v1/content-url"},     {"GET", "/v1/content/"},
    {"POST", "/v1/statistics"},    {"POST", "/v1/leaderboard"},     {"POST", "/v1/leaderboard/around"},
    {"GET", "/v1/health"},         {"GET", "/v1/ready"},
};
constexpr size_t kRouteCount = sizeof kRoutes / sizeof kRoutes[0];

struct World {
    std::string folder;
    std::unique_ptr<SqliteStore> store;
    LocalLeaderboards boards;
    std::unique_ptr<Api> api;
    std::string ticket;

    World() {
        char pattern[] = "/tmp/sf-fuzz-XXXXXX";
        folder = mkdtemp(pattern);
        std::filesystem::create_directories(folder + "/content/icons");
        store = std::make_unique<SqliteStore>(folder + "/store.db");
        api = std::make_unique<Api>(*store, boards, ApiSettings{folder + "/content", "http://127.0.0.1:1", 24, 1e9, 1e9, nullptr});
        api->SetReady(true);
        slog::SetLevel(slog::Level::Error);
        const ApiResponse login = api->Handle({"POST", "/v1/login", R"({"customId":"fuzzer","createAccount":true})", "", "127.0.0.1"});
        const auto at = login.body.find("\"sessionTicket\":\"");
        ticket = login.body.substr(at + 17, 32);
    }
};

World& TheWorld() {
    static World* world = new World;  // kept for the whole run
    return *world;
}

bool Expected(int status) {
    switch (status) {
        case 200: case 400: case 401: case 403: case 404: case 405: case 409: case 413: case 429: return true;
        default: return false;
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    World& world = TheWorld();
    const auto& route = kRoutes[data[0] % kRouteCount];
    const bool withTicket = data[0] & 0x80;
    std::string body(reinterpret_cast<const char*>(data + 1), size - 1);
    std::string path = route[1];
    if (path == "/v1/content/") path += body;  // the key is the path's rest
    const ApiRequest request{route[0], path, body, withTicket ? "Bearer " + world.ticket : "", "127.0.0.1"};
    const ApiResponse response = world.api->Handle(request);
    if (!Expected(response.status)) std::abort();
    return 0;
}
