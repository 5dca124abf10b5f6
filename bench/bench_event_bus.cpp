// What one bus event costs: the coin display, the archive and a handful of other scripts
// listen to "ON_MONEYNUM_CHANGED", and it is sent on every coin change.
#include <benchmark/benchmark.h>

#include <vector>

#include "game/foundation/EventManager.h"
#include "game/foundation/EventStringEnum.h"

namespace {

struct CoinDisplay {
    int shown = 0;
    void OnMoneyNumChanged(int before) { shown = before; }
};

void BM_TriggerIntToTenListeners(benchmark::State& state) {
    EventManager bus;
    std::vector<CoinDisplay> displays(10);
    for (CoinDisplay& display : displays) {
        bus.AddEventListener(EventStringEnum::OnMoneyNumChanged,
                             EventCallback<int>(&display, &CoinDisplay::OnMoneyNumChanged));
    }
    const std::string eventCode = EventStringEnum::OnMoneyNumChanged;
    int coins = 0;
    for (auto _ : state) {
        bus.TriggerEvent<int>(eventCode, ++coins);
        benchmark::DoNotOptimize(displays.front().shown);
    }
}
BENCHMARK(BM_TriggerIntToTenListeners);

}  // namespace

// bench_foundation is built from several files; the main is weak so that only one of them
// needs to provide it and none clash.
__attribute__((weak)) int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
