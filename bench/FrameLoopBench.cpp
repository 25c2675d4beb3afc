#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/salon/LocalServerStarter.h"
#include "core/app/AppOptions.h"
#include "core/app/Application.h"
#include "platform/assets/Resources.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/objects/Component.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/World.h"
#include "platform/routines/Routine.h"
#include "platform/scenes/SceneManager.h"
#include "salon/game/GameServerConnection.h"
#include "salon/ui/wiring/UiComponents.h"

// Baseline for the per-frame cost figures: a plain loop of std::function calls.
static void BM_PlainFunctionLoop(benchmark::State& state) {
    std::vector<std::function<void()>> handlers(static_cast<size_t>(state.range(0)), [] {});
    for (auto _ : state) {
        for (auto& handler : handlers) handler();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PlainFunctionLoop)->Arg(10)->Arg(100);

namespace {

struct Beat {
    virtual ~Beat() = default;
    virtual void Update() {}
};

class EmptyUpdate : public platform::Component {
  protected:
    void Update() override {}
};

platform::Routine WaitLong() {
    platform::WaitForSeconds wait(1e9);
    while (true) co_await wait;
}

}  // namespace

// Baseline for the component figures: a plain loop of virtual calls over heap objects.
static void BM_PlainVirtualLoop(benchmark::State& state) {
    std::vector<std::unique_ptr<Beat>> beats;
    for (int i = 0; i < state.range(0); ++i) beats.push_back(std::make_unique<Beat>());
    for (auto _ : state) {
        for (auto& beat : beats) {
            Beat* target = beat.get();
            benchmark::DoNotOptimize(target);  // keeps the call virtual
            target->Update();
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PlainVirtualLoop)->Arg(5000);

namespace {

struct Shape {
    virtual ~Shape() = default;
    virtual int Sides() const { return 0; }
};

class ShapeComponent : public platform::Component, public Shape {
  public:
    int Sides() const override { return 4; }
};

}  // namespace

// What a holder pays each frame to reach a component through an interface handle (as a person's controller
// reaches its view and its machine wrapper), beside the plain virtual loop above.
static void BM_HandleReadsThroughAnInterface(benchmark::State& state) {
    platform::Engine engine;
    std::vector<platform::Ref<Shape>> shapes;
    for (int i = 0; i < state.range(0); ++i)
        shapes.emplace_back(engine.world().CreateGameObject("Shape")->AddComponent<ShapeComponent>());
    long sides = 0;
    for (auto _ : state) {
        for (const auto& shape : shapes) {
            if (const Shape* target = shape.Get()) sides += target->Sides();
        }
    }
    benchmark::DoNotOptimize(sides);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_HandleReadsThroughAnInterface)->Arg(500);

// One frame over live components whose Update does nothing; items are components.
static void BM_FrameEmptyUpdate(benchmark::State& state) {
    platform::Engine engine;
    for (int i = 0; i < state.range(0); ++i)
        engine.world().CreateGameObject("Object")->AddComponent<EmptyUpdate>();
    engine.Step(0.016f);
    for (auto _ : state) engine.Step(0.016f);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameEmptyUpdate)->Arg(5000);

// The same under a parent chain four deep, where activity depends on the ancestors.
static void BM_FrameEmptyUpdateNested(benchmark::State& state) {
    platform::Engine engine;
    for (int i = 0; i < state.range(0); ++i) {
        auto object = engine.world().CreateGameObject("Root");
        for (int depth = 0; depth < 3; ++depth) object = engine.world().CreateGameObject("Child", object);
        object->AddComponent<EmptyUpdate>();
    }
    engine.Step(0.016f);
    for (auto _ : state) engine.Step(0.016f);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameEmptyUpdateNested)->Arg(5000);

// One frame where routines on one host all wait on a long timer; items are routines.
static void BM_FrameTimedRoutines(benchmark::State& state) {
    platform::Engine engine;
    auto host = engine.world().CreateGameObject("Waiter")->AddComponent<platform::Component>();
    for (int i = 0; i < state.range(0); ++i) (void)host->StartRoutine(WaitLong());
    engine.Step(0.016f);
    for (auto _ : state) engine.Step(0.016f);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameTimedRoutines)->Arg(1000)->Arg(5000);

// The frame of a scene with nothing in it: the floor under every scene's frame.
static void BM_FrameEmptyScene(benchmark::State& state) {
    platform::Engine engine;
    engine.Step(0.016f);
    for (auto _ : state) engine.Step(0.016f);
}
BENCHMARK(BM_FrameEmptyScene)->Unit(benchmark::kMicrosecond);

// The frame of the game scene with nothing to do: the real game composition booted against its local
// server on a data folder of its own, the splash screen's enter button pressed, and the scene settled.
static void BM_FrameIdleGameScene(benchmark::State& state) {
    struct Folder {
        std::filesystem::path path =
            std::filesystem::temp_directory_path() / ("salon-bench-" + std::to_string(::getpid()));
        Folder() { std::filesystem::remove_all(path); }
        ~Folder() { std::filesystem::remove_all(path); }
    } folder;
    platform::Resources::SetRoot(SALON_ASSETS_DIR);
    core::app::AppOptions options;
    options.dataDir = folder.path / "data";
    salon::game::GameServerConnection connection{app::salon::StartLocalGameServer,
                                                 salon::ui::RegisterUiComponents};
    if (!connection.Open(options)) {
        state.SkipWithError("the local server did not start");
        return;
    }
    {
        core::app::Application application(options, connection.Registration());
        if (!application.Boot()) {
            state.SkipWithError("the game could not boot");
            return;
        }
        // The local server answers in real time.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!application.gameSceneEntered() && std::chrono::steady_clock::now() < deadline) {
            application.Frame(1.0f / 60.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        if (!application.gameSceneEntered()) {
            state.SkipWithError("the game scene was not entered");
            return;
        }
        // A minute of game time without a touch takes the game back to its start scene, which would put a
        // whole boot into the figure every 3,600 frames. A tap beside the screen every half minute, outside
        // the timed frames, keeps the measured scene the game scene.
        constexpr int kFramesBetweenTaps = 1800;
        auto& input = application.engine().input();
        const auto tapBesideTheScreen = [&] {
            input.MoveMouse({-10000.0f, -10000.0f});
            input.PressMouseButton(0);
            application.Frame(1.0f / 60.0f);
            input.ReleaseMouseButton(0);
            application.Frame(1.0f / 60.0f);
        };
        for (int i = 0; i < 600; ++i) application.Frame(1.0f / 60.0f);
        tapBesideTheScreen();
        int sinceTap = 0;
        std::int64_t framesOutsideTheGame = 0;
        for (auto _ : state) {
            if (++sinceTap == kFramesBetweenTaps) {
                state.PauseTiming();
                tapBesideTheScreen();
                sinceTap = 0;
                state.ResumeTiming();
            }
            application.Frame(1.0f / 60.0f);
            if (!application.gameSceneEntered()) ++framesOutsideTheGame;
        }
        state.counters["frames_outside_game_scene"] = static_cast<double>(framesOutsideTheGame);
    }
    connection.Close();
}
BENCHMARK(BM_FrameIdleGameScene)->Unit(benchmark::kMicrosecond);
// Only the 3,000 frames after the warm-up (50 s of game time), while the first clients arrive and walk in:
// the busiest stretch of a new game.
BENCHMARK(BM_FrameIdleGameScene)
    ->Name("BM_FrameIdleGameSceneFirstMinute")
    ->Iterations(3000)
    ->Unit(benchmark::kMicrosecond);
