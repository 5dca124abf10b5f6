// sevenfront-server: the game backend. Prints "listening on ADDR:PORT" once it takes requests,
// and stops cleanly on SIGTERM or SIGINT: no new requests, the ones being answered finish, the
// store closes.
#include <signal.h>

#include <cstdio>
#include <exception>

#include "Admin.h"
#include "Server.h"
#include "ServerLog.h"

namespace {
sfserver::slog::Level LevelNamed(const std::string& name) {
    if (name == "warn") return sfserver::slog::Level::Warn;
    if (name == "error") return sfserver::slog::Level::Error;
    return sfserver::slog::Level::Info;
}

// Blocked in every thread, so only the main thread's sigwait receives them.
sigset_t StopSignals() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGINT);
    return set;
}
}  // namespace

int main(int argc, char** argv) {
    const sfserver::ParsedCommand command = sfserver::ParseCommandLine(argc, argv);
    if (command.help) {
        std::fputs(sfserver::ServerUsage(), stdout);
        return 0;
    }
    if (!command.errors.empty()) {
        for (const auto& e : command.errors) std::fprintf(stderr, "sevenfront-server: %s\n", e.c_str());
        std::fputs(sfserver::ServerUsage(), stderr);
        return 2;
    }
    sfserver::slog::SetLevel(LevelNamed(command.options.logLevel));
    if (!command.admin.empty()) return sfserver::RunAdmin(command.options, command.admin);

    signal(SIGPIPE, SIG_IGN);
    const sigset_t stopSignals = StopSignals();
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    try {
        sfserver::Server server(command.options);
        server.Start();
        std::printf("listening on %s\n", server.Address().c_str());
        std::fflush(stdout);
        int received = 0;
        sigwait(&stopSignals, &received);
        sfserver::slog::Info("stopping", {{"signal", std::to_string(received)}});
        server.Stop();
    } catch (const std::exception& e) {
        sfserver::slog::Error("fatal", {{"what", e.what()}});
        return 1;
    }
    return 0;
}
