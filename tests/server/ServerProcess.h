#pragma once
// A sevenfront-server started by a test on a free loopback port and stopped by its pid, and a
// small JSON client for it.
#include <sys/types.h>

#include <nlohmann/json.hpp>
#include <memory>
#include <string>
#include <vector>

namespace httplib {
class Client;
}

namespace sftest {

class ServerProcess {
public:
    // `args` follow "--port 0"; the store is `db`. Fails the test when no port is announced.
    // With `stderrPath` the server's log goes to that file instead of the test's own stderr.
    ServerProcess(const std::string& db, std::vector<std::string> args = {}, const std::string& stderrPath = "");
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    int port() const { return port_; }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }
    pid_t pid() const { return pid_; }
    // Sends `signal` and waits for the process; the exit code, or -signal when killed by it.
    int Stop(int signal);

private:
    pid_t pid_ = -1;
    int port_ = 0;
};

struct Reply {
    int status = 0;  // 0: no answer
    nlohmann::json body;
};

class ApiClient {
public:
    explicit ApiClient(int port);
    ~ApiClient();
    Reply Post(const std::string& path, const std::string& body, const std::string& ticket = "");
    Reply Post(const std::string& path, const nlohmann::json& body, const std::string& ticket = "") {
        return Post(path, body.dump(), ticket);
    }
    Reply Get(const std::string& path);
    // Logs in with `customId` (creating the account); the ticket, and the player id in `player`.
    std::string Login(const std::string& customId, std::string* player = nullptr);

private:
    std::unique_ptr<httplib::Client> http_;
};

// The path of a built executable.
std::string BuiltExecutable(const std::string& name);

}  // namespace sftest
