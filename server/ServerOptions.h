#pragma once
// What one server instance is told: from its command line, secrets only from the environment
// or from files the command line names (never from the command line itself, which other users
// of the machine can read).
#include <string>
#include <vector>

namespace sfserver {

struct ServerOptions {
    std::string bind = "127.0.0.1";
    int port = 0;
    std::string db = "sevenfront-server.db";
    std::string redis;       // empty: boards kept in memory
    std::string contentDir;  // empty: "<db>.content"
    std::string publicUrl;   // empty: this instance's own address
    std::string tlsCert, tlsKey;  // file paths
    int ticketHours = 24;
    double loginRate = 10, writeRate = 20;  // per address and per player, a second (bursts of twice that)
    int threads = 64;
    // How long a connection may sit idle between requests, and wait for the rest of one. Only
    // the fuzzing of the request stream shortens them (not on the command line).
    int keepAliveSeconds = 5;
    int readTimeoutMs = 5000;
    std::string logLevel = "info";

    std::string ContentFolder() const { return contentDir.empty() ? db + ".content" : contentDir; }
    bool Tls() const { return !tlsCert.empty(); }
};

struct ParsedCommand {
    ServerOptions options;
    std::vector<std::string> admin;  // "admin" and its words, when an operator command was given
    std::vector<std::string> errors;
    bool help = false;
};

ParsedCommand ParseCommandLine(int argc, char** argv);
const char* ServerUsage();

}  // namespace sfserver
