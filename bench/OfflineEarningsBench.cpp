#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "BenchFiles.h"
#include "app/salon/LocalServerStarter.h"
#include "core/app/AppOptions.h"
#include "core/app/Application.h"
#include "data/save/SeedLocalSave.h"
#include "modules/away/Primary/IAwayService.h"
#include "platform/assets/Resources.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/objects/Scene.h"
#include "platform/scenes/SceneManager.h"
#include "salon/game/GameServerConnection.h"
#include "salon/game/root/GameSystem.h"
#include "salon/ui/wiring/UiComponents.h"

namespace {

constexpr int kThirtyDays = 30 * 24 * 3600;

std::shared_ptr<platform::DiContainer> GameContainer(core::app::Application& application) {
    const auto scene = application.engine().scenes().GetSceneByName("Game");
    return scene ? scene->container() : nullptr;
}

bool GameplayRunning(core::app::Application& application) {
    const auto container = GameContainer(application);
    const auto root = container ? container->TryResolve<salon::game::root::GameSystem>() : nullptr;
    return root && root->IsGameplayRunning;
}

// The returning player's save, a mature salon, last played `secondsAgo` real seconds ago.
std::string MatureSave(int secondsAgo) {
    const auto text = bench::ReadFile(std::filesystem::path(SALON_ASSETS_DIR) / ".." / "tests" / "salon" /
                                      "game" / "fixtures" / "ReturningPlayerSave.json");
    if (text.empty()) return {};
    auto document = nlohmann::ordered_json::parse(text);
    const int savedAt = static_cast<int>(std::time(nullptr)) - secondsAgo;
    document["timestamp"] = savedAt;
    for (auto& [level, city] : document["cities"].items()) city["timestamp"] = savedAt;
    return document.dump();
}

// The local server on a folder of its own, for one benchmark.
struct LocalServer {
    std::filesystem::path base =
        std::filesystem::temp_directory_path() / ("salon-away-bench-" + std::to_string(::getpid()));
    core::app::AppOptions options;
    salon::game::GameServerConnection connection{app::salon::StartLocalGameServer,
                                                 salon::ui::RegisterUiComponents};
    bool started = false;

    LocalServer() {
        std::filesystem::remove_all(base);
        platform::Resources::SetRoot(SALON_ASSETS_DIR);
        options.dataDir = base / "server";
        started = connection.Open(options);
    }
    ~LocalServer() {
        connection.Close();
        std::filesystem::remove_all(base);
    }
};

// Frames of 1/60 s back to back until gameplay runs, at most 20 s of wall time; false when it does not.
bool FramesToGameplay(core::app::Application& application, int& frames) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!GameplayRunning(application) && std::chrono::steady_clock::now() < deadline) {
        application.Frame(1.0f / 60.0f);
        ++frames;
    }
    return GameplayRunning(application);
}

}  // namespace

// Start-up from a mature save last played 30 days ago to gameplay, headless against the local server: the
// boot graph, the game scene, the save, the city, the offline simulation of the time away (held to the
// away limit) and the start of play. Frames run back to back, so the authored waits (the splash's half
// second, the tasks' polls) cost frames, not wall time. Each iteration is a new player on a data folder of
// its own. Counters: frames to gameplay, the real seconds simulated.
static void BM_StartUpFromAMatureSave30DaysAway(benchmark::State& state) {
    platform::Log::SetEnabled(false);
    LocalServer server;
    if (!server.started) {
        state.SkipWithError("the local server did not start");
        return;
    }
    int run = 0;
    double frames = 0;
    double simulated = 0;
    for (auto _ : state) {
        state.PauseTiming();
        server.options.dataDir = server.base / ("player-" + std::to_string(run++));
        const std::string save = MatureSave(kThirtyDays);
        if (save.empty() || !data::save::WriteLocalSaveDocument(save, server.options.dataDir).empty()) {
            state.SkipWithError("the save could not be written");
            break;
        }
        state.ResumeTiming();
        core::app::Application application(server.options, server.connection.Registration());
        int count = 0;
        if (!application.Boot() || !FramesToGameplay(application, count)) {
            state.SkipWithError("gameplay did not start");
            break;
        }
        frames += count;
        const auto container = GameContainer(application);
        const auto away = container ? container->TryResolve<modules::away::Primary::IAwayService>() : nullptr;
        if (away) simulated += away->CalculateTimeAwayLimit();
    }
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
    state.counters["simulated_s"] = benchmark::Counter(simulated, benchmark::Counter::kAvgIterations);
    platform::Log::SetEnabled(true);
}
BENCHMARK(BM_StartUpFromAMatureSave30DaysAway)->Unit(benchmark::kMillisecond)->Iterations(5);

// The offline simulation alone, on the booted salon's services: the time away held to the limit turned
// into money, reputation, attended clients and a simulated day, and the clock moved on.
static void BM_OfflineSimulation(benchmark::State& state) {
    platform::Log::SetEnabled(false);
    LocalServer server;
    if (!server.started) {
        state.SkipWithError("the local server did not start");
        return;
    }
    server.options.dataDir = server.base / "player";
    const std::string save = MatureSave(kThirtyDays);
    if (save.empty() || !data::save::WriteLocalSaveDocument(save, server.options.dataDir).empty()) {
        state.SkipWithError("the save could not be written");
        return;
    }
    core::app::Application application(server.options, server.connection.Registration());
    int count = 0;
    if (!application.Boot() || !FramesToGameplay(application, count)) {
        state.SkipWithError("gameplay did not start");
        return;
    }
    const auto container = GameContainer(application);
    const auto away = container ? container->TryResolve<modules::away::Primary::IAwayService>() : nullptr;
    if (!away) {
        state.SkipWithError("no away service");
        return;
    }
    const int seconds = away->CalculateTimeAwayLimit();
    for (auto _ : state) benchmark::DoNotOptimize(away->SimulateGame(seconds));
    platform::Log::SetEnabled(true);
}
BENCHMARK(BM_OfflineSimulation)->Unit(benchmark::kMicrosecond);
