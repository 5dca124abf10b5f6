// SIGKILL the server in the middle of a write storm, 20 times on one store: prints how often the
// store opened sound and how many acknowledged writes went missing.
#include <cstdio>

#include "KillDuringWrites.h"
#include "support/EngineFixture.h"

int main() {
    constexpr int kRounds = 20, kWriters = 32;
    sftest::TempDir dir;
    const auto r = sftest::KillDuringWrites(dir.file("store.db"), kRounds, kWriters);
    std::printf("kill rounds %d, store sound after %d, acknowledged writes %ld, lost %ld%s%s\n", r.rounds,
                r.soundOpens, r.acknowledgedWrites, r.lostWrites, r.firstProblem.empty() ? "" : ", first problem: ",
                r.firstProblem.c_str());
    return r.soundOpens == r.rounds && r.lostWrites == 0 ? 0 : 1;
}
