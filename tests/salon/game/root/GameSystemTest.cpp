/*
 * Drives the game's root component through its life cycle and checks which systems it initialises,
 * ticks and disposes, and in what order. The systems are reached through hooks kept by name, so
 * most tests put recording lambdas there in place of real systems and compare the resulting trace.
 * Frames come from engine.Step, and the mode calls decide which hooks a frame reaches. Further
 * tests bind real or counting services in the container before the root is injected, to check
 * saving, the clock lock, the gameplay events and shutdown.
 */
#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "data/save/ISaveService.h"
#include "modules/statistics/StatisticsSystem.h"
#include "modules/time/TimeService.h"
#include "modules/walk/UnitWalkSystem.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/objects/GameObject.h"
#include "salon/game/root/GameSystem.h"
#include "salon/game/wiring/GameSceneInstaller.h"
#include "salon/rules/styles/StyleFakes.h"

namespace salon::game::root {
namespace {

using Names = std::vector<std::string>;

// Counts the ordinary saves only; a forced remote save would not show in the number.
struct CountingSave : data::save::ISaveService {
    void Initialize() override {}
    void Dispose() override {}
    void Load(std::weak_ptr<data::save::ISaveDataEventListener>) override {}
    void Save(std::weak_ptr<data::save::ISaveDataEventListener>) override { ++saves; }
    void ForceSaveInRemote(std::weak_ptr<data::save::ISaveDataEventListener>) override {}
    [[nodiscard]] std::shared_ptr<data::save::GamePersistentModelBase> PersistentModelBase() const override {
        return nullptr;
    }
    int saves = 0;
};

// One counter for minutes, hours and days, so a zero means that the clock announced nothing at
// all.
struct CountingClockListener : modules::time::Secondary::ITimeEventsListener {
    void OnGameMinuteElapsed(int) override { ++events; }
    void OnGameHourElapsed(int) override { ++events; }
    void OnGameDayElapsed(int) override { ++events; }
    int events = 0;
};

// Every system the root could know of, including those not built yet: a marked entry must stay silent
// even when a hook is there.
const Names kEverySystem = {"camera service",
                            "walk system",
                            "currency service",
                            "statistics system",
                            "zones system",
                            "people system",
                            "clients system",
                            "schedule service",
                            "city system",
                            "styles system",
                            "select service",
                            "video service",
                            "timed jobs system",
                            "financial summary service",
                            "vfx service",
                            "actors system",
                            "boosting system",
                            "story system",
                            "managers service",
                            "video booster system",
                            "resources effects service",
                            "cut-scene system",
                            "quest system",
                            "marketing service",
                            "tutorials service",
                            "tutorial gate",
                            "UI system",
                            "profits multiplier system",
                            "flash offer system",
                            "prop people system",
                            "waiting area service",
                            "employees system",
                            "cards service",
                            "game clock"};

struct GameSystemTest : ::testing::Test {
    platform::Engine engine;
    platform::DiContainer container;
    platform::Ref<GameSystem> root;
    Names trace;

    // Injection is what connects the root to the container's services, so a test must bind them
    // before calling this. Hooks set by hand come after it, replacing what injection put under the
    // same name.
    void Create() {
        auto object = engine.world().CreateGameObject("GameSystem");
        root = object->AddComponent<GameSystem>();
        container.Inject(root);
    }

    // Every hook records "<kind> <name>".
    void TraceEverySystem() {
        // Fills all three tables for every name, whether or not the root has an entry for it in
        // that phase. A name absent from the trace was therefore skipped by the root's own order
        // and not for want of a hook. The lambdas copy the name because they outlive the loop.
        for (const std::string& name : kEverySystem) {
            root->Hooks().initialize[name] = [this, name](float) { trace.push_back("init " + name); };
            root->Hooks().dispose[name] = [this, name](float) { trace.push_back("dispose " + name); };
            root->Hooks().tick[name] = [this, name](float) { trace.push_back("tick " + name); };
        }
    }

