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
        total += engine.lastFrameSeconds();
    }
    return total / kFrames * 1000;
}

void DrawLoop(benchmark::State& state, platform::window::OffscreenTarget& target,
              const platform::Engine& engine) {
    target.DrawScene(engine);  // the first drawing loads fonts and renders the text once
    for (auto _ : state) target.DrawScene(engine);
}

using Clock = std::chrono::steady_clock;

using bench::ReadFile;

// The game booted from the returning player's save against the local server, in play with 500 clients
// (spread over the road) and up to 20 employees; optionally 500 synthetic clients and 20 employees as
// figure meshes on the salon floor, which Walk moves.
class SalonInPlay {
  public:
    SalonInPlay()
        : path_(std::filesystem::temp_directory_path() / ("salon-draw-bench-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(path_);
    }
    ~SalonInPlay() {
        application_.reset();
        connection_.Close();
        std::filesystem::remove_all(path_);
    }

    // Empty when it is running, else what failed.
    std::string Start(bool synthetic) {
        platform::Resources::SetRoot(SALON_ASSETS_DIR);
        options_.dataDir = path_ / "data";
        const auto save = ReadFile(std::filesystem::path(SALON_ASSETS_DIR) / ".." / "tests" / "salon" /
                                   "game" / "fixtures" / "ReturningPlayerSave.json");
        if (!connection_.Open(options_)) return "the local server did not start";
        if (save.empty() || !data::save::WriteLocalSaveDocument(save, options_.dataDir).empty())
            return "the save could not be written";
        application_ = std::make_unique<core::app::Application>(options_, connection_.Registration());
        if (!application_->Boot()) return "the game could not boot";
        platform::Ref<salon::game::root::GameSystem> root;
        const auto deadline = Clock::now() + std::chrono::seconds(20);
        while (Clock::now() < deadline && !(root && root->IsGameplayRunning)) {
            application_->Frame(1.0f / 60.0f);
            const auto container = Container();
            root = container ? container->TryResolve<salon::game::root::GameSystem>() : nullptr;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        if (!root || !root->IsGameplayRunning) return "gameplay did not start";
        const auto container = Container();
        clients_ = container->TryResolve<salon::rules::IClientsSystem>();
        spawner_ = container->TryResolve<salon::game::people::PeopleSpawnService>();
        const auto employees = container->TryResolve<salon::rules::IEmployeesSystem>();
        const auto staff = container->TryResolve<salon::rules::Secondary::IEmployeesSpawnService>();
        if (!clients_ || !spawner_ || !employees || !staff) return "the salon's systems are missing";
        employees_ = employees->TotalEmployeesWorking();
        for (int i = 0; employees_ < 20 && i < 100; ++i) {
            const auto& records = employees->Employees();
            if (records.empty()) break;
            if (staff->SpawnEmployee(records[static_cast<std::size_t>(i) % records.size()]->id)) ++employees_;
        }
        // 500 clients arriving over 20 s, then 20 s more so that they spread over the road.
        for (int i = 0; i < 60 * 40; ++i) {
            if (i < 60 * 20 && i % 2 == 0 && clients_->Clients().size() < 500) spawner_->SpawnNewClient();
            Step();
        }
        if (synthetic) AddSyntheticPeople();
        return {};
    }

    // One game frame, the clients kept at 500 and the synthetic people a step further.
    void Step() {
        auto& input = application_->engine().input();
        // A tap every 30 s keeps the idle restart away.
        if (frame_ % 1800 == 0) input.PressMouseButton(0);
        if (frame_ % 1800 == 1) input.ReleaseMouseButton(0);
        ++frame_;
        while (clients_->Clients().size() < 500) spawner_->SpawnNewClient();
        application_->Frame(1.0f / 60.0f);
        const float t = static_cast<float>(frame_) / 60.0f;
        for (std::size_t i = 0; i < people_.size(); ++i) {
            const float phase = static_cast<float>(i) * 0.37f;
            people_[i]->transform().SetPosition(
                {-8.0f + static_cast<float>(i % 25) * 0.65f + 0.3f * std::sin(t + phase), 0,
                 -2.0f + static_cast<float>(i / 25) * 0.7f + 0.3f * std::cos(t + phase)});
        }
    }

    platform::Engine& engine() { return application_->engine(); }
    double clients() const { return static_cast<double>(clients_->Clients().size()); }
    double employees() const { return employees_; }

  private:
    std::shared_ptr<platform::DiContainer> Container() {
        const auto scene = application_->engine().scenes().GetSceneByName("Game");
        return scene ? scene->container() : nullptr;
    }

    void AddSyntheticPeople() {
        auto& world = application_->engine().world();
        const auto crowd = world.CreateGameObject("Synthetic People");
        for (int i = 0; i < 520; ++i) {
            const bool employee = i >= 500;
            auto person = world.CreateGameObject(employee ? "Employee" : "Client", crowd);
            auto renderer = person->AddComponent<platform::rendering::MeshRenderer>(
                std::make_shared<platform::rendering::Material>(employee ? "Employee" : "Client"));
            renderer->shape = platform::rendering::MeshShape::Figure;
            renderer->center = {0, 0.9f, 0};
            renderer->size = {0.5f, 1.8f, 0.5f};
            people_.push_back(person);
        }
    }

    std::filesystem::path path_;
    core::app::AppOptions options_;
    salon::game::GameServerConnection connection_{salon::app::StartLocalGameServer,
                                                  salon::ui::RegisterUiComponents};
    std::unique_ptr<core::app::Application> application_;
    std::shared_ptr<salon::rules::IClientsSystem> clients_;
    std::shared_ptr<salon::game::people::PeopleSpawnService> spawner_;
    std::vector<platform::Ref<platform::GameObject>> people_;
    int employees_ = 0;
    long frame_ = 0;
};

// The game scene in play; the game's frame runs between timings, so that people walk.
void GameSceneLoop(benchmark::State& state, bool wholeDrawing) {
    const bool synthetic = state.range(0) != 0;
    SalonInPlay salon;
    if (const auto failed = salon.Start(synthetic); !failed.empty()) {
        state.SkipWithError(failed.c_str());
        return;
    }
    // The headless screen (1080 x 1920), or the window's default one.
    if (state.range(1) != 0) {
        salon.engine().screen().SetResolution(platform::window::WindowFrontEnd::kDefaultWidth,
                                              platform::window::WindowFrontEnd::kDefaultHeight);
    }
    platform::window::SceneDrawList list;
    platform::window::OffscreenTarget target(salon.engine().screen().width, salon.engine().screen().height);
    target.DrawScene(salon.engine());
    std::size_t items = 0;
    for (auto _ : state) {
        state.PauseTiming();
        salon.Step();
        state.ResumeTiming();
        if (wholeDrawing) {
            target.DrawScene(salon.engine());
        } else {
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
    struct Folder {
        std::filesystem::path path =
            std::filesystem::temp_directory_path() / ("salon-window-bench-" + std::to_string(::getpid()));
        Folder() { std::filesystem::remove_all(path); }
        ~Folder() { std::filesystem::remove_all(path); }
    } folder;
    platform::Resources::SetRoot(SALON_ASSETS_DIR);
    core::app::AppOptions options;
    options.dataDir = folder.path / "data";
    options.autoEnter = false;
    salon::game::GameServerConnection connection{salon::app::StartLocalGameServer,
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
        // Five seconds of the splash: the boot done, the tip shown.
        for (int i = 0; i < 300; ++i) {
            application.Frame(1.0f / 60.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        platform::window::OffscreenTarget target(1080, 1920);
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
    for (int i = 0; i < 500; ++i) {
        auto object = engine.world().CreateGameObject(std::string(kinds[i % 5]) + "_" + std::to_string(i));
        object->transform().SetPosition({-5.4f + static_cast<float>(i % 20) * 0.57f,
                                         -9.5f + static_cast<float>(i / 20) * 0.78f,
                                         static_cast<float>(i % 7)});
        object->AddComponent<platform::rendering::SpriteRenderer>()->size = {0.5f, 0.5f};
    }
    auto canvas = engine.world().CreateGameObject("Hud");
    canvas->AddComponent<platform::ui::Canvas>();
    for (int i = 0; i < 200; ++i) {
        auto label = engine.world().CreateGameObject("Label" + std::to_string(i), canvas);
        auto rect = label->AddComponent<platform::ui::RectTransform>();
        rect->anchorMin = rect->anchorMax = {0, 0};
        rect->anchoredPosition = {60.0f + static_cast<float>(i % 8) * 130,
                                  40.0f + static_cast<float>(i / 8) * 75};
        rect->sizeDelta = {120, 40};
        auto text = label->AddComponent<platform::ui::Text>();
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
