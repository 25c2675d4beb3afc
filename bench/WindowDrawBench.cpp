// The window's drawing with SDL's software renderer into an off-screen picture: the boot splash as the
// game shows it, a salon floor of 500 sprites under 200 text labels, and the game scene in play (the
// returning player's save with 500 clients and 20 employees) through its city camera: the draw list alone
// and the whole drawing, with and without 520 synthetic people (figure meshes walking every frame). Each
// reports the engine's own frame time beside the drawing's.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "BenchFiles.h"
#include "SalonInPlay.h"
#include "app/salon/LocalServerStarter.h"
#include "core/app/AppOptions.h"
#include "core/app/Application.h"
#include "data/save/SeedLocalSave.h"
#include "platform/assets/Resources.h"
#include "platform/camera/SceneCamera.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Scene.h"
#include "platform/objects/World.h"
#include "platform/rendering/MeshRenderer.h"
#include "platform/rendering/SpriteRenderer.h"
#include "platform/scenes/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/window/OffscreenTarget.h"
#include "platform/window/SceneDrawList.h"
#include "platform/window/WindowFrontEnd.h"
#include "salon/game/GameServerConnection.h"
#include "salon/game/city/PeopleSpawnService.h"
#include "salon/game/root/GameSystem.h"
#include "salon/rules/clients/Primary/IClientsSystem.h"
#include "salon/rules/employees/Primary/IEmployeesSystem.h"
#include "salon/rules/employees/Secondary/IEmployeesPorts.h"
#include "salon/rules/people/VeskoPeopleStaticModel.h"
#include "salon/ui/wiring/UiComponents.h"

namespace {

// The engine's own frame (without drawing) averaged over some frames, in milliseconds.
template <typename F>
double EngineFrameMs(const platform::Engine& engine, F&& frame) {
    double total = 0;
    constexpr int kFrames = 60;
    for (int i = 0; i < kFrames; ++i) {
        frame();
        // This reads the duration the engine noted for the frame just run, so the value leaves out
        // whatever frame() does around the engine. For example, 60 frames of 0.002 s sum to 0.12
        // s, which comes back as 2 ms.
        total += engine.lastFrameSeconds();
    }
    return total / kFrames * 1000;
}

void DrawLoop(benchmark::State& state, platform::window::OffscreenTarget& target,
              const platform::Engine& engine) {
    target.DrawScene(engine);  // the first drawing loads fonts and renders the text once
    // Nothing steps the engine in here, so every iteration draws the same unchanged state and the
    // timings stay comparable.
    for (auto _ : state) target.DrawScene(engine);
}

using Clock = std::chrono::steady_clock;

using bench::ReadFile;
using bench::SalonInPlay;

// The game scene in play; the game's frame runs between timings, so that people walk.
void GameSceneLoop(benchmark::State& state, bool wholeDrawing) {
    // The two arguments follow the order of ArgNames at the registrations: range(0) is
    // "synthetic", range(1) is "window".
    const bool synthetic = state.range(0) != 0;
    SalonInPlay salon;
    // Start answers with an error text, and an empty one means success. The return matters as much
    // as the skip: the lines below use an engine that only a successful start has prepared.
    if (const auto failed = salon.Start(synthetic); !failed.empty()) {
        state.SkipWithError(failed.c_str());
        return;
    }
    // The headless screen (1080 x 1920), or the window's default one.
    if (state.range(1) != 0) {
        // The resolution has to be set before the target is made, since the target takes its width
        // and height from the screen.
        salon.engine().screen().SetResolution(platform::window::WindowFrontEnd::kDefaultWidth,
                                              platform::window::WindowFrontEnd::kDefaultHeight);
    }
    platform::window::SceneDrawList list;
    platform::window::OffscreenTarget target(salon.engine().screen().width, salon.engine().screen().height);
    // One drawing outside the timing, in both modes, so that first-time work does not fall into
    // the first measured iteration.
    target.DrawScene(salon.engine());
    std::size_t items = 0;
    for (auto _ : state) {
        // The game moves on by a step for each iteration, but its cost stays out of the result.
        // Pausing and resuming has a small cost of its own, which weighs more on the draw list
        // alone than on the whole drawing.
        state.PauseTiming();
        salon.Step();
        state.ResumeTiming();
        if (wholeDrawing) {
            target.DrawScene(salon.engine());
        } else {
            // Only the count of the latest list is kept, so the "items" counter shows the last
            // iteration and not an average.
            items = list.Build(salon.engine()).size();
            benchmark::DoNotOptimize(items);
        }
    }
    if (!wholeDrawing) state.counters["items"] = static_cast<double>(items);
    state.counters["clients"] = salon.clients();
    state.counters["employees"] = salon.employees();
}

}  // namespace

