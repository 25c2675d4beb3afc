#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

// Baseline for the per-frame cost figures: a plain loop of std::function calls.
static void BM_PlainFunctionLoop(benchmark::State& state) {
    std::vector<std::function<void()>> handlers(static_cast<size_t>(state.range(0)), [] {});
    for (auto _ : state) {
        for (auto& handler : handlers) handler();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PlainFunctionLoop)->Arg(10)->Arg(100);
