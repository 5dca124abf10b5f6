// Two server instances on one PostgreSQL and one Redis answer as one backend.
#include <gtest/gtest.h>

#include <memory>

#include "PrivateServices.h"
#include "ServerProcess.h"

namespace {
using nlohmann::json;
// Uploads to this board keep the highest value, which the first test relies on when it sends a
// lower one.
constexpr const char* kBoard = "GlobalHeadShotLeaderboard_MaxNum";

TEST(SharedBoards, WritesThroughOneInstanceRankTheSameOnTheOther) {
    sftest::PostgresInstance& postgres = sftest::SharedPostgres();
    if (!postgres.Available()) GTEST_SKIP() << postgres.why();
    // Declared before the servers, so that it outlives them when the test ends.
    sftest::RedisInstance redis;
    if (!redis.Available()) GTEST_SKIP() << redis.why();

    const std::string db = postgres.FreshDatabase();
    // All logins and writes come from one address in quick succession; the raised rates keep the
    // limiter from refusing them.
    const std::vector<std::string> args = {"--redis", redis.url(), "--login-rate", "100000", "--write-rate", "100000"};
    sftest::ServerProcess first(db, args), second(db, args);
    sftest::ApiClient a(first.port()), b(second.port());

    constexpr int kPlayers = 30;
    std::vector<std::string> ids(kPlayers), tickets(kPlayers);
    for (int i = 0; i < kPlayers; ++i) {
        // The logins run one after another, so a lower index means an older account. The order
        // among equal values below depends on it.
        tickets[i] = a.Login("shared" + std::to_string(i), &ids[i]);
        const json body = {{"statistics", {{{"statisticName", kBoard}, {"value", (i % 10) * 3}}}}};  // ties of three
        ASSERT_EQ(a.Post("/v1/statistics", body, tickets[i]).status, 200);
    }
    // The ticket from one instance is good on the other, and the max rule holds across them.
    const json lower = {{"statistics", {{{"statisticName", kBoard}, {"value", 1}}}}};
    // Player 9 already has 27. The upload of 1 is accepted but must not lower it, which the first
    // row of the board confirms.
    ASSERT_EQ(b.Post("/v1/statistics", lower, tickets[9]).status, 200);

    // Both requests use the ticket issued by the first instance and name no count, so the default
    // must be large enough for all 30 rows.
    const json topA = a.Post("/v1/leaderboard", json{{"statisticName", kBoard}}, tickets[0]).body["rows"];
    const json topB = b.Post("/v1/leaderboard", json{{"statisticName", kBoard}}, tickets[0]).body["rows"];
    ASSERT_EQ(topA.size(), static_cast<size_t>(kPlayers));
    EXPECT_EQ(topA, topB);
    EXPECT_EQ(topB[0]["value"], 27);
    EXPECT_EQ(topB[0]["playerId"], ids[9]) << "equal values in player id order";
    EXPECT_EQ(topB[1]["playerId"], ids[19]);

    for (int i = 0; i < kPlayers; ++i) {
        const json own = b.Post("/v1/leaderboard/around",
                                json{{"statisticName", kBoard}, {"playerId", ids[i]}, {"maxResultsCount", 1}},
                                tickets[i])
                             .body["rows"];
        ASSERT_EQ(own.size(), 1u);
        // Positions start at 0. Player 14 has the value 12; the five higher values are held by 15
        // players, and player 4 has the same value with an older account, so the result is 5 * 3 +
        // 1 = 16.
        const int expected = (9 - i % 10) * 3 + i / 10;  // three per value, older account first
        EXPECT_EQ(own[0]["position"], expected) << "player " << i;
    }
}

}  // namespace

namespace {
TEST(SharedBoards, AServerCarriesOnWhenRedisComesBack) {
    sftest::PostgresInstance& postgres = sftest::SharedPostgres();
    if (!postgres.Available()) GTEST_SKIP() << postgres.why();
    auto redis = std::make_unique<sftest::RedisInstance>();
    if (!redis->Available()) GTEST_SKIP() << redis->why();
    // The server keeps the address it was started with, so the second Redis has to come up on the
    // port of the first.
    const int redisPort = std::stoi(redis->url().substr(redis->url().rfind(':') + 1));

    sftest::ServerProcess server(postgres.FreshDatabase(), {"--redis", redis->url()});
    sftest::ApiClient client(server.port());
    const std::string ticket = client.Login("survivor");
    const json upload = {{"statistics", {{{"statisticName", kBoard}, {"value", 5}}}}};
    ASSERT_EQ(client.Post("/v1/statistics", upload, ticket).status, 200);

    // The old instance must be gone before its replacement starts, because both use the same port.
    redis.reset();
    // Only this request may fail; the same server process has to serve the ones after the restart.
    EXPECT_EQ(client.Post("/v1/statistics", upload, ticket).status, 500) << "no Redis, no board";
    redis = std::make_unique<sftest::RedisInstance>(redisPort);
    ASSERT_TRUE(redis->Available());
    // No new login and no server restart: the ticket still holds, and the server has to connect to
    // Redis again by itself.
    ASSERT_EQ(client.Post("/v1/statistics", upload, ticket).status, 200);
    const json own = client.Post("/v1/leaderboard/around", json{{"statisticName", kBoard}}, ticket).body["rows"];
    ASSERT_EQ(own.size(), 1u);
    EXPECT_EQ(own[0]["value"], 5);
}
}  // namespace
