#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "SalonInPlay.h"
#include "salon/rules/cutscenes/ICutSceneSystem.h"

// A chapter's cut-scene in the booted salon (the returning player's save, 100 clients spread over the road):
// loading and starting its machine, and a game frame while it waits on its first dialog line, against a
// gameplay frame of the same salon.

namespace {

// Chapter 3: not played in the save, so finishing it marks it played and saves; both stay outside the timing.
constexpr const char* kCutScene = "MAIN_CHAPTER_3";
constexpr std::size_t kCrowd = 100;

std::shared_ptr<salon::rules::ICutSceneSystem> CutScenes(bench::SalonInPlay& salon) {
    const auto container = salon.Container();
    return container ? container->TryResolve<salon::rules::ICutSceneSystem>() : nullptr;
}

}  // namespace

static void BM_CutSceneLoadAndStart(benchmark::State& state) {
    bench::SalonInPlay salon;
    if (const auto failed = salon.Start(false, kCrowd); !failed.empty()) {
        state.SkipWithError(failed.c_str());
        return;
    }
    const auto cutScenes = CutScenes(salon);
    if (!cutScenes) {
        state.SkipWithError("no cut-scene system");
        return;
    }
    for (auto _ : state) {
        cutScenes->PlayCutScene(kCutScene);
        state.PauseTiming();
        if (!cutScenes->IsAnyCutScenePlaying()) {
            state.SkipWithError("the cut-scene did not start");
            break;
        }
        cutScenes->FinishCurrentCutScene();
        salon.Step();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CutSceneLoadAndStart)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

// Frames of the salon, with the chapter's cut-scene playing (waiting on its first line) or not.
static void RunFrames(benchmark::State& state, bool cutScene) {
    bench::SalonInPlay salon;
    if (const auto failed = salon.Start(false, kCrowd); !failed.empty()) {
        state.SkipWithError(failed.c_str());
        return;
    }
    const auto cutScenes = CutScenes(salon);
    if (!cutScenes) {
        state.SkipWithError("no cut-scene system");
        return;
    }
    const auto play = [&] {
        cutScenes->PlayCutScene(kCutScene);
        // Past the cover, to the first line.
        for (int i = 0; i < 60; ++i) salon.Step();
    };
    if (cutScene) play();
    for (auto _ : state) {
        if (cutScene && !cutScenes->IsAnyCutScenePlaying()) {
            // The idle-restart tap may have dismissed the lines.
            state.PauseTiming();
            play();
            state.ResumeTiming();
        }
        salon.Step();
    }
    state.counters["clients"] = salon.clients();
    state.counters["cut-scene playing"] = cutScenes->IsAnyCutScenePlaying() ? 1 : 0;
}

static void BM_FrameWhileACutScenePlays(benchmark::State& state) { RunFrames(state, true); }
BENCHMARK(BM_FrameWhileACutScenePlays)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

static void BM_GameplayFrameOfTheSameSalon(benchmark::State& state) { RunFrames(state, false); }
BENCHMARK(BM_GameplayFrameOfTheSameSalon)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
