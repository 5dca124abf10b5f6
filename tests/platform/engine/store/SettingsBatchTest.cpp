// Writes grouped in a batch land together: a writer killed inside a batch leaves none of them,
// a committed batch survives the kill, and an abandoned batch (an exception) rolls back.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/engine/store/SettingsBatch.h"
#include "platform/engine/store/SettingsStore.h"
#include "support/EngineFixture.h"
#include "support/KilledChild.h"

namespace {

class SettingsBatchTest : public ::testing::Test {
protected:
    sftest::TempDir dir;

    void Seed() {
        sf::SettingsStore store(dir.path());
        store.SetInt("PlayerMoney", 1000);
        store.SetString("WeaponOwned", "1|0");
    }
    // A purchase in a child process, killed by SIGKILL with the batch still open or just committed.
    void PurchaseKilled(bool commit) {
        ASSERT_TRUE(sftest::RunUntilKilled([&] {
            sf::SettingsStore store(dir.path());
            sf::SettingsBatch batch(store);
            store.SetInt("PlayerMoney", 400);
            store.SetString("WeaponOwned", "1|1");
            if (commit) batch.Commit();
        }));
    }
};

TEST_F(SettingsBatchTest, AWriterKilledInsideABatchLeavesNoneOfItsWritesAndACommittedOneAll) {
    const struct { bool commit; int money; const char* owned; } cases[] = {{false, 1000, "1|0"}, {true, 400, "1|1"}};
    for (const auto& c : cases) {
        Seed();
        PurchaseKilled(c.commit);
        sf::SettingsStore store(dir.path());
        EXPECT_EQ(store.GetInt("PlayerMoney", 0), c.money) << "commit " << c.commit;
        EXPECT_EQ(store.GetString("WeaponOwned", ""), c.owned) << "commit " << c.commit;
    }
}

TEST_F(SettingsBatchTest, AnAbandonedBatchRollsBackAndAnAbandonedInnerOneSpoilsTheOuter) {
    Seed();
    sf::SettingsStore store(dir.path());
    try {
        sf::SettingsBatch batch(store);
        store.SetInt("PlayerMoney", 400);
        EXPECT_EQ(store.GetInt("PlayerMoney", 0), 400) << "reads inside see the batch's writes";
        throw std::runtime_error("the purchase failed half way");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(store.GetInt("PlayerMoney", 0), 1000);

    sf::SettingsBatch outer(store);
    store.SetInt("PlayerMoney", 400);
    { sf::SettingsBatch inner(store); store.SetString("WeaponOwned", "1|1"); }
    EXPECT_THROW(outer.Commit(), sf::StoreWriteError);
    EXPECT_EQ(store.GetInt("PlayerMoney", 0), 1000);
    EXPECT_EQ(store.GetString("WeaponOwned", ""), "1|0");

    sf::SettingsBatch again(store);
    store.SetInt("PlayerMoney", 700);
    again.Commit();
    EXPECT_EQ(sf::SettingsStore(dir.path()).GetInt("PlayerMoney", 0), 700) << "the store works after a rollback";
}

}  // namespace
