// The storage suite: every store answers the same calls the same way. It runs on SQLite and, when
// a private PostgreSQL instance can be started, on PostgreSQL.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "StoreTest.h"

namespace sftest {
namespace {
using sfserver::StatisticRule;

TEST_P(StoreTest, PlayersAreCreatedOnceAndFoundByTheirId) {
    auto store = Open();
    const auto created = store->FindOrCreatePlayer("device", true, 100);
    ASSERT_TRUE(created && created->created);
    // Creation is allowed again, yet the existing player must be returned with `created` false.
    const auto found = store->FindOrCreatePlayer("device", true, 200);
    EXPECT_EQ(found->id, created->id);
    EXPECT_FALSE(found->created);
    // With creation off, an unknown id gives an empty result instead of a new player.
    EXPECT_FALSE(store->FindOrCreatePlayer("nobody", false, 0));
    EXPECT_NE(store->FindOrCreatePlayer("other", true, 0)->id, created->id);
}

TEST_P(StoreTest, ALoginReplacesThePlayersEarlierTicket) {
    auto store = Open();
    const auto p = store->FindOrCreatePlayer("device", true, 0)->id;
    store->SaveTicket("hash-1", p, 500);
    store->SaveTicket("hash-2", p, 600);
    // A player has one ticket at a time, so saving the second removes the first even though it had
    // not expired.
    EXPECT_FALSE(store->FindTicket("hash-1"));
    ASSERT_TRUE(store->FindTicket("hash-2"));
    EXPECT_EQ(store->FindTicket("hash-2")->expiresAt, 600);
    // The limit is inclusive: a ticket that expires at 600 is already removed when the time is
    // 600.
    store->DeleteExpiredTickets(600);
    EXPECT_FALSE(store->FindTicket("hash-2"));
}

TEST_P(StoreTest, ValuesAreDataNotSql) {
    auto store = Open();
    // The quote, bracket, semicolon and comment mark would end a text literal if the value were
    // pasted into a statement; the double quote and the backslash try other ways of quoting.
    const std::string hostile = "x'); DROP TABLE players; --\"\\";
    const auto p = store->FindOrCreatePlayer(hostile, true, 0)->id;
    store->SetDisplayName(p, hostile);
    store->SetTitleData(hostile, hostile);
    ASSERT_TRUE(store->SetPublisherData(p, hostile, hostile, 32));
    EXPECT_EQ(store->GetProfile(p)->displayName, hostile);
    // A key that was never stored is left out of the answer, not returned with an empty value.
    EXPECT_EQ(store->TitleData({hostile, "absent"}), (std::map<std::string, std::string>{{hostile, hostile}}));
    EXPECT_EQ(store->PublisherData(p).at(hostile), hostile);
    // Creation is off, so this finds the player only if the id was stored exactly as given.
    EXPECT_EQ(store->FindOrCreatePlayer(hostile, false, 0)->id, p);
}

TEST_P(StoreTest, PublisherDataKeepsAtMostItsKeyCountButAnExistingKeyCanChange) {
    auto store = Open();
    const auto p = store->FindOrCreatePlayer("device", true, 0)->id;
    EXPECT_TRUE(store->SetPublisherData(p, "a", "1", 2));
    EXPECT_TRUE(store->SetPublisherData(p, "b", "2", 2));
    // With a limit of 2, "a" and "b" fill the space and "c" is refused. Changing "a" afterwards
    // adds no key, so it must still work at the limit.
    EXPECT_FALSE(store->SetPublisherData(p, "c", "3", 2));
    EXPECT_TRUE(store->SetPublisherData(p, "a", "changed", 2));
    EXPECT_EQ(store->PublisherData(p), (std::map<std::string, std::string>{{"a", "changed"}, {"b", "2"}}));
}

TEST_P(StoreTest, StatisticsFollowTheirRule) {
    auto store = Open();
    const auto p = store->FindOrCreatePlayer("device", true, 0)->id;
    EXPECT_EQ(store->SetStatistic(p, "Best", 10, StatisticRule::KeepMax), 10);
    // The answer is the value now stored, not the one sent: 4 after 10 gives 10 under KeepMax but
    // 4 under KeepLast.
    EXPECT_EQ(store->SetStatistic(p, "Best", 4, StatisticRule::KeepMax), 10);
    EXPECT_EQ(store->SetStatistic(p, "Last", 10, StatisticRule::KeepLast), 10);
    EXPECT_EQ(store->SetStatistic(p, "Last", 4, StatisticRule::KeepLast), 4);
    EXPECT_EQ(store->GetStatistic(p, "Best"), 10);
    // A statistic that was never written is empty, which is different from a stored 0.
    EXPECT_FALSE(store->GetStatistic(p, "None"));
    std::map<std::string, std::int64_t> seen;
    store->ForEachStatistic([&](const std::string& name, sfserver::PlayerId who, std::int64_t value) {
        EXPECT_EQ(who, p);
        seen[name] = value;
    });
    // Comparing whole maps also shows that the visit brings no further names and that the rejected
    // 4 was not kept for "Best".
    EXPECT_EQ(seen, (std::map<std::string, std::int64_t>{{"Best", 10}, {"Last", 4}}));
}

TEST_P(StoreTest, WritesFromManyThreadsAllLandAndEachGetsItsOwnAnswer) {
    auto store = Open();
    constexpr int kThreads = 8, kWrites = 50;
    std::vector<sfserver::PlayerId> players;
    // The players are made before the threads start, so the threads compete only in writing
    // statistics.
    for (int t = 0; t < kThreads; ++t) players.push_back(store->FindOrCreatePlayer("p" + std::to_string(t), true, 0)->id);
    std::atomic<int> wrongAnswers{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < kWrites; ++i) {
                const std::string name = "S" + std::to_string(i);
                // The value names its writer: thread 3 at write 42 sends 3042. An answer that
                // belonged to another thread's write would therefore be a different number and be
                // counted.
                if (store->SetStatistic(players[t], name, t * 1000 + i, StatisticRule::KeepLast) != t * 1000 + i)
                    ++wrongAnswers;
            }
        });
    for (auto& th : threads) th.join();
    EXPECT_EQ(wrongAnswers, 0);
    // Every player has its own row for each name, so 8 threads with 50 names leave 400 rows; a
    // lost write would make it fewer.
    EXPECT_EQ(store->Counts().statistics, kThreads * kWrites);
    EXPECT_EQ(store->GetStatistic(players[3], "S42"), 3042);
}

