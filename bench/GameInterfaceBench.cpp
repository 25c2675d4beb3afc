// The game scene's interface over the returning player's salon in play: opening a menu (its first opening
// in the process and every later one: the tree made active, its pooled parts, the first frame of its 0.2 s
// transition), a game frame with the HUD and the header shown against one without them, and the drawing
// of the salon with the header over it in the window's software renderer. Each reports the engine's own
// frame time beside its figure.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

#include "SalonInPlay.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/World.h"
#include "platform/window/OffscreenTarget.h"
#include "salon/ui/framework/MenuController.h"
#include "salon/ui/framework/VeskoUISystem.h"
#include "salon/ui/framework/popups/ChoicePopupController.h"
#include "salon/ui/framework/popups/GenericPopupController.h"
#include "salon/ui/hud/VeskoHeaderWidget.h"

namespace {

using Clock = std::chrono::steady_clock;
using bench::SalonInPlay;

double Milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

// The engine's own frame (without drawing) averaged over 60 game frames, in milliseconds.
double EngineFrameMs(SalonInPlay& salon) {
    double total = 0;
    constexpr int kFrames = 60;
    for (int i = 0; i < kFrames; ++i) {
        salon.Step();
        total += salon.engine().lastFrameSeconds();
    }
    return total / kFrames * 1000;
}

// The salon left to its own clients: the interface's cost is not lost in a crowd's.
std::unique_ptr<SalonInPlay> QuietSalon(benchmark::State& state) {
    auto salon = std::make_unique<SalonInPlay>();
    if (const auto failed = salon->Start(false, 0); !failed.empty()) {
        state.SkipWithError(failed.c_str());
        return nullptr;
    }
    return salon;
}

platform::Ref<platform::GameObject> HeaderObject(SalonInPlay& game) {
    const auto headers = game.engine().world().FindObjectsOfType<salon::ui::hud::VeskoHeaderWidget>(true);
    return headers.empty() ? platform::Ref<platform::GameObject>() : headers.front()->gameObject();
}

// One opening: the menu asked for and the frame that starts its transition.
template <class Open>
double OpeningMs(SalonInPlay& salon, Open&& open) {
    const auto start = Clock::now();
    open();
    salon.Step();
    return Milliseconds(Clock::now() - start);
}

// Opens the menu once as the first opening, then again at every iteration (timed by hand); each is closed
// again, its 0.2 s transition run out, outside the timing.
template <class Open, class Close, class TMenu>
void OpeningLoop(benchmark::State& state, SalonInPlay& salon, Open&& open, Close&& close,
                 const platform::Ref<TMenu>& menu) {
    const auto closeFully = [&] {
        close();
        for (int i = 0; i < 20; ++i) salon.Step();
    };
    state.counters["engine_frame_ms"] = EngineFrameMs(salon);
    state.counters["first_opening_ms"] = OpeningMs(salon, open);
    const auto object = menu ? menu->gameObject() : platform::Ref<platform::GameObject>();
    if (!object || !object->activeInHierarchy()) {
        state.SkipWithError("the menu did not open");
        return;
    }
    closeFully();
    double later = 0;
    long openings = 0;
    for (auto _ : state) {
        const double ms = OpeningMs(salon, open);
        state.SetIterationTime(ms / 1000);
        later += ms;
        ++openings;
        closeFully();
    }
    state.counters["later_opening_ms"] = openings > 0 ? later / static_cast<double>(openings) : 0.0;
}

}  // namespace

// The message popup, through its controller.
static void BM_OpenGenericPopup(benchmark::State& state) {
    const auto game = QuietSalon(state);
    if (!game) return;
    const auto container = game->Container();
    const auto controller = container->TryResolve<salon::ui::framework::GenericPopupController>();
    if (!controller) {
        state.SkipWithError("the generic popup's controller is missing");
        return;
    }
    OpeningLoop(
        state, *game,
        [&] {
            controller->ShowMenu("Salon news", "A new style is in fashion: come and see it.", "Continue", "");
        },
        [&] { controller->HideMenu(); }, controller->menu);
}
BENCHMARK(BM_OpenGenericPopup)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(200);

