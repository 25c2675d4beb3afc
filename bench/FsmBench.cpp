#include <benchmark/benchmark.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/fsm/AsyncLoadedFsm.h"
#include "core/fsm/Fsm.h"
#include "core/fsm/SubFSMLoader.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/fsm/MachineComponent.h"
#include "platform/fsm/MachineLibrary.h"
#include "platform/fsm/actions/StockActions.h"
#include "platform/objects/GameObject.h"

namespace {

constexpr int kMachines = 500;
constexpr float kFrame = 1.0f / 60.0f;

// Appending (rather than "S" + text) keeps GCC 12's -Wrestrict false positive away in Release builds.
std::string Numbered(const char* stem, int i) {
    std::string name(stem);
    name.append(std::to_string(i));
    return name;
}

// Five states in a ring, three actions each: a wait that moves on every 0.1 s, and two actions that work
// on every step (a test and a store), so every machine updates three actions per frame.
std::string RingMachine() {
    nlohmann::ordered_json states = nlohmann::ordered_json::array();
    for (int i = 0; i < 5; ++i) {
        states.push_back(
            {{"name", Numbered("S", i)},
             {"actions",
              {{{"type", "Wait"}, {"params", {{"time", 0.1}, {"finishEvent", "NEXT"}}}},
               {{"type", "BoolTest"},
                {"params", {{"boolVariable", {{"var", "Flag"}}}, {"isTrue", "NEXT"}, {"everyFrame", true}}}},
               {{"type", "SetIntValue"},
                {"params", {{"variable", {{"var", "Count"}}}, {"value", i}, {"everyFrame", true}}}}}},
             {"transitions", {{"NEXT", Numbered("S", (i + 1) % 5)}}}});
    }
    return nlohmann::ordered_json{
        {"variables", {{{"name", "Flag"}, {"type", "bool"}}, {{"name", "Count"}, {"type", "int"}}}},
        {"states", states}}
        .dump();
}

// 500 people, each a ring machine behind its wrapper; `running` enables every wrapper.
struct RingPeople {
    platform::Engine engine;
    std::vector<platform::Ref<core::fsm::Fsm>> machines;

    explicit RingPeople(bool running) {
        auto library = std::make_shared<platform::fsm::MachineLibrary>();
        platform::fsm::actions::RegisterStockActions(library->Actions());
        const auto definition = library->Read(nlohmann::ordered_json::parse(RingMachine()), "bench");
        for (int i = 0; i < kMachines; ++i) {
            auto object = engine.world().CreateGameObject(Numbered("Person", i));
            object->AddComponent<platform::fsm::MachineComponent>(library, definition);
            auto fsm = object->AddComponent<core::fsm::Fsm>();
            fsm->Initialize();
            if (running) fsm->Enable();
            machines.push_back(std::move(fsm));
        }
    }

