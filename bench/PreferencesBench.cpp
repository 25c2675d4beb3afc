#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/prefs/SqlitePreferences.h"

namespace {

// One batch of writes as a frame of game code would make them: each Set on its own.
void BM_SqlitePreferencesWrites(benchmark::State& state) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("salon-prefs-bench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    {
        platform::SqlitePreferences prefs(folder / platform::SqlitePreferences::kDefaultFileName);
        int value = 0;
        for (auto _ : state) {
            for (std::int64_t i = 0; i < state.range(0); ++i)
                prefs.SetInt("key" + std::to_string(i % 50), ++value);
        }
        state.SetItemsProcessed(state.iterations() * state.range(0));
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SqlitePreferencesWrites)->Arg(500)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
