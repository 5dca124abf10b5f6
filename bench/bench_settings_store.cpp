// What one settings write and one read cost. The archive writes on every coin change and
// reads on every screen that shows a value, so both sit on the game's hot paths; a write
// waits for the disk (full sync of the write-ahead log), a read does not.
#include <benchmark/benchmark.h>

#include "platform/engine/store/SettingsStore.h"
#include "support/EngineFixture.h"

namespace {

void BM_SettingsSetInt(benchmark::State& state) {
    sftest::TempDir dir;
    sf::SettingsStore store(dir.path());
    int coins = 0;
    for (auto _ : state) store.SetInt("PlayerMoney", ++coins);
}
BENCHMARK(BM_SettingsSetInt)->Unit(benchmark::kMicrosecond);

void BM_SettingsGetInt(benchmark::State& state) {
    sftest::TempDir dir;
    sf::SettingsStore store(dir.path());
    store.SetInt("PlayerMoney", 300);
    for (auto _ : state) benchmark::DoNotOptimize(store.GetInt("PlayerMoney", 0));
}
BENCHMARK(BM_SettingsGetInt)->Unit(benchmark::kNanosecond);

}  // namespace
