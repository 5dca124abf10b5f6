// Leaderboards over HTTP: order, exact positions, the max rule and ties.
#include <gtest/gtest.h>

#include "ServerProcess.h"
#include "support/EngineFixture.h"

namespace {
using nlohmann::json;
constexpr const char* kMaxBoard = "GlobalKillLeaderboard_MaxNum";
// Differs from the name above by its suffix, and that alone selects the rule: the suffixed board
// keeps the largest upload, this one the latest.
constexpr const char* kLastBoard = "GlobalKillLeaderboard";

struct Player {
    std::string id, ticket;
};

class LeaderboardApiTest : public ::testing::Test {
protected:
    // Declaration order matters: the server needs the folder and the client needs the server's
    // port. Destruction runs in reverse, so the folder goes last.
    sftest::TempDir dir;
    sftest::ServerProcess server{dir.file("store.db"), {"--login-rate", "100000", "--write-rate", "100000"}};
    sftest::ApiClient client{server.port()};

    Player Join(const std::string& name) {
        Player p;
        p.ticket = client.Login(name, &p.id);
        return p;
    }
    void Upload(const Player& p, const char* board, long long value) {
        const json body = {{"statistics", {{{"statisticName", board}, {"value", value}}}}};
        // A failed ASSERT returns from this helper only; the calling test is marked as failed but
        // carries on.
        ASSERT_EQ(client.Post("/v1/statistics", body, p.ticket).status, 200);
    }
    json Top(const Player& asker, const char* board, int start = 0, int rows = 100) {
        return client.Post("/v1/leaderboard",
                           json{{"statisticName", board}, {"startPosition", start}, {"maxResultsCount", rows}},
                           asker.ticket)
            .body["rows"];
    }
    // Asking for one row around the player yields just that player's own row, or an empty array
    // when the player has no value on the board.
    json Own(const Player& p, const char* board) {
        return client.Post("/v1/leaderboard/around", json{{"statisticName", board}, {"maxResultsCount", 1}}, p.ticket)
            .body["rows"];
    }
};

TEST_F(LeaderboardApiTest, TopRowsAreOrderedAndEveryPositionIsExact) {
    constexpr int kPlayers = 151;
    std::vector<Player> players;
    // Values 0, 7, 14, ... uploaded in a shuffled order: player i ends at position kPlayers-1-i.
    for (int i = 0; i < kPlayers; ++i) players.push_back(Join("p" + std::to_string(i)));
    for (int k = 0; k < kPlayers; ++k) {
        // 37 and 151 share no factor, so k * 37 % 151 hits every index exactly once, in the order
        // 0, 37, 74, 111, 148, 34 and so on. Neither rising nor falling uploads can then produce
        // the right order by luck.
        const int i = (k * 37) % kPlayers;
        Upload(players[i], kMaxBoard, 7LL * i);
    }
    // The last player uploaded 7 * 150 = 1050, the highest value, so this name must appear in the
    // first row.
    client.Post("/v1/display-name", json{{"displayName", "Topper"}}, players.back().ticket);

    const json top = Top(players[0], kMaxBoard);
    ASSERT_EQ(top.size(), 100u);
    for (size_t r = 0; r < top.size(); ++r) {
        EXPECT_EQ(top[r]["position"], r);
        EXPECT_EQ(top[r]["playerId"], players[kPlayers - 1 - r].id);
        // Row 0 holds 7 * 150 = 1050 and row 99 holds 7 * 51 = 357.
        EXPECT_EQ(top[r]["value"], 7 * (kPlayers - 1 - static_cast<int>(r)));
        EXPECT_TRUE(top[r]["profile"]["locations"].is_array());
    }
    EXPECT_EQ(top[0]["displayName"], "Topper");

    // Asks for 100 rows from position 100, but only positions 100 to 150 exist, so 51 come back.
    // The last belongs to player 0, whose value of 0 still counts as an entry.
    const json rest = Top(players[0], kMaxBoard, 100, 100);
    ASSERT_EQ(rest.size(), kPlayers - 100u);
    EXPECT_EQ(rest.back()["playerId"], players[0].id);

    struct Probe {
        int player;
        int position;
    };
    // Covers both ends and the middle: player 75 has 75 players above, so its position is 150 - 75
    // = 75, inside the first page.
    for (const Probe& p : {Probe{kPlayers - 1, 0}, Probe{75, kPlayers - 1 - 75}, Probe{0, kPlayers - 1}}) {
        const json own = Own(players[p.player], kMaxBoard);
        ASSERT_EQ(own.size(), 1u);
        EXPECT_EQ(own[0]["position"], p.position);
        EXPECT_EQ(own[0]["playerId"], players[p.player].id);
    }
}

TEST_F(LeaderboardApiTest, MaxNamesKeepTheBestUploadOthersTheLast) {
    const Player p = Join("climber");
    // The best value comes first and the last is neither best nor worst, so the two rules give
    // different answers: 10 and 8.
    for (long long v : {10, 3, 8}) {
        Upload(p, kMaxBoard, v);
        Upload(p, kLastBoard, v);
    }
    EXPECT_EQ(Own(p, kMaxBoard)[0]["value"], 10);
    EXPECT_EQ(Own(p, kLastBoard)[0]["value"], 8);
    EXPECT_TRUE(Own(p, "GlobalHeadShotLeaderboard2").empty()) << "no value, no row";
}

TEST_F(LeaderboardApiTest, TiesAreOrderedByPlayerIdAndKeepDistinctPositions) {
    std::vector<Player> tied;
    for (int i = 0; i < 5; ++i) tied.push_back(Join("tie" + std::to_string(i)));
    const Player leader = Join("leader");
    // Uploads run from the newest account to the oldest, so ordering ties by upload time would
    // fail the check below.
    for (int i = 4; i >= 0; --i) Upload(tied[i], kMaxBoard, 50);
    Upload(leader, kMaxBoard, 60);

    const json top = Top(leader, kMaxBoard);
    ASSERT_EQ(top.size(), 6u);
    EXPECT_EQ(top[0]["playerId"], leader.id);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(top[i + 1]["playerId"], tied[i].id) << "earlier accounts first";
        EXPECT_EQ(Own(tied[i], kMaxBoard)[0]["position"], i + 1);
    }
}

