#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <thread>

#include "BenchFiles.h"
#include "app/salon/LocalServerStarter.h"
#include "core/app/AppOptions.h"
#include "core/app/Application.h"
#include "data/save/SeedLocalSave.h"
#include "platform/assets/Resources.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/objects/Scene.h"
#include "platform/scenes/SceneManager.h"
#include "salon/game/GameServerConnection.h"
#include "salon/game/city/PeopleSpawnService.h"
#include "salon/game/root/GameSystem.h"
#include "salon/rules/clients/Primary/IClientsSystem.h"
#include "salon/rules/employees/Primary/IEmployeesSystem.h"
#include "salon/rules/employees/Secondary/IEmployeesPorts.h"
#include "salon/rules/people/VeskoPeopleStaticModel.h"
#include "salon/ui/wiring/UiComponents.h"

// One frame of the salon in play: the returning player's save (tests/salon/game/fixtures) booted against
// the local server, raised to 500 clients and 20 employees, and run until the clients are spread over the
// road (street, queue, desk, waiting area, chairs, pay desk, way out). The frame is the whole engine step;
// each entry of the game root's tick is timed through the root's trace and reported per frame, and the
// rest of the step as the engine frame.

namespace {

using Clock = std::chrono::steady_clock;

using bench::ReadFile;

bool WriteLocalSave(const std::filesystem::path& dataDir) {
    const auto text = ReadFile(std::filesystem::path(SALON_ASSETS_DIR) / ".." / "tests" / "salon" / "game" /
                               "fixtures" / "ReturningPlayerSave.json");
    return !text.empty() && data::save::WriteLocalSaveDocument(text, dataDir).empty();
}

std::shared_ptr<platform::DiContainer> GameContainer(core::app::Application& application) {
    const auto scene = application.engine().scenes().GetSceneByName("Game");
    return scene ? scene->container() : nullptr;
}

}  // namespace

static void BM_SalonFrame500Clients20Employees(benchmark::State& state) {
    struct Folder {
        std::filesystem::path path =
            std::filesystem::temp_directory_path() / ("salon-frame-bench-" + std::to_string(::getpid()));
        Folder() { std::filesystem::remove_all(path); }
        ~Folder() { std::filesystem::remove_all(path); }
    } folder;
    platform::Resources::SetRoot(SALON_ASSETS_DIR);
    core::app::AppOptions options;
    options.dataDir = folder.path / "data";
    salon::game::GameServerConnection connection{app::salon::StartLocalGameServer,
                                                 salon::ui::RegisterUiComponents};
    if (!connection.Open(options) || !WriteLocalSave(options.dataDir)) {
        state.SkipWithError("the local server or the save did not start");
        return;
    }
    {
        core::app::Application application(options, connection.Registration());
        if (!application.Boot()) {
            state.SkipWithError("the game could not boot");
            return;
        }
        platform::Ref<salon::game::root::GameSystem> root;
        const auto deadline = Clock::now() + std::chrono::seconds(20);
        while (Clock::now() < deadline) {
            application.Frame(1.0f / 60.0f);
            const auto container = GameContainer(application);
            root = container ? container->TryResolve<salon::game::root::GameSystem>() : nullptr;
            if (root && root->IsGameplayRunning) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        if (!root || !root->IsGameplayRunning) {
            state.SkipWithError("gameplay did not start");
            return;
        }
        const auto container = GameContainer(application);
        const auto clients = container->TryResolve<salon::rules::IClientsSystem>();
        const auto spawner = container->TryResolve<salon::game::city::PeopleSpawnService>();
        const auto employees = container->TryResolve<salon::rules::IEmployeesSystem>();
        const auto staff = container->TryResolve<salon::rules::Secondary::IEmployeesSpawnService>();
        if (!clients || !spawner || !employees || !staff) {
            state.SkipWithError("the salon's systems are missing");
            return;
        }
        // Up to 20 employees of the game data's employee records, the saved ones working.
        int working = employees->TotalEmployeesWorking();
        for (int i = 0; working < 20 && i < 100; ++i) {
            const auto& records = employees->Employees();
            if (records.empty()) break;
            if (staff->SpawnEmployee(records[static_cast<std::size_t>(i) % records.size()]->id)) ++working;
        }
        // 500 clients arriving over 20 s, then 20 s more so that they spread over the road.
        long frame = 0;
        auto& input = application.engine().input();
        const auto step = [&] {
            // A tap every 30 s keeps the idle restart away.
            if (frame % 1800 == 0) input.PressMouseButton(0);
            if (frame % 1800 == 1) input.ReleaseMouseButton(0);
            ++frame;
            application.Frame(1.0f / 60.0f);
        };
        for (int i = 0; i < 60 * 40; ++i) {
            if (i < 60 * 20 && i % 2 == 0 && clients->Clients().size() < 500) spawner->SpawnNewClient();
            step();
        }
        while (clients->Clients().size() < 500) spawner->SpawnNewClient();
        for (int i = 0; i < 60; ++i) step();

        std::map<std::string, double> stageSeconds;
        std::string current;
        Clock::time_point mark;
        root->SetTrace([&](std::string_view order, std::string_view entry) {
            const auto now = Clock::now();
            if (!current.empty()) stageSeconds[current] += std::chrono::duration<double>(now - mark).count();
            // An empty entry ends the root's tick; the rest of the frame is the engine's.
            current = entry.empty() ? std::string() : std::string(order) + "/" + std::string(entry);
            mark = now;
        });
        double frameSeconds = 0;
        long frames = 0;
        for (auto _ : state) {
            // Clients who left are replaced by new ones in the street, outside the timing.
            state.PauseTiming();
            while (clients->Clients().size() < 500) spawner->SpawnNewClient();
            state.ResumeTiming();
            current.clear();
            const auto start = Clock::now();
            step();
            const auto end = Clock::now();
            frameSeconds += std::chrono::duration<double>(end - start).count();
            ++frames;
        }
        root->SetTrace({});
        state.counters["clients"] = static_cast<double>(clients->Clients().size());
        state.counters["employees"] = working;
        double rootSeconds = 0;
        for (const auto& [stage, seconds] : stageSeconds) rootSeconds += seconds;
        stageSeconds["engine frame (outside the root's tick)"] = frameSeconds - rootSeconds;
        for (const auto& [stage, seconds] : stageSeconds) {
            state.counters[stage + " us"] = seconds / static_cast<double>(frames) * 1e6;
            state.counters[stage + " %"] = frameSeconds > 0 ? 100.0 * seconds / frameSeconds : 0.0;
        }
    }
    connection.Close();
}
BENCHMARK(BM_SalonFrame500Clients20Employees)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
