// Load on one sevenfront-server over loopback, bounded in time:
//   bench_backend_load [--players N] [--clients C] [--seconds S] [--postgres] [--redis]
// Seeds N players with a kill statistic straight into the store, starts the server on it (the
// boards are rebuilt at start), then runs four phases of S/4 seconds with C concurrent
// keep-alive clients each (login, statistics update, top-100, own rank) and a latency pass
// with one client. Prints one line per figure.
#include <httplib.h>
#include <libpq-fe.h>
#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "PrivateServices.h"
#include "ServerProcess.h"
#include "Store.h"
#include "support/EngineFixture.h"

namespace {
using nlohmann::json;
using Clock = std::chrono::steady_clock;
// The seeding SQL below spells this name out again, so change both together; otherwise the
// statistics and board phases would work on a board without the seeded scores.
constexpr const char* kBoard = "GlobalKillLeaderboard_MaxNum";

struct Options {
    long players = 1000000;
    int clients = 1000;
    int seconds = 60;
    bool postgres = false, redis = false;
};

Options Parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Takes the word after the flag and moves i past it, so the loop does not read the value
        // as a flag of its own.
        auto next = [&] { return i + 1 < argc ? std::string(argv[++i]) : std::string("0"); };
        if (a == "--players") o.players = std::stol(next());
        else if (a == "--clients") o.clients = std::stoi(next());
        else if (a == "--seconds") o.seconds = std::stoi(next());
        else if (a == "--postgres") o.postgres = true;
        else if (a == "--redis") o.redis = true;
    }
    return o;
}

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Needs the tables to exist already, which is why main opens the store once before seeding. Both
// inserts run in the one transaction begun here and committed by the last statement, so SQLite
// does not commit row by row.
void SeedSqlite(const std::string& file, long players) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_exec(db, "PRAGMA journal_mode=WAL; BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* q = nullptr;
    // The recursive query counts from 1 up to the bound number inside SQLite: with 3 it inserts
    // seed-1, seed-2 and seed-3.
    sqlite3_prepare_v2(db,
                       "WITH RECURSIVE g(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM g WHERE x < ?) "
                       "INSERT INTO players (custom_id, created_at) SELECT 'seed-' || x, 0 FROM g",
                       -1, &q, nullptr);
    sqlite3_bind_int64(q, 1, players);
    sqlite3_step(q);
    sqlite3_finalize(q);
    // Gives each player a score from 0 to 999999.
    sqlite3_exec(db,
                 "INSERT INTO statistics (name, player_id, value) "
                 "SELECT 'GlobalKillLeaderboard_MaxNum', id, abs(random()) % 1000000 FROM players; COMMIT",
                 nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

void SeedPostgres(const std::string& url, long players) {
    PGconn* c = PQconnectdb(url.c_str());
    const std::string n = std::to_string(players);
    const char* values[] = {n.c_str()};
    // The count travels as text with no declared type, so the cast in the SQL tells PostgreSQL to
    // read it as a bigint. The string n must stay alive until the call returns, because values
    // only points into it.
    PQclear(PQexecParams(c,
                         "INSERT INTO players (custom_id, created_at) SELECT 'seed-' || g, 0 FROM "
                         "generate_series(1, $1::bigint) g",
                         1, nullptr, values, nullptr, nullptr, 0));
    PQclear(PQexec(c,
                   "INSERT INTO statistics (name, player_id, value) "
                   "SELECT 'GlobalKillLeaderboard_MaxNum', id, (random() * 1000000)::bigint FROM players"));
    PQfinish(c);
}

struct PhaseResult {
    long ok = 0, errors = 0;
    // 0 means no error so far and -1 a request that got no answer; other values are the HTTP
    // status.
    int firstErrorStatus = 0;
    std::vector<double> latenciesMs;
};

// Runs `request` from `clients` threads for `seconds`; each thread logs in first.
PhaseResult RunPhase(int port, int clients, double seconds,
                     const std::function<int(httplib::Client&, const std::string& ticket, long i, long n)>& request) {
    std::atomic<bool> go{false}, stop{false};
    // One slot per thread, sized before any thread starts and not resized while they run, so each
    // thread writes its own counters without a lock. The merge reads them only after the joins.
    std::vector<PhaseResult> parts(static_cast<size_t>(clients));
    std::vector<std::thread> threads;
    for (int t = 0; t < clients; ++t)
        threads.emplace_back([&, t] {
            httplib::Client http("127.0.0.1", port);
            http.set_keep_alive(true);
            http.set_tcp_nodelay(true);
            http.set_read_timeout(30, 0);
            const std::string customId = "load-" + std::to_string(t);
            auto login = http.Post("/v1/login", json{{"customId", customId}, {"createAccount", true}}.dump(),
                                   "application/json");
            // A failed login leaves the ticket empty and the thread still takes part; its later
            // requests are counted by the status they get.
            const std::string ticket = login && login->status == 200 ? json::parse(login->body)["sessionTicket"].get<std::string>() : "";
            while (!go) std::this_thread::yield();
            for (long i = 0; !stop; ++i) {
                const auto start = Clock::now();
                const int status = request(http, ticket, i, t);
                // Failed requests are timed too, so the percentiles cover errors as well as
                // successes.
                parts[t].latenciesMs.push_back(Seconds(Clock::now() - start) * 1000);
                (status == 200 ? parts[t].ok : parts[t].errors)++;
                // request returns 0 when there was no response. That is stored as -1, because 0 in
                // this field already means that nothing failed.
                if (status != 200 && parts[t].firstErrorStatus == 0) parts[t].firstErrorStatus = status ? status : -1;
            }
        });
    // Grows with the number of clients: 1000 clients wait 1.5 s. The logins happen in this time,
    // outside the latency samples; a client that is still logging in when go is set simply joins
    // late.
    std::this_thread::sleep_for(std::chrono::milliseconds(500 + clients));  // every client connected
    go = true;
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    stop = true;
    // Each thread finishes the request it is in before it sees stop, so a slow last answer can
    // delay the join by up to the read timeout.
    for (auto& th : threads) th.join();
    PhaseResult all;
    for (auto& p : parts) {
        all.ok += p.ok;
        all.errors += p.errors;
        // The first error in thread order, not in time.
        if (all.firstErrorStatus == 0) all.firstErrorStatus = p.firstErrorStatus;
        all.latenciesMs.insert(all.latenciesMs.end(), p.latenciesMs.begin(), p.latenciesMs.end());
    }
    return all;
}

// Takes the samples by value because nth_element reorders them. The rank is rounded down: 200
// samples at 0.99 give 0.99 * 199 = 197.01, so the element at index 197 in sorted order.
double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    const auto k = static_cast<size_t>(p * static_cast<double>(v.size() - 1));
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(k), v.end());
    return v[k];
}

