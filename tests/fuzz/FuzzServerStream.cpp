// sevenfront-server's own listener, started in this process on a loopback port as the game
// starts its built-in backend, fed raw bytes over a socket: each input is one connection that
// sends the bytes and reads until the server closes. The server must answer every request it
// reads with a status other than a server error, and close, within the timeout (it is told to
// close a connection at once when no further request is waiting, and to give up on a request
// whose rest does not come within a twentieth of a second); and it must stay up and sound: every
// few thousand inputs, and once more when the run ends, a normal login must still work and the
// store file must pass `pragma integrity_check`. Anything else is a finding (abort).
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sqlite3.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "Server.h"
#include "ServerLog.h"

namespace {
constexpr int kAnswerTimeoutSeconds = 8;
constexpr unsigned kCheckEvery = 4096;
constexpr const char* kLoginBody = R"({"customId":"stream-check","createAccount":true})";

struct Running {
    std::string db;
    std::unique_ptr<sfserver::Server> server;
};

// The whole exchange of one connection: what the server wrote until it closed.
std::string Exchange(int port, const std::uint8_t* data, std::size_t size) {
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    if (s < 0) std::abort();
    timeval timeout{kAnswerTimeoutSeconds, 0};
    setsockopt(s, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(static_cast<std::uint16_t>(port));
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(s, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) {
        std::fprintf(stderr, "the server no longer takes connections\n");
        std::abort();
    }
    // The server may answer and close before it has read everything (a refused header): a
    // write that fails then is not a finding. No half-close: the listener takes a peer that
    // has shut its side as gone and answers nothing.
    for (std::size_t sent = 0; sent < size;) {
        const ssize_t n = send(s, data + sent, size - sent, MSG_NOSIGNAL);
        if (n <= 0) break;
        sent += static_cast<std::size_t>(n);
    }
    std::string answer;
    char buffer[4096];
    for (;;) {
        const ssize_t n = recv(s, buffer, sizeof buffer, 0);
        if (n == 0) break;
        if (n < 0) {
            if (errno == ECONNRESET) break;
            std::fprintf(stderr, "no answer and no close within %d s\n", kAnswerTimeoutSeconds);
            std::abort();
        }
        answer.append(buffer, static_cast<std::size_t>(n));
    }
    close(s);
    return answer;
}

// Every status line the server wrote (answers start at the beginning or after a CRLF; the
// bodies are JSON texts without one) is an HTTP answer, and none is a server error.
void CheckAnswers(const std::string& answer) {
    if (answer.empty()) return;
    if (answer.rfind("HTTP/1.1 ", 0) != 0) std::abort();
    for (std::size_t at = 0; at != std::string::npos; at = answer.find("\r\nHTTP/1.1 ", at + 1)) {
        const std::size_t code = answer.find("HTTP/1.1 ", at) + 9;
        if (code < answer.size() && answer[code] == '5') {
            std::fprintf(stderr, "server error: %s\n", answer.substr(code, 40).c_str());
            std::abort();
        }
    }
}

void CheckSound(const Running& r) {
    const std::string body = kLoginBody;
    const std::string request = "POST /v1/login HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n"
                                "Content-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
    const std::string login = Exchange(r.server->Port(), reinterpret_cast<const std::uint8_t*>(request.data()), request.size());
    if (login.rfind("HTTP/1.1 200", 0) != 0 || login.find("sessionTicket") == std::string::npos) {
        std::fprintf(stderr, "a normal login no longer works: %s\n", login.substr(0, 200).c_str());
        std::abort();
    }
    sqlite3* db = nullptr;
    std::string verdict;
    if (sqlite3_open_v2(r.db.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_busy_timeout(db, 5000);
        sqlite3_stmt* row = nullptr;
        sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &row, nullptr);
        while (sqlite3_step(row) == SQLITE_ROW) verdict += reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
        sqlite3_finalize(row);
    }
    sqlite3_close(db);
    if (verdict != "ok") {
        std::fprintf(stderr, "the store fails its integrity check: %s\n", verdict.c_str());
        std::abort();
    }
}

Running& TheServer() {
    static Running* running = [] {
        std::signal(SIGPIPE, SIG_IGN);
        char pattern[] = "/tmp/sf-fuzz-server-XXXXXX";
        const std::string folder = mkdtemp(pattern);
        auto* r = new Running;  // kept for the whole run
        r->db = folder + "/sevenfront-server.db";
        sfserver::ServerOptions options;
        options.db = r->db;
        options.contentDir = folder + "/content";
        options.threads = 8;
        options.keepAliveSeconds = 0;
        options.readTimeoutMs = 50;
        options.loginRate = options.writeRate = 1e9;  // the stream reaches the handlers, not the limiter
        sfserver::slog::SetLevel(sfserver::slog::Level::Error);
        r->server = std::make_unique<sfserver::Server>(options);
        r->server->Start();
        CheckSound(*r);
        // The run's last word: still up, still sound.
        std::atexit([] {
            CheckSound(*running);
            running->server->Stop();
            std::fprintf(stderr, "server stream: the server stayed up and its store is sound\n");
        });
        return r;
    }();
    return *running;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static unsigned inputs = 0;
    Running& r = TheServer();
    CheckAnswers(Exchange(r.server->Port(), data, size));
    if (++inputs % kCheckEvery == 0) CheckSound(r);
    return 0;
}
