#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "app/salon/LocalServerStarter.h"
#include "core/app/AppOptions.h"
#include "core/app/Application.h"
#include "platform/assets/Resources.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/objects/Scene.h"
#include "platform/scenes/SceneManager.h"
#include "salon/game/GameServerConnection.h"
#include "salon/game/root/GameSystem.h"
#include "salon/ui/wiring/UiComponents.h"

namespace {

bool GameplayRunning(core::app::Application& application) {
    const auto scene = application.engine().scenes().GetSceneByName("Game");
    const auto container = scene ? scene->container() : nullptr;
    const auto root = container ? container->TryResolve<salon::game::root::GameSystem>() : nullptr;
    return root && root->IsGameplayRunning;
}

}  // namespace

// Boot to gameplay, headless against the local server: login, game data, the boot graph, the splash's enter
// press, the game scene with its installers, the save load, the city scene and its zones, the reception and
// the start of play. Frames of 1/60 s run back to back, so the authored waits (the splash's half second, the
// tasks' polls) cost frames, not wall time; the local server answers in real time. Each iteration is a new
// player on a data folder of its own. Counters: frames (game seconds x 60) to gameplay.
static void BM_BootToGameplay(benchmark::State& state) {
    const auto base =
        std::filesystem::temp_directory_path() / ("salon-boot-bench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(base);
    platform::Resources::SetRoot(SALON_ASSETS_DIR);
    core::app::AppOptions options;
    options.dataDir = base / "server";
    salon::game::GameServerConnection connection{app::salon::StartLocalGameServer,
                                                 salon::ui::RegisterUiComponents};
    if (!connection.Open(options)) {
        state.SkipWithError("the local server did not start");
        return;
    }
    int run = 0;
    double frames = 0;
    for (auto _ : state) {
        options.dataDir = base / ("player-" + std::to_string(run++));
        core::app::Application application(options, connection.Registration());
        if (!application.Boot()) {
            state.SkipWithError("the game could not boot");
            break;
        }
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        int count = 0;
        while (!GameplayRunning(application) && std::chrono::steady_clock::now() < deadline) {
            application.Frame(1.0f / 60.0f);
            ++count;
        }
        if (!GameplayRunning(application)) {
            state.SkipWithError("gameplay did not start");
            break;
        }
        frames += count;
    }
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
    connection.Close();
    std::filesystem::remove_all(base);
}
BENCHMARK(BM_BootToGameplay)->Unit(benchmark::kMillisecond)->Iterations(5);