TEST_P(StoreTest, ABanEndsTheSessionAndIsSeenAtLogin) {
    auto store = Open();
    const auto p = store->FindOrCreatePlayer("device", true, 0)->id;
    store->SaveTicket("hash", p, 1000);
    EXPECT_TRUE(store->Ban(p));
    // No player has this id, so the ban reports false. The count at the end shows that it created
    // none either.
    EXPECT_FALSE(store->Ban(p + 1000));
    EXPECT_FALSE(store->FindTicket("hash"));
    // A banned player is still found, with a flag, so that a login can be refused as banned rather
    // than as unknown.
    EXPECT_TRUE(store->FindOrCreatePlayer("device", true, 0)->banned);
    EXPECT_EQ(store->Counts().players, 1);
}

TEST_P(StoreTest, ReopeningKeepsEverythingAndTheSchemaVersion) {
    // Both values outlive the block below. The block's end destroys the first store, so what is
    // read afterwards must come from the saved data.
    sfserver::PlayerId p;
    int version;
    {
        auto store = Open();
        p = store->FindOrCreatePlayer("device", true, 0)->id;
        store->SetStatistic(p, "Kills", 3, StatisticRule::KeepLast);
        store->AddEvent(p, "Started", 1);
        version = store->SchemaVersion();
        EXPECT_GE(version, 1);
    }
    auto store = Open();
    // Opening an existing store must leave its schema version as it was.
    EXPECT_EQ(store->SchemaVersion(), version);
    EXPECT_EQ(store->GetStatistic(p, "Kills"), 3);
    EXPECT_EQ(store->Counts().events, 1);
    const auto players = store->Players(0, 10);
    ASSERT_EQ(players.size(), 1u);
    EXPECT_EQ(players[0].customId, "device");
}

}  // namespace
}  // namespace sftest
