/*
 * Runs the server as a child process and speaks JSON to it over HTTP. The constructor forks, the
 * child replaces itself with the built executable, and the parent blocks on a pipe until the first
 * output line tells it the port, from which clients are then made. Stopping signals the child and
 * collects its exit status, and the destructor does this when the test has not. Client calls turn
 * each HTTP result into a status and a JSON body, so a lost connection shows as status 0 rather
 * than as an exception.
 */
#include "ServerProcess.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace sftest {
namespace {
constexpr int kStartTimeoutMs = 120000;  // a store of millions rebuilds its boards first
const std::string kListening = "listening on ";

// Reads one line from `fd` within the timeout; empty when none came.
std::string ReadLine(int fd, int timeoutMs) {
    std::string line;
    pollfd p{fd, POLLIN, 0};
    // The timeout covers the wait for each byte, not for the whole line. End of file or a timeout
    // in mid-line returns what has arrived so far.
    while (poll(&p, 1, timeoutMs) > 0) {
        char c;
        if (read(fd, &c, 1) != 1 || c == '\n') break;
        line += c;
    }
    return line;
}
}  // namespace

std::string BuiltExecutable(const std::string& name) { return std::string(SF_TEST_BINARY_DIR) + "/" + name; }

ServerProcess::ServerProcess(const std::string& db, std::vector<std::string> args, const std::string& stderrPath) {
    std::vector<std::string> argv = {BuiltExecutable("sevenfront-server"), "--port", "0", "--db", db,
                                     "--log-level", "warn"};
    argv.insert(argv.end(), args.begin(), args.end());
    int out[2];
    if (pipe(out) != 0) ADD_FAILURE() << "no pipe";
    pid_ = fork();
    if (pid_ == 0) {
        dup2(out[1], STDOUT_FILENO);
        if (!stderrPath.empty()) {
            const int err = open(stderrPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            if (err >= 0) dup2(err, STDERR_FILENO);
        }
        close(out[0]);
        close(out[1]);
        std::vector<char*> raw;
        // The pointers refer to the strings in `argv`, which must stay unchanged until execv; the
        // null added after them ends the list.
        for (auto& a : argv) raw.push_back(a.data());
        raw.push_back(nullptr);
        execv(raw[0], raw.data());
        // Reached only when execv failed. _exit leaves without running the exit handlers copied
        // from the test process.
        _exit(127);
    }
    // While the parent held this end open, a child that died early would cause no end of file, and
    // the read would last the full timeout.
    close(out[1]);
    const std::string line = ReadLine(out[0], kStartTimeoutMs);
    close(out[0]);
    if (line.rfind(kListening, 0) != 0) {
        ADD_FAILURE() << "the server did not announce its port: \"" << line << "\"";
        // The port stays 0 but the pid is kept, so the destructor still ends the child.
        return;
    }
    // The port is what follows the last colon: a line ending in ":4321" gives 4321.
    port_ = std::stoi(line.substr(line.rfind(':') + 1));
}

ServerProcess::~ServerProcess() {
    if (pid_ > 0) Stop(SIGTERM);
}

int ServerProcess::Stop(int signal) {
    if (pid_ <= 0) return 0;
    kill(pid_, signal);
    int status = 0;
    waitpid(pid_, &status, 0);
    // A later Stop then returns 0 at once and cannot signal an unrelated process that was given
    // the same pid.
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

ApiClient::ApiClient(int port) : http_(std::make_unique<httplib::Client>("127.0.0.1", port)) {
    http_->set_keep_alive(true);
    http_->set_tcp_nodelay(true);
}

ApiClient::~ApiClient() = default;

namespace {
Reply ToReply(const httplib::Result& r) {
    Reply reply;
    if (!r) return reply;
    reply.status = r->status;
    // With exceptions turned off, text that is not JSON gives a discarded value, which Get looks
    // for.
    reply.body = nlohmann::json::parse(r->body, nullptr, false);
    return reply;
}
}  // namespace

Reply ApiClient::Post(const std::string& path, const std::string& body, const std::string& ticket) {
    httplib::Headers headers;
    if (!ticket.empty()) headers.emplace("Authorization", "Bearer " + ticket);
    return ToReply(http_->Post(path.c_str(), headers, body, "application/json"));
}

Reply ApiClient::Get(const std::string& path) {
    auto r = http_->Get(path.c_str());
    Reply reply = ToReply(r);
    if (r && reply.body.is_discarded()) reply.body = r->body;  // a file, not JSON
    return reply;
}

std::string ApiClient::Login(const std::string& customId, std::string* player) {
    const Reply r = Post("/v1/login", nlohmann::json{{"customId", customId}, {"createAccount", true}});
    EXPECT_EQ(r.status, 200) << r.body.dump();
    // The expectation above does not end the function, so this keeps the fields of a refusal from
    // being read as a login.
    if (r.status != 200) return {};
    if (player) *player = r.body["playerId"];
    return r.body["sessionTicket"];
}

}  // namespace sftest
