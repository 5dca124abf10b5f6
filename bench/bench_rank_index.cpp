// The in-memory board: a player's exact position and the top 100 rows at 1M and 10M players.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <random>

#include "RankIndex.h"

namespace {
using sfserver::RankIndex;

// Builds a board on first use and keeps it for the whole process, so the three benchmarks share
// one board per size and 10 million inserts are not repeated. Callers fetch it before their timed
// loop. Scores run from 0 to 1000000, so at 10 million players about ten share each score.
RankIndex& BoardOf(long players) {
    static std::map<long, std::unique_ptr<RankIndex>> boards;
    auto& board = boards[players];
    if (!board) {
        board = std::make_unique<RankIndex>();
        std::mt19937 random(7);
        for (long p = 1; p <= players; ++p)
            board->Set(p, std::uniform_int_distribution<int>(0, 1000000)(random), sfserver::StatisticRule::KeepLast);
    }
    return *board;
}

void BM_RankOfAPlayer(benchmark::State& state) {
    RankIndex& board = BoardOf(state.range(0));
    std::mt19937 random(11);
    std::uniform_int_distribution<long> player(1, state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(board.Find(player(random)));
}

void BM_Top100(benchmark::State& state) {
    RankIndex& board = BoardOf(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(board.Range(0, 100));
}

// Changes the shared board, so it is registered last and the two reading benchmarks see the seeded
// scores. It picks only ids that are already there, so the board does not grow.
void BM_UpdateAScore(benchmark::State& state) {
    RankIndex& board = BoardOf(state.range(0));
    std::mt19937 random(13);
    std::uniform_int_distribution<long> player(1, state.range(0));
    std::uniform_int_distribution<int> value(0, 1000000);
    for (auto _ : state) board.Set(player(random), value(random), sfserver::StatisticRule::KeepLast);
}
}  // namespace

BENCHMARK(BM_RankOfAPlayer)->Arg(1000000)->Arg(10000000);
BENCHMARK(BM_Top100)->Arg(1000000)->Arg(10000000);
BENCHMARK(BM_UpdateAScore)->Arg(1000000)->Arg(10000000);