// Returns the HTTP status, or 0 if no response came back, which is the form RunPhase expects from
// a request.
int Post(httplib::Client& http, const std::string& path, const json& body, const std::string& ticket) {
    const httplib::Headers headers = {{"Authorization", "Bearer " + ticket}};
    auto r = http.Post(path.c_str(), headers, body.dump(), "application/json");
    return r ? r->status : 0;
}

// The rate counts successes only, over the planned phase length: 30000 good answers in a 15 s
// phase print as 2000 req/s, however many errors came with them.
void Report(const char* phase, const PhaseResult& r, double seconds) {
    std::printf("%-12s %10.0f req/s  errors %ld  p50 %.3f ms  p99 %.3f ms", phase,
                static_cast<double>(r.ok) / seconds, r.errors, Percentile(r.latenciesMs, 0.5),
                Percentile(r.latenciesMs, 0.99));
    if (r.errors) std::printf("  (first error: status %d)", r.firstErrorStatus);
    std::printf("\n");
    std::fflush(stdout);
}
}  // namespace

int main(int argc, char** argv) {
    const Options o = Parse(argc, argv);
    // Declared before redis and the server, so it is destroyed after both and the store's folder
    // outlives the process that uses it.
    sftest::TempDir dir;
    std::optional<sftest::RedisInstance> redis;
    std::string db = dir.file("load.db");
    if (o.postgres) {
        // Without a PostgreSQL to use, the benchmark reports a skip and exits with 0, so a script
        // does not take it for a failure.
        if (!sftest::SharedPostgres().Available()) {
            std::printf("skipped: %s\n", sftest::SharedPostgres().why().c_str());
            return 0;
        }
        db = sftest::SharedPostgres().FreshDatabase();
    }
    // Asks for more threads than clients, 1016 for 1000, since each client keeps its connection
    // open for a whole phase. The two rates are set so high that they should not limit the
    // figures.
    std::vector<std::string> args = {"--threads", std::to_string(o.clients + 16), "--login-rate", "1000000000",
                                     "--write-rate", "1000000000"};
    if (o.redis) {
        redis.emplace();
        args.insert(args.end(), {"--redis", redis->url()});
    }
    const auto seedStart = Clock::now();
    // The returned store is dropped at the end of this statement, so it is gone before the seeding
    // opens its own connection.
    sfserver::OpenStore(db);  // the schema
    if (o.postgres) SeedPostgres(db, o.players);
    else SeedSqlite(db, o.players);
    std::printf("store        %s, %ld players seeded in %.1f s\n", o.postgres ? "PostgreSQL" : "SQLite", o.players,
                Seconds(Clock::now() - seedStart));
    const auto startAt = Clock::now();
    // The time to readiness is measured around this constructor; a port of 0 afterwards means
    // there is no server to load.
    sftest::ServerProcess server(db, args);
    if (server.port() == 0) return 1;
    std::printf("boards       %s, ready in %.1f s\n", o.redis ? "Redis" : "in memory", Seconds(Clock::now() - startAt));

    // With the default 60 seconds each loaded phase gets 15.
    const double phase = o.seconds / 4.0;
    const long players = o.players;
    // Each client cycles through 16 account names, so 1000 clients use 16000. The first 16
    // requests of a client ask for new names, and later ones log in to names already used.
    Report("login", RunPhase(server.port(), o.clients, phase, [](httplib::Client& h, const std::string&, long i, long t) {
               const json body = {{"customId", "load-" + std::to_string(t) + "-" + std::to_string(i % 16)},
                                  {"createAccount", true}};
               auto r = h.Post("/v1/login", body.dump(), "application/json");
               return r ? r->status : 0;
           }), phase);
    // The value follows the client's request counter, so two requests in a row from one client do
    // not send the same score.
    Report("statistics", RunPhase(server.port(), o.clients, phase, [](httplib::Client& h, const std::string& ticket, long i, long) {
               return Post(h, "/v1/statistics", {{"statistics", {{{"statisticName", kBoard}, {"value", i % 2000000}}}}}, ticket);
           }), phase);
    auto top = [](httplib::Client& h, const std::string& ticket, long, long) {
        return Post(h, "/v1/leaderboard", {{"statisticName", kBoard}, {"maxResultsCount", 100}}, ticket);
    };
    // Spreads the lookups over the ids 1 to players instead of asking for one player again and
    // again. With a million players, i = 1 and t = 2 give 7919 + 209458 = 217377, so id 217378,
    // sent as 0000000000035122.
    auto rank = [players](httplib::Client& h, const std::string& ticket, long i, long t) {
        // Sixteen hexadecimal digits and the terminating zero.
        char id[17];
        std::snprintf(id, sizeof id, "%016llX", static_cast<unsigned long long>(1 + (i * 7919 + t * 104729) % players));
        return Post(h, "/v1/leaderboard/around", {{"statisticName", kBoard}, {"playerId", id}, {"maxResultsCount", 1}}, ticket);
    };
    Report("top-100", RunPhase(server.port(), o.clients, phase, top), phase);
    Report("rank", RunPhase(server.port(), o.clients, phase, rank), phase);
    // Unloaded latency: one client, one request at a time.
    const double quiet = std::max(2.0, phase / 4);
    // A quarter of a loaded phase but at least 2 s: 60 seconds in total give 3.75 s here, and
    // anything under 32 gives 2.
    Report("top-100 x1", RunPhase(server.port(), 1, quiet, top), quiet);
    Report("rank x1", RunPhase(server.port(), 1, quiet, rank), quiet);
    return 0;
}
