#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/salon/DormantComponents.h"
#include "app/salon/LocalServerStarter.h"
#include "core/app/AppOptions.h"
#include "core/app/Application.h"
#include "core/ui/ButtonBase.h"
#include "modules/tutorials/Primary/ITutorialsService.h"
#include "platform/assets/Resources.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Scene.h"
#include "platform/objects/World.h"
#include "platform/scenes/SceneManager.h"
#include "salon/game/GameServerConnection.h"
#include "salon/game/tutorials/pointers/ScreenPointer.h"
#include "salon/rules/cutscenes/ICutSceneSystem.h"
#include "salon/ui/dialog/DialogPopup.h"
#include "salon/ui/wiring/UiComponents.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

std::shared_ptr<platform::DiContainer> GameContainer(core::app::Application& application) {
    const auto scene = application.engine().scenes().GetSceneByName("Game");
    return scene ? scene->container() : nullptr;
}

bool CutScenePlaying(core::app::Application& application) {
    const auto container = GameContainer(application);
    const auto cutScenes = container ? container->TryResolve<salon::rules::ICutSceneSystem>() : nullptr;
    return cutScenes && cutScenes->IsAnyCutScenePlaying();
}

// A player's tap on the dialog box: completes the line being typed, or dismisses it.
void TapDialog(core::app::Application& application) {
    const auto popup = application.engine().world().FindObjectOfType<salon::ui::dialog::DialogPopup>();
    auto* button = popup.Get() ? popup.Get()->backgroundButton.Get() : nullptr;
    if (button) button->onClick.Invoke();
}

bool WorldPointerShown(core::app::Application& application) {
    const auto pointer =
        application.engine().world().FindObjectOfType<salon::game::tutorials::WorldPointer>(true);
    return pointer.Get() && pointer.Get()->gameObject()->activeInHierarchy();
}

// A new player on the local server, each on a data folder of its own.
class NewPlayers {
  public:
    NewPlayers()
        : base_(std::filesystem::temp_directory_path() /
                ("salon-newgame-bench-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(base_);
        platform::Resources::SetRoot(SALON_ASSETS_DIR);
        options_.dataDir = base_ / "server";
        started_ = connection_.Open(options_);
    }
    ~NewPlayers() {
        connection_.Close();
        std::filesystem::remove_all(base_);
    }
    NewPlayers(const NewPlayers&) = delete;
    NewPlayers& operator=(const NewPlayers&) = delete;

    [[nodiscard]] bool started() const { return started_; }
    std::unique_ptr<core::app::Application> Next() {
        options_.dataDir = base_ / ("player-" + std::to_string(run_++));
        return std::make_unique<core::app::Application>(options_, connection_.Registration());
    }

  private:
    std::filesystem::path base_;
    core::app::AppOptions options_;
    salon::game::GameServerConnection connection_{app::salon::StartLocalGameServer,
                                                  [](platform::ComponentRegistry& registry) {
                                                      salon::ui::RegisterUiComponents(registry);
                                                      app::salon::RegisterDormantComponents(registry);
                                                  }};
    bool started_ = false;
    int run_ = 0;
};

// Frames back to back until `done`, tapping the dialog every tenth frame, at most 60 s of wall time (the
// local server answers in real time). The number of frames, or -1.
int FramesUntil(core::app::Application& application, const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    int frames = 0;
    while (!done() && std::chrono::steady_clock::now() < deadline) {
        application.Frame(kFrame);
        if (++frames % 10 == 0) TapDialog(application);
    }
    return done() ? frames : -1;
}

// From the boot to the first tutorial pointer shown.
int BootToFirstPointer(core::app::Application& application) {
    if (!application.Boot()) return -1;
    const int toCutScene = FramesUntil(application, [&] { return CutScenePlaying(application); });
    if (toCutScene < 0) return -1;
    const int toPointer = FramesUntil(application, [&] { return WorldPointerShown(application); });
    return toPointer < 0 ? -1 : toCutScene + toPointer;
}

}  // namespace

// A new game from its boot to the first tutorial pointer: login, game data, the splash's enter press, the
// game scene, the first chapter's cut-scene tapped through, INTRO started by the chapter's end and its first
// line tapped away. Frames of 1/60 s run back to back, so the authored waits (the splash, the typing of the
// lines, the cut-scene's timed steps) cost frames, not wall time. Counter: frames to the pointer.
static void BM_NewGameToFirstTutorialPointer(benchmark::State& state) {
    NewPlayers players;
    if (!players.started()) {
        state.SkipWithError("the local server did not start");
        return;
    }
    double frames = 0;
    for (auto _ : state) {
        const auto application = players.Next();
        const int count = BootToFirstPointer(*application);
        if (count < 0) {
            state.SkipWithError("no tutorial pointer was shown");
            break;
        }
        frames += count;
    }
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_NewGameToFirstTutorialPointer)->Unit(benchmark::kMillisecond)->Iterations(3);

// One game frame of the new game's salon with INTRO's machine and its world pointer running (1), and the
// same salon once INTRO is finished and its pointer gone (0).
static void BM_GameFrameWithTutorial(benchmark::State& state) {
    NewPlayers players;
    if (!players.started()) {
        state.SkipWithError("the local server did not start");
        return;
    }
    const auto application = players.Next();
    if (BootToFirstPointer(*application) < 0) {
        state.SkipWithError("no tutorial pointer was shown");
        return;
    }
    if (state.range(0) == 0) {
        const auto container = GameContainer(*application);
        const auto tutorials =
            container ? container->TryResolve<modules::tutorials::Primary::ITutorialsService>() : nullptr;
        if (tutorials) tutorials->FinishTutorial("INTRO");
        const auto pointer =
            application->engine().world().FindObjectOfType<salon::game::tutorials::WorldPointer>(true);
        if (pointer.Get()) pointer.Get()->gameObject()->SetActive(false);
        if (!tutorials || tutorials->IsAnyTutorialRunning()) {
            state.SkipWithError("INTRO did not finish");
            return;
        }
    }
    for (auto _ : state) application->Frame(kFrame);
}
BENCHMARK(BM_GameFrameWithTutorial)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