    static Names Prefixed(const std::string& kind, const Names& names) {
        Names out;
        for (const auto& name : names) out.push_back(kind + " " + name);
        return out;
    }
};

TEST_F(GameSystemTest, InitialiseDisposeAndTickRunTheirOrdersSkippingWhatIsNotBuilt) {
    Create();
    TraceEverySystem();

    root->Initialize();
    // The order is part of the expectation, not just the set of names. Employees system, cards
    // service and game clock have hooks but are absent here, so initialising must pass them over.
    EXPECT_EQ(trace, Prefixed("init", {"camera service",
                                       "walk system",
                                       "currency service",
                                       "statistics system",
                                       "zones system",
                                       "people system",
                                       "clients system",
                                       "schedule service",
                                       "city system",
                                       "styles system",
                                       "select service",
                                       "video service",
                                       "timed jobs system",
                                       "financial summary service",
                                       "vfx service",
                                       "actors system",
                                       "boosting system",
                                       "story system",
                                       "managers service",
                                       "video booster system",
                                       "resources effects service",
                                       "cut-scene system",
                                       "quest system",
                                       "marketing service",
                                       "tutorials service",
                                       "tutorial gate",
                                       "UI system",
                                       "profits multiplier system",
                                       "flash offer system",
                                       "prop people system",
                                       "waiting area service"}));

    trace.clear();
    // Initialize alone does not select a mode; StartGame turns gameplay on, so that the next frame
    // ticks the full list.
    root->StartGame();
    engine.Step(0.1f);
    // The clock comes first, so the systems ticked after it in the same frame work with the new
    // game time. Employees system is ticked though it is not in the initialise order.
    EXPECT_EQ(trace,
              Prefixed("tick", {"game clock", "UI system", "camera service", "walk system", "people system",
                                "clients system", "employees system", "timed jobs system", "boosting system",
                                "video booster system", "profits multiplier system", "flash offer system",
                                "zones system", "marketing service", "waiting area service"}));

    trace.clear();
    root->ResumeCutscene();
    engine.Step(0.1f);
    // A cut-scene frame keeps just the UI, the camera and walking going. The game clock is not
    // among them, so game time stands still during a cut-scene.
    EXPECT_EQ(trace, Prefixed("tick", {"UI system", "camera service", "walk system"}));

    trace.clear();
    root->Dispose();
    // This is an order of its own, not the initialise order reversed: the clients system goes
    // first, then the UI. Cards service is disposed without having been initialised, while
    // marketing service, employees system and game clock are left out.
    EXPECT_EQ(trace, Prefixed("dispose", {"clients system",
                                          "UI system",
                                          "camera service",
                                          "walk system",
                                          "statistics system",
                                          "zones system",
                                          "people system",
                                          "currency service",
                                          "schedule service",
                                          "timed jobs system",
                                          "financial summary service",
                                          "vfx service",
                                          "actors system",
                                          "city system",
                                          "story system",
                                          "styles system",
                                          "managers service",
                                          "video service",
                                          "select service",
                                          "boosting system",
                                          "cards service",
                                          "video booster system",
                                          "resources effects service",
                                          "cut-scene system",
                                          "quest system",
                                          "tutorials service",
                                          "tutorial gate",
                                          "profits multiplier system",
                                          "flash offer system",
                                          "prop people system",
                                          "waiting area service"}));
}

TEST_F(GameSystemTest, InitialiseAndDisposeRunOncePerCycle) {
    Create();
    TraceEverySystem();
    root->Dispose();  // before Initialize: nothing
    EXPECT_TRUE(trace.empty());
    root->Initialize();
    const auto once = trace.size();
    // The second call must add nothing to the trace: a system set up twice would show as a longer
    // one.
    root->Initialize();
    EXPECT_EQ(trace.size(), once);
    EXPECT_TRUE(root->IsInitialized);
    root->Dispose();
    // Repeating Dispose is harmless too, and the flag it clears is what lets the next Initialize
    // run the full order again.
    root->Dispose();
    EXPECT_FALSE(root->IsInitialized);
    trace.clear();
    root->Initialize();  // a restart runs the whole order again
    EXPECT_EQ(trace.size(), once);
}

TEST_F(GameSystemTest, ModesKeepAtMostOneFlagAndNothingTicksWhilePaused) {
    Create();
    TraceEverySystem();
    // Starting the game first shows that the mode alone is not enough: frames reach no hook until
    // Initialize has run.
    root->StartGame();
    engine.Step(0.1f);  // not initialised: nothing
    EXPECT_TRUE(trace.empty());

    root->Initialize();
    root->PauseGameplay();
    trace.clear();
    engine.Step(0.1f);
    EXPECT_TRUE(trace.empty());

    // The rows form one sequence, each starting from the state the row before it left. Resuming
    // one mode clears the other flag, whereas pausing clears its own flag only. PauseCutscene
    // after StartGame therefore leaves gameplay running.
    const struct {
        const char* step;
        void (GameSystem::*operation)();
        bool gameplay, cutscene;
    } rows[] = {
        {"ResumeGameplay", &GameSystem::ResumeGameplay, true, false},
        {"ResumeCutscene", &GameSystem::ResumeCutscene, false, true},
        {"PauseCutscene", &GameSystem::PauseCutscene, false, false},
        {"ResumeCutscene", &GameSystem::ResumeCutscene, false, true},
        {"StartGame", &GameSystem::StartGame, true, false},
        {"PauseCutscene", &GameSystem::PauseCutscene, true, false},
        {"PauseGameplay", &GameSystem::PauseGameplay, false, false},
    };
    for (const auto& row : rows) {
        ((*root).*row.operation)();
        EXPECT_EQ(root->IsGameplayRunning, row.gameplay) << row.step;
        EXPECT_EQ(root->IsCutsceneRunning, row.cutscene) << row.step;
    }
}

TEST_F(GameSystemTest, GameplayPausesAndResumesReachTheGameplayEventsListenerAndCutscenesDoNot) {
    struct Modes : styletest::Gameplay {
        Names heard;
        void OnGameplayPaused() override { heard.push_back("paused"); }
        void OnGameplayResumed() override { heard.push_back("resumed"); }
    };
    auto events = std::make_shared<Modes>();
    // Bound under the interface and before Create, since the root picks up its listener during
    // injection.
    container.Bind<rules::IGameplayEventsListener>().FromInstance(
        std::shared_ptr<rules::IGameplayEventsListener>(events));
    Create();
    root->StartGame();
    // The cut-scene calls below change the running flags but are not reported. Gameplay is already
    // off when PauseGameplay is called, yet the listener still hears "paused", so the report
    // follows the call and not a change of the flag.
    root->ResumeCutscene();
    root->PauseCutscene();
    root->PauseGameplay();
    root->ResumeGameplay();
    EXPECT_EQ(events->heard, (Names{"resumed", "paused", "resumed"}));
}

TEST_F(GameSystemTest, AHeldTimeFlowLockStopsTheClockAndTicksTheRest) {
    auto listener = std::make_shared<CountingClockListener>();
    auto clock = std::make_shared<modules::time::TimeService>(modules::time::TimeService::Ports{
        std::make_shared<const modules::time::TimeServiceSettings>(), nullptr, listener, {}, nullptr});
    container.Bind<modules::time::Primary::ITimeService>().FromInstance(clock);
    Create();
    clock->SetGameTime(1200);
    // A tick of zero length lets the clock deal with the jump to 1200 before the counter is reset,
    // so events caused by setting the time are not counted below.
    clock->Tick(0);
    listener->events = 0;
    int peopleTicks = 0;
    root->Hooks().tick["people system"] = [&](float) { ++peopleTicks; };
    bool locked = true;
    // The root asks this predicate again while frames run, so changing the local variable is
    // enough to release the clock. Both lambdas here refer to locals and must not be called after
    // the test returns.
    root->SetTimeFlowLock([&] { return locked; });
    root->Initialize();
    root->StartGame();

    // Twenty seconds at 4 game minutes a second would be 80 minutes, enough to pass an hour mark,
    // so a clock that ran despite the lock would be noticed in both the time and the events.
    for (int frame = 0; frame < 20; ++frame) engine.Step(1.0f);  // over an hour of game time
    EXPECT_EQ(clock->GameTime(), 1200);
    EXPECT_EQ(listener->events, 0);
    EXPECT_EQ(peopleTicks, 20);

    locked = false;
    engine.Step(1.0f);
    // 60 minutes over 15 seconds is 4 minutes for this one-second step, hence 1204. The locked 20
    // seconds are not made up for afterwards, which would have given 1284. The four minutes arrive
    // as a single event.
    EXPECT_EQ(clock->GameTime(), 1204);  // 15 real seconds a game hour
    EXPECT_EQ(listener->events, 1);
}

TEST_F(GameSystemTest, LosingFocusSavesOnlyDuringGameplayOncePerEvent) {
    auto save = std::make_shared<CountingSave>();
    container.Bind<data::save::ISaveService>().FromInstance(save);
    Create();
    auto& application = engine.application();
    root->Initialize();

    // The root is initialised but no mode is running, so losing focus must not save. Getting the
    // focus back does not save either.
    application.SetFocus(false);  // before StartGame
    application.SetFocus(true);
    EXPECT_EQ(save->saves, 0);

    root->ResumeCutscene();
    // A cut-scene does not count as gameplay, so pausing the application during one writes
    // nothing.
    application.SetPaused(true);
    application.SetPaused(false);
    EXPECT_EQ(save->saves, 0);

    root->ResumeGameplay();
    application.SetFocus(false);
    // Focus loss and pause are handled as separate events with no merging, so each adds one save
    // and the count goes from 0 to 2.
    application.SetPaused(true);  // arriving together: two saves
    EXPECT_EQ(save->saves, 2);
    // Quitting saves as well while gameplay is on, even though the application is already paused
    // and out of focus.
    application.Quit();
    EXPECT_EQ(save->saves, 3);
}

TEST_F(GameSystemTest, InjectionFillsTheHooksOfTheSystemsTheContainerHas) {
    container.Bind<modules::walk::UnitWalkSystem>().FromInstance(
        std::make_shared<modules::walk::UnitWalkSystem>(
            modules::walk::UnitWalkSystem::Ports{.jobThreads = 1}));
    container.Bind<modules::statistics::Primary::IStatisticsSystem>().FromInstance(
        std::make_shared<modules::statistics::StatisticsSystem>());
    // Nothing is traced here: the tables are looked at just as injection left them, with entries
    // only for the two systems bound above.
    Create();
    Names initialized;
    for (const auto& [name, hook] : root->Hooks().initialize) initialized.push_back(name);
    Names ticked;
    for (const auto& [name, hook] : root->Hooks().tick) ticked.push_back(name);
    // The table lists its hooks by name, not in running order; the root initialises the walk
    // system before the statistics system. Statistics needs no per-frame work and so has no tick
    // hook.
    EXPECT_EQ(initialized, (Names{"statistics system", "walk system"}));
    EXPECT_EQ(ticked, (Names{"walk system"}));
}

TEST_F(GameSystemTest, DestroyingTheRootShutsTheWalkEngineDown) {
    // The test shares ownership of the walk system, so the object survives the root and can still
    // be asked after the root is gone.
    auto walk = std::make_shared<modules::walk::UnitWalkSystem>(
        modules::walk::UnitWalkSystem::Ports{.jobThreads = 1});
    container.Bind<modules::walk::UnitWalkSystem>().FromInstance(walk);
    Create();
    root->Initialize();
    auto walker = engine.world().CreateGameObject("Walker");
    // A valid handle first proves that the engine accepts units, so the refusal at the end can
    // only come from the shutdown.
    EXPECT_NE(walk->AddNewUnit(walker), modules::walk::UnitWalkSystem::NO_HANDLE);

    // Dispose is not called by hand: destroying the object has to bring the shutdown about. The
    // zero-length step gives the engine a frame to finish the destruction before the check.
    engine.world().Destroy(*root->gameObject().Get());
    engine.Step(0.0f);
    EXPECT_EQ(walk->AddNewUnit(walker), modules::walk::UnitWalkSystem::NO_HANDLE);
}

TEST(GameRootEntries, PrintsEveryEntryStillMarkedNotBuilt) {
    // Joins the root's entries with those of the scene installer into one printed list. The list
    // itself may grow or shrink without failing the test; only the entries named below must be
    // absent.
    auto marked = GameSystem::NotBuiltEntries();
    for (const auto& entry : wiring::GameSceneInstaller::NotBuiltEntries()) marked.push_back(entry);
    for (const auto& entry : marked) std::cout << "not built: " << entry << '\n';
    // The glue of the tutorial gate, the managers and the profits multiplier is built: none is marked any
    // more.
    for (const char* built :
         {"pending glue: clock listener: ENERGY tutorial on the main menu (UI system, tutorial gate)",
          "pending glue: gameplay events listener: tutorial due once the last menu closes (tutorial gate)",
          "pending glue: managers listener: header refresh (UI system)",
          "pending glue: profits multiplier listener: HUD booster-timer tab (UI system)"})
        EXPECT_EQ(std::ranges::find(marked, built), marked.end()) << built;
}

}  // namespace
}  // namespace salon::game::root
