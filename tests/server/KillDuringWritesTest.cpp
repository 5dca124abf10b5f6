// A server killed in the middle of writes loses nothing it acknowledged (the 20-round run is
// bench/backend_kill_check).
#include <gtest/gtest.h>

#include "KillDuringWrites.h"
#include "support/EngineFixture.h"

TEST(KillDuringWrites, TheStoreOpensSoundWithEveryAcknowledgedWrite) {
    sftest::TempDir dir;
    const auto r = sftest::KillDuringWrites(dir.file("store.db"), 3, 8);
    EXPECT_EQ(r.soundOpens, 3) << r.firstProblem;
    EXPECT_EQ(r.lostWrites, 0) << r.firstProblem;
    EXPECT_GT(r.acknowledgedWrites, 0);
}