    // Each wrapper ticked once per frame (the engine's own frame is not timed).
    void Run(benchmark::State& state) {
        for (auto _ : state) {
            state.PauseTiming();
            engine.Step(kFrame);
            state.ResumeTiming();
            for (const auto& fsm : machines) fsm->Tick(kFrame);
        }
        state.SetItemsProcessed(state.iterations() * kMachines);
    }
};

void BM_TickFiveHundredMachines(benchmark::State& state) { RingPeople(true).Run(state); }
BENCHMARK(BM_TickFiveHundredMachines)->Unit(benchmark::kMicrosecond);

// The floor under the machine figure: the same wrappers with their machines off, so each tick ends at the
// enabled check. What ticking 500 wrappers costs (with the paused engine step) before any machine runs.
void BM_TickFiveHundredDisabledWrappers(benchmark::State& state) { RingPeople(false).Run(state); }
BENCHMARK(BM_TickFiveHundredDisabledWrappers)->Unit(benchmark::kMicrosecond);

// The reference: the same 500 ring machines written by hand as a switch over the state, one record each.
// Same machines, states, timings and outcomes (the wait moves on every sixth frame, the test never fires,
// the store runs on the other frames); what differs is the memory: one 16-byte record per machine (8 KB in
// all, held in the first-level cache) where each runtime machine reads some twenty cache lines of its
// wrapper, component and arena per step, and no paused engine step between frames (BM_PausedFrameOnly).
void BM_TickFiveHundredSwitchLoopMachines(benchmark::State& state) {
    struct RingRecord {
        int state = 0;
        float elapsed = 0;
        bool flag = false;
        int count = 0;
    };
    std::vector<RingRecord> machines(kMachines);
    float frame = kFrame;
    for (auto _ : state) {
        benchmark::DoNotOptimize(frame);
        for (auto& machine : machines) {
            bool next = false;
            machine.elapsed += frame;  // the wait
            if (machine.elapsed >= 0.1f) next = true;
            if (!next && machine.flag) next = true;  // the test
            if (!next) {
                switch (machine.state) {  // the store
                    case 0:
                        machine.count = 0;
                        break;
                    case 1:
                        machine.count = 1;
                        break;
                    case 2:
                        machine.count = 2;
                        break;
                    case 3:
                        machine.count = 3;
                        break;
                    default:
                        machine.count = 4;
                        break;
                }
            }
            if (next) {
                machine.state = (machine.state + 1) % 5;
                machine.elapsed = 0;
            }
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kMachines);
}
BENCHMARK(BM_TickFiveHundredSwitchLoopMachines)->Unit(benchmark::kMicrosecond);

// What the machine benchmarks spend on their frame alone: the paused engine step between timed sections,
// with nothing timed. Their figures include it (the timer's own pause and resume); the switch loop's do not.
void BM_PausedFrameOnly(benchmark::State& state) {
    platform::Engine engine;
    for (int i = 0; i < kMachines; ++i) engine.world().CreateGameObject(Numbered("Person", i));
    for (auto _ : state) {
        state.PauseTiming();
        engine.Step(kFrame);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PausedFrameOnly)->Unit(benchmark::kMicrosecond);

// 500 people as the game builds them: a root wrapper with nine sub-machine wrappers below it, one of them
// running (the first or the last of the list, by the argument) while the root and the other eight are
// frozen or stopped. Each tree is ticked once per frame.
void BM_TickFiveHundredPeopleWithSubMachines(benchmark::State& state) {
    constexpr int kSubMachines = 9;
    const int running = static_cast<int>(state.range(0));
    platform::Engine engine;
    auto library = std::make_shared<platform::fsm::MachineLibrary>();
    platform::fsm::actions::RegisterStockActions(library->Actions());
    const auto definition = library->Read(
        nlohmann::ordered_json::parse(
            R"({"states": [{"name": "Run", "actions": [{"type": "Wait", "params": {"time": 1000}}]}]})"),
        "bench");
    platform::DiContainer container;
    core::fsm::SubFSMLoader::BindFactory(container);
    container.Finalize();
    const auto addWrapper = [&](const std::string& name, const platform::Ref<platform::GameObject>& parent) {
        auto object = engine.world().CreateGameObject(name, parent);
        object->AddComponent<platform::fsm::MachineComponent>(library, definition);
        auto fsm = object->AddComponent<core::fsm::AsyncLoadedFsm>();
        fsm->prefix = "Sub";
        container.Inject(fsm);
        return fsm;
    };
    std::vector<platform::Ref<core::fsm::AsyncLoadedFsm>> people;
    for (int i = 0; i < kMachines; ++i) {
        const auto root = addWrapper(Numbered("Person", i), {});
        for (int s = 0; s < kSubMachines; ++s) addWrapper(Numbered("Sub", s), root->gameObject());
        root->Initialize();
        root->Enable();
        root->Children()[static_cast<std::size_t>(running)].Get()->Enable();
        people.emplace_back(root);
    }
    for (auto _ : state) {
        state.PauseTiming();
        engine.Step(kFrame);
        state.ResumeTiming();
        for (const auto& person : people) person->Tick(kFrame);
    }
    state.SetItemsProcessed(state.iterations() * kMachines);
}
BENCHMARK(BM_TickFiveHundredPeopleWithSubMachines)->Arg(0)->Arg(8)->Unit(benchmark::kMicrosecond);

}  // namespace
