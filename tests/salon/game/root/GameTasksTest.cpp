/*
 * Drives four tasks of the game root, three for start-up and one for clean-up, through a real
 * engine, with hand-written fakes in place of the save, city, zone, tutorial and welcome-menu
 * services. A test puts the wanted state into the fakes or scenes, adds the task to a game object,
 * hands it what it needs and only then calls TryStart. Tasks that need frames are stepped in a
 * bounded loop, so one that hangs fails an expectation instead of blocking the run; the others
 * must complete inside TryStart. Results are read from what the fakes recorded, from the captured
 * log, from the statistics and from the set of loaded scenes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/LoadingScreen.h"
#include "data/save/ISaveService.h"
#include "modules/city/Primary/ICitySystem.h"
#include "modules/statistics/StatisticsSystem.h"
#include "modules/tutorials/Primary/ITutorialsService.h"
#include "modules/zones/Primary/IZonesSystem.h"
#include "platform/assets/Resources.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/fixtures/TempFolder.h"
#include "platform/fsm/MachineLibrary.h"
#include "platform/log/LogCapture.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/World.h"
#include "platform/scenes/SceneManager.h"
#include "salon/game/root/GameRootOrders.h"
#include "salon/game/root/GameSystem.h"
#include "salon/game/root/IWelcomeMenuController.h"
#include "salon/game/root/tasks/GameTasks.h"
#include "salon/game/statistics/VeskoStatisticsService.h"
#include "salon/game/wiring/GameComponents.h"
#include "salon/rules/save/GamePersistentModel.h"
#include "salon/rules/zones/SalonZoneFakes.h"

namespace salon::game::root {
namespace {

using modules::zones::ZoneController;

// Holds one save record that exists from construction, so the task finds a record without any
// Load. Loading and saving do nothing and never call a listener.
struct HeldSave : data::save::ISaveService {
    std::shared_ptr<rules::GamePersistentModel> record = std::make_shared<rules::GamePersistentModel>();
    void Initialize() override {}
    void Dispose() override {}
    void Load(std::weak_ptr<data::save::ISaveDataEventListener>) override {}
    void Save(std::weak_ptr<data::save::ISaveDataEventListener>) override {}
    void ForceSaveInRemote(std::weak_ptr<data::save::ISaveDataEventListener>) override {}

  protected:
    // Hands out the same record object on each call, so a change a test makes to it between two
    // runs is seen by the next run.
    std::shared_ptr<data::save::GamePersistentModelBase> PersistentModelBase() const override {
        return record;
    }
};

// A city system whose load ends as the test says: with a city, without one, or failed.
struct ScriptedCities : modules::city::Primary::ICitySystem {
    // Failed gives a task that ended with an error; NoCity gives one that succeeded but carries a
    // null controller. Callers have to handle both, because success alone does not mean there is a
    // city.
    enum class Outcome { Failed, NoCity };
    Outcome outcome = Outcome::Failed;
    // Levels asked for, in call order. It is not cleared between runs, so a test that runs the
    // task twice reads back() for the latest one.
    std::vector<int> loads;
    CityMap cities;
    [[nodiscard]] std::shared_ptr<modules::city::CityController> CurrentLoadedCity() const override {
        return nullptr;
    }
    [[nodiscard]] std::shared_ptr<modules::city::CityController> CityToLoad() const override {
        return nullptr;
    }
    [[nodiscard]] const CityMap& Cities() const override { return cities; }
    void Initialize() override {}
    platform::Task<> Dispose() override { return platform::CompletedTask(); }
    void Tick(float) override {}
    // The level is recorded before the outcome is chosen, so a failing load is counted too. No
    // frame has to pass for the load itself to end.
    platform::Task<std::shared_ptr<modules::city::CityController>> LoadCity(int level) override {
        loads.push_back(level);
        if (outcome == Outcome::Failed)
            return platform::FailedTask<std::shared_ptr<modules::city::CityController>>(
                "the scene is missing");
        // Completed by hand before it is returned; an operation left open here would keep the
        // awaiting task from ever finishing.
        auto done =
            std::make_shared<platform::TaskOperation<std::shared_ptr<modules::city::CityController>>>();
        done->Complete(nullptr);
        return done;
    }
    void SetCityToLoad(int) override {}
    [[nodiscard]] std::shared_ptr<modules::city::CityController> FindCity(int) const override {
        return nullptr;
    }
    [[nodiscard]] bool CanUnlockCity(int) const override { return false; }
    [[nodiscard]] bool IsCityUnlocked(int) const override { return false; }
    [[nodiscard]] bool IsCurrentCity(int) const override { return false; }
};

// Holds the zones a test adds straight to the public vector. Create and the lookups for a single
// zone give null, so code under test can only reach these zones through the calls that return
// several.
struct HeldZones : modules::zones::Primary::IZonesSystem {
    void Initialize() override {}
    void Dispose() override {}
    void Tick(float) override {}
    std::shared_ptr<ZoneController> Create(const std::string&, const std::string&) override {
        return nullptr;
    }
    void Remove(const std::string&) override {}
    [[nodiscard]] std::shared_ptr<ZoneController> Find(const std::string&) const override { return nullptr; }
    // The predicate is not evaluated: all held zones come back, also those it would reject. A test
    // cannot use this fake to prove that a caller filters correctly.
    [[nodiscard]] std::vector<std::shared_ptr<ZoneController>> Find(const Predicate&) const override {
        return zones;
    }
    [[nodiscard]] std::shared_ptr<ZoneController> FindFirst(const Predicate&) const override {
        return nullptr;
    }
    [[nodiscard]] const std::vector<std::shared_ptr<ZoneController>>& Zones() const override { return zones; }
    std::vector<std::shared_ptr<ZoneController>> zones;
};

struct TaskLoadCurrentCityTest : ::testing::Test {
    TaskLoadCurrentCityTest() {
        // The fakes are kept under their own types so tests can reach their fields, while the cast
        // hands the container the interface it is bound under. Both pointers share one object, so
        // edits made after Finalize still reach the task.
        container.Bind<data::save::ISaveService>().FromInstance(
            std::static_pointer_cast<data::save::ISaveService>(save));
        container.Bind<modules::city::Primary::ICitySystem>().FromInstance(
            std::static_pointer_cast<modules::city::Primary::ICitySystem>(cities));
        container.Bind<modules::zones::Primary::IZonesSystem>().FromInstance(
            std::static_pointer_cast<modules::zones::Primary::IZonesSystem>(zones));
        container.Bind<statistics::VeskoStatisticsService>().FromInstance(statistics);
        // Comes after the last Bind and before Run injects anything from the container.
        container.Finalize();
    }

    // Runs the task to its end, at most a second of frames.
    platform::Ref<TaskLoadCurrentCity> Run() {
        // Each call creates a new task object over the same fakes, so one test can run the task
        // several times and see what carries over.
        auto task =
            engine.world().CreateGameObject("TaskLoadCurrentCity")->AddComponent<TaskLoadCurrentCity>();
        // Must precede TryStart, because the task uses its services from the moment it starts.
        container.Inject(task);
        task->TryStart();
        // After 60 steps the task is returned even if it is still running, so a caller that
        // depends on completion has to check IsCompleted itself.
        for (int i = 0; i < 60 && !task->IsCompleted(); ++i) engine.Step(1.0f / 60.0f);
        return task;
    }

    // Makes a zone and appends it to the held ones; zones pile up within a test, so a later Run
    // sees the earlier ones as well.
    std::shared_ptr<rules::VeskoZoneController> Zone(const std::string& id, const std::string& type,
                                                     int level) {
        auto record = salontest::SalonRig::Record(id, 5);
        // Set before the rig makes the zone from the record. This type, not the id, is the key
        // under which the statistics count it, so two chairs with different ids share one counter.
        record->zoneType = type;
        auto zone = rig.Make(id, record);
        zone->model()->level = level;
        zones->zones.push_back(zone);
        return zone;
    }

    // Declared first, so it is constructed before the engine and destroyed after it, and also
    // covers messages logged while the engine is set up or torn down.
    platform::LogCapture log;
    platform::Engine engine;
    platform::DiContainer container;
    salontest::SalonRig rig;
    std::shared_ptr<HeldSave> save = std::make_shared<HeldSave>();
    std::shared_ptr<ScriptedCities> cities = std::make_shared<ScriptedCities>();
    std::shared_ptr<HeldZones> zones = std::make_shared<HeldZones>();
    std::shared_ptr<modules::statistics::StatisticsSystem> statisticsSystem =
        std::make_shared<modules::statistics::StatisticsSystem>();
    // Takes statisticsSystem in its initializer, and members are initialized in declaration order,
    // so it has to stay below that field.
    std::shared_ptr<statistics::VeskoStatisticsService> statistics =
        std::make_shared<statistics::VeskoStatisticsService>(statisticsSystem);
};

TEST_F(TaskLoadCurrentCityTest, AFailedOrEmptyCityLoadIsLoggedAndTheTaskStillCompletes) {
    save->record->currentCityLevel = 2;
    for (const auto outcome : {ScriptedCities::Outcome::Failed, ScriptedCities::Outcome::NoCity}) {
        // Without this the second pass would still hold the error of the first, and the count
        // would be 2 instead of 1.
        log.Clear();
        cities->outcome = outcome;
        const auto task = Run();
        EXPECT_TRUE(task->IsCompleted());
        EXPECT_EQ(cities->loads.back(), 2);
        EXPECT_EQ(log.Count(platform::LogType::Error), 1);
        // The blank after the number is part of the match: a line about city 20 would not pass for
        // city 2.
        EXPECT_TRUE(log.ContainsSubstring("#Salon# Loading city 2 ")) << "the line names the city";
    }
}

TEST_F(TaskLoadCurrentCityTest, ANewGameCountsEachBuiltZoneOncePerLevelFromOneToItsOwn) {
    // The counts are kept in this system, so it is initialized before the run that writes them.
    statisticsSystem->Initialize();
    cities->outcome = ScriptedCities::Outcome::NoCity;
    // A zone adds one to each level from 1 up to its own. Levels 3 and 1 give level 1 two counts,
    // and levels 2 and 3 one count each, from the first chair alone. Level 0 has no level in that
    // range, so the reception adds nothing.
    Zone("B_CHAIR_CUT_1", "ChairCut", 3);
    Zone("B_CHAIR_CUT_2", "ChairCut", 1);
    Zone("B_RECEPTION_AREA", "Reception", 0);
    (void)Run();
    // A static flag, read through the class, so it survives the task that set it; the second run
    // below has to turn it back to false.
    EXPECT_TRUE(TaskLoadCurrentCity::IsNewGame);
    EXPECT_EQ(statistics->GetZonesGotLevelCount("ChairCut", 1), 2);
    EXPECT_EQ(statistics->GetZonesGotLevelCount("ChairCut", 2), 1);
    EXPECT_EQ(statistics->GetZonesGotLevelCount("ChairCut", 3), 1);
    EXPECT_EQ(statistics->GetZonesGotLevelCount("Reception", 1), 0) << "an unbuilt zone counts nothing";

    // A returning game seeds nothing.
    save->record->cities.records.emplace(1, rules::VeskoCityPersistentModel{});
    // The extra level-1 chair makes a second seeding visible: adding all three chairs to the old
    // counts would give 5 and counting afresh would give 3, while the expected 2 is the untouched
    // result of the first run.
    Zone("B_CHAIR_CUT_3", "ChairCut", 1);
    (void)Run();
    EXPECT_FALSE(TaskLoadCurrentCity::IsNewGame);
    EXPECT_EQ(statistics->GetZonesGotLevelCount("ChairCut", 1), 2);
}

}  // namespace
}  // namespace salon::game::root

namespace salon::game::root {
namespace {

// A start scene showing a bare loading screen beside the scene the task runs in.
struct TaskUnloadStartSceneTest : ::testing::Test {
    // The resource root is shared by the whole process, so the old one is read before SetRoot
    // replaces it, and the destructor puts it back for the tests that follow.
    TaskUnloadStartSceneTest() : previousRoot(platform::Resources::Root()) {
        std::filesystem::create_directories(folder.Path() / "scenes");
        // The folder has to exist already, since a file stream does not create directories. The
        // stream is a temporary that closes at the end of the statement, so the file is fully
        // written before any scene is loaded.
        std::ofstream(folder.Path() / "scenes" / "Start.json")
            << R"({ "objects": [ { "name": "Loading", "components": [ { "type": "RectTransform" },
                  { "type": "CanvasGroup" }, { "type": "LoadingScreen" } ] } ] })";
        std::ofstream(folder.Path() / "scenes" / "Main.json") << R"({ "objects": [] })";
        platform::Resources::SetRoot(folder.Path());
        // Scene files name their components by type string, so the game's types are registered
        // before a scene that uses them is loaded.
        RegisterGameComponents(engine.scenes().componentRegistry(),
                               std::make_shared<platform::fsm::MachineLibrary>());
        engine.scenes().RegisterScene("Main");
        engine.scenes().RegisterScene("Start");
        engine.scenes().LoadScene("Main");
    }
    // The body runs before the members are destroyed, so the root no longer points into the
    // temporary folder when that folder goes.
    ~TaskUnloadStartSceneTest() override { platform::Resources::SetRoot(previousRoot); }

    // The name is set after the component is added but before the caller starts the task, so the
    // task must not read it earlier than TryStart.
    platform::Ref<TaskUnloadStartScene> Task() {
        auto task =
            engine.world().CreateGameObject("TaskUnloadStartScene")->AddComponent<TaskUnloadStartScene>();
        task->sceneName = "Start";
        return task;
    }

    platform::LogCapture log;
    // Declared above the engine and therefore destroyed after it, so the scene files last as long
    // as the engine that loads them.
    platform::testing::TempFolder folder{"salon-unload"};
    std::filesystem::path previousRoot;
    platform::Engine engine;
};

TEST_F(TaskUnloadStartSceneTest, FadesTheLoadingScreenTheStartSceneShowsThenUnloadsIt) {
    engine.scenes().LoadScene("Start", platform::LoadSceneMode::Additive);
    const auto screen = engine.world().FindObjectOfType<core::ui::LoadingScreen>();
    // Stops the test here when the scene gave no loading screen, because the next lines
    // dereference it.
    ASSERT_TRUE(screen);
    // Puts the screen in its fully shown state, so there is a fade to wait for when the task
    // starts.
    screen->Initialize();
    screen->ShowInstantly();
    const auto task = Task();
    task->TryStart();
    bool hiddenBeforeUnload = false;
    for (int i = 0; i < 120 && !task->IsCompleted(); ++i) {
        engine.Step(1.0f / 60.0f);
        // Updated only after steps that end with the start scene still loaded, so the value left
        // over belongs to the last such frame. A fade that finished in the same step as the
        // unload, or after it, would leave it false.
        if (engine.scenes().IsSceneLoaded("Start"))
            hiddenBeforeUnload = log.ContainsSubstring("finished hidding");
    }
    EXPECT_TRUE(task->IsCompleted());
    EXPECT_FALSE(engine.scenes().IsSceneLoaded("Start"));
    EXPECT_TRUE(hiddenBeforeUnload) << "the fade ran while the start scene was still there";
}

// The start scene is registered but was not loaded, and no frame is stepped: the task has to
// complete inside TryStart itself.
TEST_F(TaskUnloadStartSceneTest, CompletesAtOnceWhenTheStartSceneIsGone) {
    const auto task = Task();
    task->TryStart();
    EXPECT_TRUE(task->IsCompleted());
}

}  // namespace
}  // namespace salon::game::root

namespace salon::game::root {
namespace {

// The clean-up task keeps the game root it was injected with; the root's object may be gone by the time
// the task runs (the game scene torn down first).
TEST(TaskCleanGameTest, DisposesTheGameRootOnlyWhileItsObjectLives) {
    // Log, engine, container and root are made anew in each pass, so the destroyed root of the
    // second cannot affect the first.
    for (const bool destroyed : {false, true}) {
        SCOPED_TRACE(destroyed ? "root destroyed" : "root alive");
        platform::LogCapture log;
        platform::Engine engine;
        platform::DiContainer container;
        platform::Ref<GameSystem> root =
            engine.world().CreateGameObject("GameSystem")->AddComponent<GameSystem>();
        container.Bind<GameSystem>().FromInstance(root);
        container.Finalize();
        std::vector<std::string> disposed;
        // Set before Initialize, and the only hook the test adds. The list therefore shows not
        // just whether the root was disposed but how often: disposing twice would give two entries
        // and fail the comparison.
        root->Hooks().dispose[std::string(kZones)] = [&](float) { disposed.emplace_back("zones"); };
        root->Initialize();
        const auto task = engine.world().CreateGameObject("TaskCleanGame")->AddComponent<TaskCleanGame>();
        container.Inject(task);

        if (destroyed) {
            engine.world().Destroy(*root->gameObject().Get());
            // A frame of zero seconds lets the engine finish the destruction without moving any
            // timer on.
            engine.Step(0.0f);
            // The container, the task and the local Ref still refer to the root at this point, so
            // an expired pointer shows that none of them owns it.
            EXPECT_TRUE(root.weak().expired()) << "the task keeps the destroyed root alive";
        }
        task->TryStart();
        EXPECT_TRUE(task->IsCompleted());
        EXPECT_EQ(disposed, destroyed ? std::vector<std::string>{} : std::vector<std::string>{"zones"});
    }
}

// The welcome-back port as the start-up task drives it: what it was asked, and the screen's hide by hand.
struct ScriptedWelcomeMenu : IWelcomeMenuController {
    void SetData(std::shared_ptr<modules::away::Secondary::IAwaySimulationResult>) override {}
    bool HasToShow() const override { return hasToShow; }
    // Keeps the callback instead of calling it, so the screen counts as open until the test calls
    // onHidden. If Show is never called, onHidden stays empty, which the test uses to tell the
    // cases apart.
    void Show(std::function<void()> hidden) override {
        ++shows;
        onHidden = std::move(hidden);
    }
    void ApplyResult() override { ++applies; }
    bool hasToShow = true;
    int shows = 0;
    int applies = 0;
    std::function<void()> onHidden;
};

// Only the running flag matters to the welcome task; the other calls do nothing.
struct RunningTutorial : modules::tutorials::Primary::ITutorialsService {
    bool IsAnyTutorialRunning() const override { return running; }
    void Initialize() override {}
    std::string FindTutorialToStart() const override { return {}; }
    void CompleteCompletedTutorials() override {}
    void StartTutorial(const std::string&) override {}
    void FinishTutorial(const std::string&) override {}
    void OnGameplayEventTriggered(const std::string&) override {}
    void Dispose() override {}
    bool running = false;
};

// With income to offer the screen is shown and the task waits for it to hide; during a tutorial or a
// cut-scene the income is applied without the screen; with nothing to offer the task just completes.
TEST(TaskTryShowWelcomeMenuTest, ShowsTheScreenOrAppliesTheIncomeWithoutIt) {
    enum class Moment { Nothing, Free, Tutorial, CutScene };
    // The counts and the completion expected directly after TryStart, before any screen has
    // hidden. No row expects both a show and an apply.
    struct Case {
        Moment moment;
        int shows, applies;
        bool completesAtOnce;
    } cases[] = {
        {Moment::Nothing, 0, 0, true},
        {Moment::Free, 1, 0, false},
        {Moment::Tutorial, 0, 1, true},
        {Moment::CutScene, 0, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.moment));
        platform::Engine engine;
        auto welcome = std::make_shared<ScriptedWelcomeMenu>();
        // Income is on offer during the tutorial and the cut-scene too, so those rows differ from
        // Free only in what blocks the screen.
        welcome->hasToShow = c.moment != Moment::Nothing;
        auto tutorials = std::make_shared<RunningTutorial>();
        tutorials->running = c.moment == Moment::Tutorial;
        platform::Ref<GameSystem> root =
            engine.world().CreateGameObject("GameSystem")->AddComponent<GameSystem>();
        root->IsCutsceneRunning = c.moment == Moment::CutScene;
        const auto task =
            engine.world().CreateGameObject("TaskTryShowWelcomeMenu")->AddComponent<TaskTryShowWelcomeMenu>();
        // The dependencies are passed directly, without a container, and before the start as in
        // the other tests.
        task->InjectDependencies(welcome, tutorials, root);
        task->TryStart();
        EXPECT_EQ(welcome->shows, c.shows);
        EXPECT_EQ(welcome->applies, c.applies);
        EXPECT_EQ(task->IsCompleted(), c.completesAtOnce);
        // Filled only in the Free case. Calling it must complete the task at once, as no frame is
        // stepped between the call and the check.
        if (welcome->onHidden) {
            welcome->onHidden();
            EXPECT_TRUE(task->IsCompleted()) << "the screen has hidden";
        }
    }
}

}  // namespace
}  // namespace salon::game::root
