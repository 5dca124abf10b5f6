/*
 * Runs throwaway PostgreSQL and Redis servers for the tests and stops them when their objects are
 * destroyed. The PostgreSQL object builds a cluster in a temporary folder, is reached through a
 * Unix socket there and hands out a new database per request; Redis listens on loopback. If a
 * program is absent or does not come up, the constructor leaves the reason in why_ instead of
 * throwing.
 */
#include "PrivateServices.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <libpq-fe.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <vector>

namespace sftest {
namespace fs = std::filesystem;
namespace {
const std::string kPgBin = "/usr/lib/postgresql/15/bin/";
constexpr const char* kPgUser = "sftest";

// Runs a program (as the postgres user when we are root, since PostgreSQL refuses root) and
// waits for it; true on exit code 0.
bool RunAsPostgres(std::vector<std::string> argv) {
    if (getuid() == 0) argv.insert(argv.begin(), {"/usr/sbin/runuser", "-u", "postgres", "--"});
    const pid_t pid = fork();
    if (pid == 0) {
        const int devnull = open("/dev/null", O_WRONLY);
        dup2(devnull, STDOUT_FILENO);
        dup2(devnull, STDERR_FILENO);
        std::vector<char*> raw;
        // execv wants an array of mutable pointers ending in null. These point into argv's own
        // strings, so argv must not change after this.
        for (auto& a : argv) raw.push_back(a.data());
        raw.push_back(nullptr);
        execv(raw[0], raw.data());
        // Reached only if execv failed. _exit skips the exit handlers and stream flushing
        // inherited from the test process, which must not run twice.
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::string PercentEncoded(const std::string& path) {
    std::string out;
    // A host in a connection URL cannot contain a bare slash: "/tmp/x" becomes "%2Ftmp%2Fx", which
    // libpq decodes and takes as a socket directory.
    for (char c : path) out += c == '/' ? std::string("%2F") : std::string(1, c);
    return out;
}
}  // namespace

int FreeLoopbackPort() {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The port is still zero here, so the kernel picks a free one and getsockname reads it back.
    // The socket is closed before returning so that the caller's server can bind the port.
    bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    close(fd);
    return ntohs(a.sin_port);
}

PostgresInstance::PostgresInstance() {
    if (!fs::exists(kPgBin + "initdb")) {
        why_ = "PostgreSQL is not installed (no " + kPgBin + "initdb): the PostgreSQL cases are skipped";
        return;
    }
    char pattern[] = "/tmp/sf-pg-XXXXXX";
    // mkdtemp writes the chosen name over the X characters, so the pattern has to be a writable
    // array.
    folder_ = mkdtemp(pattern);
    socketDir_ = folder_;
    // The folder was created by root and is private to its owner, but initdb will run as the
    // postgres user and must write there.
    if (getuid() == 0 && std::system(("chown postgres " + folder_).c_str()) != 0) {
        why_ = "cannot hand " + folder_ + " to the postgres user";
        return;
    }
    port_ = FreeLoopbackPort();
    const std::string data = folder_ + "/data";
    if (!RunAsPostgres({kPgBin + "initdb", "-D", data, "-A", "trust", "-U", kPgUser}) ||
        !RunAsPostgres({kPgBin + "pg_ctl", "-D", data, "-o",
                        "-p " + std::to_string(port_) + " -k " + socketDir_ + " -c listen_addresses='' -c fsync=off",
                        "-w", "start"})) {
        why_ = "the private PostgreSQL instance did not start";
        return;
    }
    // Set only after a successful start; the destructor takes a non-empty URL to mean that there
    // is a server to stop.
    url_ = std::string("postgresql://") + kPgUser + "@/postgres?host=" + PercentEncoded(socketDir_) +
           "&port=" + std::to_string(port_);
}

PostgresInstance::~PostgresInstance() {
    // Stops the server before its files are removed. Fast mode disconnects open clients instead of
    // waiting for them to leave.
    if (!url_.empty()) RunAsPostgres({kPgBin + "pg_ctl", "-D", folder_ + "/data", "-m", "fast", "-w", "stop"});
    if (!folder_.empty()) {
        std::error_code ec;
        // The error_code overload reports failure without throwing, which matters in a destructor.
        fs::remove_all(folder_, ec);
    }
}

std::string PostgresInstance::FreshDatabase() {
    // The counter keeps names apart within one process and the process id keeps them apart between
    // processes.
    const std::string name = "store" + std::to_string(next_++) + "_" + std::to_string(getpid());
    PGconn* admin = PQconnectdb(url_.c_str());
    PQclear(PQexec(admin, ("CREATE DATABASE " + name).c_str()));
    PQfinish(admin);
    return std::string("postgresql://") + kPgUser + "@/" + name + "?host=" + PercentEncoded(socketDir_) +
           "&port=" + std::to_string(port_);
}

PostgresInstance& SharedPostgres() {
    static PostgresInstance instance;  // stopped when the test process ends
    return instance;
}

RedisInstance::RedisInstance(int port) {
    const std::string program = "/usr/bin/redis-server";
    if (!fs::exists(program)) {
        why_ = "Redis is not installed (no " + program + "): the Redis cases are skipped";
        return;
    }
    port_ = port ? port : FreeLoopbackPort();
    pid_ = fork();
    if (pid_ == 0) {
        const int devnull = open("/dev/null", O_WRONLY);
        dup2(devnull, STDOUT_FILENO);
        execl(program.c_str(), program.c_str(), "--port", std::to_string(port_).c_str(), "--bind", "127.0.0.1",
              "--save", "", "--appendonly", "no", static_cast<char*>(nullptr));
        _exit(127);
    }
    // Ready once it accepts a connection.
    for (int i = 0; i < 200; ++i) {
        // A new socket for each attempt, since one whose connect failed cannot be reused portably.
        // 200 attempts 10 ms apart allow about two seconds.
        const int fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(static_cast<uint16_t>(port_));
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        const bool up = connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
        close(fd);
        if (up) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    why_ = "the private Redis instance did not start";
}

RedisInstance::~RedisInstance() {
    // Also covers a failed fork, which returns -1: kill with -1 would signal every process this
    // user may signal.
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    // Reaps the child, so no zombie remains and the server has really ended on return.
    waitpid(pid_, nullptr, 0);
}

}  // namespace sftest
