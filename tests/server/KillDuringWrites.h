#pragma once
// Kills a server with SIGKILL in the middle of a storm of writes, again and again on one store,
// and checks after each kill that the store opens sound and holds every write the server had
// acknowledged. Used by a short test and by the 20-round check in bench/.
#include <string>

namespace sftest {

struct KillRoundsResult {
    int rounds = 0;
    int soundOpens = 0;          // rounds after which the store passed its integrity check
    long acknowledgedWrites = 0;
    long lostWrites = 0;         // acknowledged, then missing after the kill
    std::string firstProblem;
};

KillRoundsResult KillDuringWrites(const std::string& dbFile, int rounds, int writers);

}  // namespace sftest