static void BM_GameSceneDrawList(benchmark::State& state) { GameSceneLoop(state, false); }
// The product of the two lists gives four runs, 0/0, 0/1, 1/0 and 1/1; 1/0, for instance, has the
// synthetic people on the headless screen.
BENCHMARK(BM_GameSceneDrawList)
    ->ArgNames({"synthetic", "window"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

static void BM_GameSceneDraw(benchmark::State& state) { GameSceneLoop(state, true); }
BENCHMARK(BM_GameSceneDraw)
    ->ArgNames({"synthetic", "window"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

static void BM_DrawBootSplash(benchmark::State& state) {
    // Holds the save folder of this run. It is declared before the connection and the application,
    // so it is destroyed after them and the files go only when both are done. The process id in
    // the name keeps runs at the same time apart.
    struct Folder {
        std::filesystem::path path =
            std::filesystem::temp_directory_path() / ("salon-window-bench-" + std::to_string(::getpid()));
        // Clears what an earlier process with the same id may have left, so the run starts without
        // an old save.
        Folder() { std::filesystem::remove_all(path); }
        ~Folder() { std::filesystem::remove_all(path); }
    } folder;
    platform::Resources::SetRoot(SALON_ASSETS_DIR);
    core::app::AppOptions options;
    options.dataDir = folder.path / "data";
    options.autoEnter = false;
    salon::game::GameServerConnection connection{app::salon::StartLocalGameServer,
                                                 salon::ui::RegisterUiComponents};
    // The connection has to be open before the application is made, which takes its registration
    // from it.
    if (!connection.Open(options)) {
        state.SkipWithError("the local server did not start");
        return;
    }
    {
        // The inner block ends the life of the application and the target before the connection is
        // closed below.
        core::app::Application application(options, connection.Registration());
        if (!application.Boot()) {
            state.SkipWithError("the game could not boot");
            return;
        }
        // Five seconds of the splash: the boot done, the tip shown.
        for (int i = 0; i < 300; ++i) {
            application.Frame(1.0f / 60.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        platform::window::OffscreenTarget target(1080, 1920);
        // Taken before the drawing loop, these 60 frames move the splash on by one more second;
        // after that it stands still.
        state.counters["engine_frame_ms"] =
            EngineFrameMs(application.engine(), [&] { application.Frame(1.0f / 60.0f); });
        DrawLoop(state, target, application.engine());
    }
    connection.Close();
}
BENCHMARK(BM_DrawBootSplash)->Unit(benchmark::kMillisecond);

static void BM_DrawSalonScene(benchmark::State& state) {
    platform::Engine engine;
    auto cameraObject = engine.world().CreateGameObject("Main Camera");
    auto camera = cameraObject->AddComponent<platform::SceneCamera>();
    camera->camera.orthographic = true;
    camera->camera.orthographicSize = 10;
    cameraObject->transform().SetPosition({0, 0, -10});
    // A floor of 25 x 20 places: chairs, mirrors, plants, 0.5 units across.
    const char* kinds[] = {"chair", "mirror", "plant", "basin", "dryer"};
    // Column is i % 20 and row is i / 20. The last sprite, i = 499, has column 19 and row 24, so x
    // = -5.4 + 10.83 = 5.43 and y = -9.5 + 18.72 = 9.22. Its depth is 499 % 7 = 2.
    for (int i = 0; i < 500; ++i) {
        auto object = engine.world().CreateGameObject(std::string(kinds[i % 5]) + "_" + std::to_string(i));
        object->transform().SetPosition({-5.4f + static_cast<float>(i % 20) * 0.57f,
                                         -9.5f + static_cast<float>(i / 20) * 0.78f,
                                         static_cast<float>(i % 7)});
        // The size is below the spacing of 0.57 and 0.78, so neighbouring sprites do not overlap.
        object->AddComponent<platform::rendering::SpriteRenderer>()->size = {0.5f, 0.5f};
    }
    auto canvas = engine.world().CreateGameObject("Hud");
    canvas->AddComponent<platform::ui::Canvas>();
    for (int i = 0; i < 200; ++i) {
        auto label = engine.world().CreateGameObject("Label" + std::to_string(i), canvas);
        auto rect = label->AddComponent<platform::ui::RectTransform>();
        rect->anchorMin = rect->anchorMax = {0, 0};
        // Eight columns and 25 rows: label 199 lies at 60 + 7 * 130 = 970 and 40 + 24 * 75 = 1840,
        // within the 1080 x 1920 target.
        rect->anchoredPosition = {60.0f + static_cast<float>(i % 8) * 130,
                                  40.0f + static_cast<float>(i / 8) * 75};
        rect->sizeDelta = {120, 40};
        auto text = label->AddComponent<platform::ui::Text>();
        // All 200 strings differ, from "$0" to "$7363", so no label can reuse the rendered text of
        // another.
        text->text = "$" + std::to_string(i * 37);
        text->fontSize = 24;
        text->alignment = platform::ui::TextAnchor::MiddleCenter;
    }
    engine.Step(0.016f);
    platform::window::OffscreenTarget target(1080, 1920);
    state.counters["engine_frame_ms"] = EngineFrameMs(engine, [&] { engine.Step(0.016f); });
    DrawLoop(state, target, engine);
}
BENCHMARK(BM_DrawSalonScene)->Unit(benchmark::kMillisecond);
