/*
 * Starts a server on one database file again and again, lets a thread per writer post rising
 * counter values, and kills the process at a random moment. Once the threads are joined, it runs
 * SQLite's integrity check and opens the store directly to compare each writer's counters with the
 * last value acknowledged to it. Writers outlive the rounds, so a later round also notices the
 * loss of an earlier round's writes.
 */
#include "KillDuringWrites.h"

#include <signal.h>
#include <sqlite3.h>

#include <atomic>
#include <random>
#include <thread>
#include <vector>

#include "ServerProcess.h"
#include "SqliteStore.h"
#include "Validation.h"

namespace sftest {
namespace {
using nlohmann::json;
constexpr const char* kCounter = "StormCounter";

std::string IntegrityOf(const std::string& dbFile) {
    sqlite3* db = nullptr;
    std::string verdict = "cannot open";
    // Read-write access lets SQLite roll back or replay a journal left by the kill. A failed open
    // can still allocate a handle, which is why the close stands outside this branch.
    if (sqlite3_open_v2(dbFile.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* q = nullptr;
        sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &q, nullptr);
        verdict = sqlite3_step(q) == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(q, 0)) : "no answer";
        sqlite3_finalize(q);
    }
    sqlite3_close(db);
    return verdict;
}

struct Writer {
    std::string player, ticket;
    // Rises only after both posts succeeded. An atomic cannot be moved, so the vector of writers
    // is sized once and never grows.
    std::atomic<long> acknowledged{0};  // the last value the server confirmed
    long writes = 0;
};

void Storm(int port, Writer& w, const std::atomic<bool>& stop) {
    ApiClient client(port);
    while (!stop) {
        const long next = w.acknowledged + 1;
        const json stat = {{"statistics", {{{"statisticName", kCounter}, {"value", next}}}}};
        const json data = {{"key", "Counter"}, {"value", std::to_string(next)}};
        // Any other status ends the thread, and this is also how it leaves once the server is
        // dead. If only the first post got through, the statistic is one ahead, say 8 against an
        // acknowledged 7, which the check accepts because it looks only for smaller values.
        if (client.Post("/v1/statistics", stat, w.ticket).status != 200) return;
        if (client.Post("/v1/publisher-data/update", data, w.ticket).status != 200) return;
        w.acknowledged = next;
        ++w.writes;
    }
}
}  // namespace

KillRoundsResult KillDuringWrites(const std::string& dbFile, int rounds, int writers) {
    KillRoundsResult result;
    std::vector<Writer> w(static_cast<size_t>(writers));
    std::mt19937 random(12345);
    for (int round = 0; round < rounds; ++round) {
        // The rate limits are set far up because a refused request would end a writer's loop
        // early.
        ServerProcess server(dbFile, {"--login-rate", "100000", "--write-rate", "100000"});
        ApiClient login(server.port());
        for (int i = 0; i < writers; ++i) w[i].ticket = login.Login("storm" + std::to_string(i), &w[i].player);

        std::atomic<bool> stop{false};
        std::vector<std::thread> threads;
        for (auto& writer : w) threads.emplace_back([&, port = server.port()] { Storm(port, writer, stop); });
        std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution<int>(150, 450)(random)));
        // The kill comes before the stop flag so that writers are still posting when it hits; the
        // other order would let them finish their requests first.
        server.Stop(SIGKILL);
        stop = true;
        for (auto& t : threads) t.join();
        ++result.rounds;

        const std::string integrity = IntegrityOf(dbFile);
        if (integrity == "ok") ++result.soundOpens;
        else if (result.firstProblem.empty()) result.firstProblem = "round " + std::to_string(round) + ": " + integrity;
        // Lives only until the end of the round, so it is closed before the next server opens the
        // file.
        sfserver::SqliteStore store(dbFile);
        for (auto& writer : w) {
            const auto id = *sfserver::validation::ParsePlayerName(writer.player);
            const long stored = store.GetStatistic(id, kCounter).value_or(0);
            const auto data = store.PublisherData(id);
            const long storedData = data.count("Counter") ? std::stol(data.at("Counter")) : 0;
            if (stored < writer.acknowledged || storedData < writer.acknowledged) {
                ++result.lostWrites;
                if (result.firstProblem.empty())
                    result.firstProblem = "round " + std::to_string(round) + ": acknowledged " +
                                          std::to_string(writer.acknowledged.load()) + ", stored " +
                                          std::to_string(stored) + "/" + std::to_string(storedData);
            }
        }
    }
    for (auto& writer : w) result.acknowledgedWrites += writer.writes;
    return result;
}

}  // namespace sftest