TEST_F(LeaderboardApiTest, TheNumberOfBoardsIsBounded) {
    const Player p = Join("namer");
    int refused = 0;
    for (int i = 0; i < 70; ++i) {
        const json named = {{"statistics", {{{"statisticName", "Board" + std::to_string(i)}, {"value", 1}}}}};
        // Adds one for each refusal. The store is new, so the first 64 names are accepted and the
        // remaining six get 409.
        refused += client.Post("/v1/statistics", named, p.ticket).status == 409;
    }
    EXPECT_EQ(refused, 70 - 64);
}

TEST_F(LeaderboardApiTest, BoardsAreRebuiltFromTheStoreAtStart) {
    const Player a = Join("a"), b = Join("b");
    Upload(a, kMaxBoard, 5);
    Upload(b, kMaxBoard, 9);
    // The first server has to be gone before another opens the same store.
    EXPECT_EQ(server.Stop(SIGTERM), 0) << "a clean stop";

    sftest::ServerProcess again(dir.file("store.db"));
    sftest::ApiClient second(again.port());
    const std::string ticket = second.Login("a");
    // Sends no start position or row count, so this also relies on the server's defaults to return
    // both rows.
    const json rows = second.Post("/v1/leaderboard", json{{"statisticName", kMaxBoard}}, ticket).body["rows"];
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]["playerId"], b.id);
    EXPECT_EQ(rows[1]["value"], 5);
}

}  // namespace
