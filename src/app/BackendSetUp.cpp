/*
 * Chooses the backend for the run and shuts it down again. StartBackend takes the given address,
 * or starts a server in this process and uses its URL, then installs one client for either case.
 * Playing offline installs no client. The running server is kept in Embedded(), where StopBackend
 * finds it.
 */
#include "app/BackendSetUp.h"

#include <filesystem>
#include <memory>

#include "Server.h"
#include "ServerLog.h"
#include "app/TitleDataSeed.h"
#include "platform/backend/DeviceIdentity.h"
#include "platform/backend/GameBackend.h"
#include "platform/engine/Log.h"
#include "platform/engine/Os.h"

namespace sfapp {
namespace {
constexpr const char* kOffline = "off";
constexpr int kEmbeddedThreads = 8;

std::unique_ptr<sfserver::Server>& Embedded() {
    static std::unique_ptr<sfserver::Server> server;
    return server;
}

// The game's own server: loopback only, its store in the data folder, quiet unless it fails.
std::string StartEmbeddedServer() {
    const std::filesystem::path folder = std::filesystem::path(sf::os::DataFolder()) / "backend";
    std::filesystem::create_directories(folder);
    sfserver::ServerOptions options;
    options.bind = "127.0.0.1";
    // Port 0 lets the system pick a free port, so the URL is read only after Start.
    options.port = 0;
    options.db = (folder / "sevenfront-server.db").string();
    options.contentDir = (folder / "content").string();
    options.threads = kEmbeddedThreads;
    sfserver::slog::SetLevel(sfserver::slog::Level::Warn);
    SeedTitleData(options.db);
    auto server = std::make_unique<sfserver::Server>(options);
    server->Start();
    const std::string url = server->BaseUrl();
    // Stored only once Start has succeeded: if anything above throws, Embedded() stays empty and
    // StopBackend has no server to stop.
    Embedded() = std::move(server);
    return url;
}
}  // namespace

void StartBackend(const CommandLine& cl) {
    if (!cl.deviceId.empty()) sf::backend::SetDeviceIdOverride(cl.deviceId);
    if (cl.backend == kOffline) {
        sf::log::Info("Playing offline: no backend");
        return;
    }
    std::string url = cl.backend;
    if (url.empty()) {
        try {
            url = StartEmbeddedServer();
        } catch (const std::exception& e) {
            // A failed start, such as a folder that cannot be created, costs the backend but not
            // the game.
            sf::log::Error(std::string("The built-in backend could not start, playing offline: ") + e.what());
            return;
        }
    }
    sf::backend::SetGameBackend(std::make_unique<sf::backend::BackendClient>(sf::backend::BackendClient::Options{url}));
}

void StopBackend() {
    // The client closes first, while the embedded server can still answer its open requests.
    sf::backend::CloseGameBackend();
    if (auto& server = Embedded()) {
        server->Stop();
        server.reset();
    }
}

}  // namespace sfapp