// The quit confirmation, as the back key opens it: the UI system fills the choice popup.
static void BM_OpenQuitConfirmation(benchmark::State& state) {
    const auto game = QuietSalon(state);
    if (!game) return;
    const auto systems = game->engine().world().FindObjectsOfType<salon::ui::framework::VeskoUISystem>();
    const auto controller = game->Container()->TryResolve<salon::ui::framework::ChoicePopupController>();
    if (systems.size() != 1 || !controller) {
        state.SkipWithError("the UI system or the choice popup's controller is missing");
        return;
    }
    const auto ui = systems.front();
    OpeningLoop(
        state, *game, [&] { ui->ShowCloseGamePopup(); }, [&] { controller->HideMenu(); }, controller->menu);
}
BENCHMARK(BM_OpenQuitConfirmation)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(200);

// Game frames in turns of 30: the HUD and the header shown, the HUD alone, neither; each turn's frames are
// timed whole (the engine step and the game's glue around it). The differences are the header's and the
// whole interface's cost per frame.
static void BM_GameFrameWithHeader(benchmark::State& state) {
    const auto game = QuietSalon(state);
    if (!game) return;
    const auto header = HeaderObject(*game);
    const auto hud = game->engine().world().Find("MainMenu");
    if (!header || !hud) {
        state.SkipWithError("the header or the HUD is missing");
        return;
    }
    constexpr int kTurn = 30;
    struct Arm {
        bool hud, header;
        double seconds = 0;
        long frames = 0;
    } arms[] = {{true, true}, {true, false}, {false, false}};
    for (auto _ : state) {
        for (Arm& arm : arms) {
            state.PauseTiming();
            hud->SetActive(arm.hud);
            header->SetActive(arm.header);
            game->Step();  // the change settles outside the measure
            state.ResumeTiming();
            for (int i = 0; i < kTurn; ++i) {
                const auto start = Clock::now();
                game->Step();
                arm.seconds += std::chrono::duration<double>(Clock::now() - start).count();
                ++arm.frames;
            }
        }
    }
    hud->SetActive(true);
    header->SetActive(true);
    const auto perFrameUs = [](const Arm& arm) {
        return arm.frames > 0 ? arm.seconds / static_cast<double>(arm.frames) * 1e6 : 0.0;
    };
    state.counters["frame_hud_header_us"] = perFrameUs(arms[0]);
    state.counters["frame_hud_only_us"] = perFrameUs(arms[1]);
    state.counters["frame_no_interface_us"] = perFrameUs(arms[2]);
    state.counters["header_added_us"] = perFrameUs(arms[0]) - perFrameUs(arms[1]);
    state.counters["interface_added_us"] = perFrameUs(arms[0]) - perFrameUs(arms[2]);
    state.counters["engine_frame_ms"] = EngineFrameMs(*game);
}
BENCHMARK(BM_GameFrameWithHeader)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// The salon in play (500 clients, 20 employees) drawn off-screen with the header over it, or without it;
// the game's frame runs between the drawings, so that people walk.
static void BM_DrawSalonWithHeader(benchmark::State& state) {
    const bool withHeader = state.range(0) != 0;
    SalonInPlay salon;
    if (const auto failed = salon.Start(false); !failed.empty()) {
        state.SkipWithError(failed.c_str());
        return;
    }
    const auto header = HeaderObject(salon);
    if (!header) {
        state.SkipWithError("the header is missing");
        return;
    }
    header->SetActive(withHeader);
    state.counters["engine_frame_ms"] = EngineFrameMs(salon);
    platform::window::OffscreenTarget target(salon.engine().screen().width, salon.engine().screen().height);
    target.DrawScene(salon.engine());  // the first drawing loads fonts and renders the text once
    for (auto _ : state) {
        state.PauseTiming();
        salon.Step();
        state.ResumeTiming();
        target.DrawScene(salon.engine());
    }
    header->SetActive(true);
}
BENCHMARK(BM_DrawSalonWithHeader)->ArgNames({"header"})->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
