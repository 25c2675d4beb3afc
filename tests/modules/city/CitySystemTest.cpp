/*
 * Builds the city system through the module's own installer and checks how it loads, reloads,
 * refuses, fails and disposes cities. The scene, zone, save, listener and path doubles append to
 * one shared Trace, so a test can compare the order of steps across services as a single vector.
 * Loads and unloads are tasks that advance as the engine steps frames, hence the waiting in Await.
 * Controllers come from Initialize, which a test calls before loading a city. The last two tests
 * need no engine and check the city code and the JSON form of the saved record.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CityFakes.h"
#include "core/assets/SceneFinderService.h"
#include "core/json/IJsonSystem.h"
#include "core/json/JsonSystem.h"
#include "modules/ModuleRecordsJson.h"
#include "modules/city/CityPersistentModel.h"
#include "modules/city/CitySystem.h"
#include "modules/city/CityView.h"
#include "modules/time/TimeService.h"
#include "modules/wiring/CityModuleInstaller.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/log/LogCapture.h"

namespace citytest {
namespace {

// A scene loader that takes two frames for either way and can be told to fail loading.
struct Scenes : Secondary::ICitySceneService {
    Scenes(std::shared_ptr<platform::TaskRunner> r, std::shared_ptr<Trace> t)
        : runner(std::move(r)), trace(std::move(t)) {}
    // The name is captured by copy because the body goes on two frames later, when the caller's
    // string may be gone.
    platform::Task<> LoadScene(const std::string& sceneName) override {
        return runner->Run([this, sceneName](platform::TaskOperation<void>&) -> platform::Routine {
            co_await platform::NextFrame{};
            co_await platform::NextFrame{};
            // The flag is read after the wait, so the failure arises inside the running task and
            // not in the call to LoadScene. The throw comes before the push, so a failed load
            // leaves no scene entry in the trace.
            if (fails) throw std::runtime_error("the scene " + sceneName + " could not be loaded");
            trace->push_back("scene " + sceneName + " loaded");
        });
    }
    // Takes no notice of fails, so a test that breaks loading still gets a working unload.
    platform::Task<> UnloadScene() override {
        return runner->Run([this](platform::TaskOperation<void>&) -> platform::Routine {
            co_await platform::NextFrame{};
            co_await platform::NextFrame{};
            trace->push_back("scene unloaded");
        });
    }
    std::shared_ptr<platform::TaskRunner> runner;
    std::shared_ptr<Trace> trace;
    bool fails = false;
};

// The module's installer over recording ports, as a game scene would wire it.
struct CitySystemTest : ::testing::Test {
    // Members are built in this order and destroyed in reverse. The engine has to come first
    // because the runner takes its routines, and scenes in turn takes the runner and the trace.
    platform::Engine engine;
    platform::DiContainer container;
    std::shared_ptr<Trace> trace = std::make_shared<Trace>();
    std::shared_ptr<platform::TaskRunner> runner =
        std::make_shared<platform::TaskRunner>(engine.routines(), "Cities");
    std::shared_ptr<Records> records = std::make_shared<Records>();
    std::shared_ptr<Scenes> scenes = std::make_shared<Scenes>(runner, trace);
    std::shared_ptr<Zones> zones = std::make_shared<Zones>(trace);
    std::shared_ptr<SaveData> save = std::make_shared<SaveData>(trace);
    // Default settings and no other ports: enough to satisfy the time service binding below.
    std::shared_ptr<modules::time::TimeService> clock =
        std::make_shared<modules::time::TimeService>(modules::time::TimeService::Ports{
            std::make_shared<const modules::time::TimeService::Settings>(), nullptr, nullptr, {}, nullptr});
    // Resolved at the end of the constructor but not initialized, so a test can still change the
    // records that Initialize will read.
    std::shared_ptr<Primary::ICitySystem> system;

    // Binds the ports first, then lets the installer add the module's bindings on top, and
    // resolves the system last.
    CitySystemTest() {
        // The city view the finder meets once a city is loaded.
        auto city = engine.world().CreateGameObject("City");
        city->SetTag("CityView");
        city->AddComponent<CityView>();
        // The count is set apart from the records themselves, so a test can leave a gap in the
        // numbering.
        records->count = 2;
        records->Add(1, "Harbour");
        records->Add(2, "Hills");

        container.Bind<platform::TaskRunner>().FromInstance(runner);
        // The fixture keeps the same object it binds, so setting scenes->fails later reaches the
        // service the system uses.
        container.Bind<Secondary::ICitySceneService>().FromInstance(
            std::shared_ptr<Secondary::ICitySceneService>(scenes));
        container.Bind<Secondary::ICityEventListener>().FromInstance(std::make_shared<Listener>(trace));
        container.Bind<Secondary::ICityPersistentDataService>().FromInstance(
            std::shared_ptr<Secondary::ICityPersistentDataService>(save));
        container.Bind<modules::time::Primary::ITimeService>().FromInstance(
            std::shared_ptr<modules::time::Primary::ITimeService>(clock));
        container.Bind<core::ISceneFinderService>().FromInstance(
            std::make_shared<core::SceneFinderService>(engine.world()));
        container.Bind<Secondary::ICityZonesService>().FromInstance(
            std::shared_ptr<Secondary::ICityZonesService>(zones));
        container.Bind<Secondary::ICityStaticModelsService>().FromInstance(
            std::shared_ptr<Secondary::ICityStaticModelsService>(records));
        container.Bind<Secondary::ICityPathfindingSystem>().FromInstance(std::make_shared<Paths>(trace));
        // The installer is a component, so it needs a game object to sit on.
        const auto installer = engine.world()
                                   .CreateGameObject("Installers")
                                   ->AddComponent<modules::wiring::CityModuleInstaller>();
        // Has to run before the Resolve below, since nothing above binds ICitySystem.
        installer->InstallBindings(container);
        system = container.Resolve<Primary::ICitySystem>();
    }

    // Runs frames until the task is done (at most a hundred).
    template <class T>
    void Await(const platform::Task<T>& task) {
        // The cap is about 1.6 seconds of game time and turns a task that never ends into a test
        // failure instead of a hang.
        for (int i = 0; i < 100 && !task->isDone(); ++i) engine.Step(0.016f);
        ASSERT_TRUE(task->isDone());
    }
    // Also serves refused cities: a refusal is a finished task with a null value, not a failed
    // one, so the expectation holds there too.
    std::shared_ptr<CityController> Load(int city) {
        const auto task = system->LoadCity(city);
        Await(task);
        EXPECT_FALSE(task->failed());
        return task->value();
    }
};

TEST_F(CitySystemTest, InitializeMakesAControllerForEveryCityWithARecord) {
    platform::LogCapture log;
    // Numbers 1 to 3 are counted but 2 has no record. The gap must be skipped rather than end the
    // walk, so city 3 still gets its controller.
    records->count = 3;
    records->byNumber.erase(2);
    records->Add(3, "Valley");
    system->Initialize();
    ASSERT_EQ(system->Cities().size(), 2u);
    EXPECT_EQ(system->FindCity(1)->Model()->staticModel->sceneName, "Harbour");
    EXPECT_EQ(system->FindCity(3)->Model()->level, 3);
    EXPECT_EQ(system->FindCity(2), nullptr);
    EXPECT_TRUE(log.ContainsSubstring("Unable to create controller for city 2. No static model found."));
    EXPECT_TRUE(log.ContainsSubstring("Failed to create controller for city 2"));
    // Both errors belong to city 2: one for the missing static model, one for the controller that
    // could not be made from it.
    EXPECT_EQ(log.Count(platform::LogType::Error), 2);
}

TEST_F(CitySystemTest, LoadingTheCurrentCityUnloadsItsSceneAndLoadsItAgain) {
    platform::LogCapture log;
    system->Initialize();
    const auto first = Load(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(system->CurrentLoadedCity(), first);
    EXPECT_TRUE(system->IsCurrentCity(1));
    ASSERT_NE(first->View(), nullptr);
    // Comparing the whole vector catches an extra, missing or moved step. Zones are created once
    // the scene is there, the save is read after them, and the paths are rebuilt last.
    EXPECT_EQ(*trace, (Trace{"before loaded C01", "scene Harbour loaded", "zones created", "save loaded",
                             "loaded C01", "paths rebuilt"}));
    EXPECT_TRUE(log.ContainsSubstring("#CITY# Loaded successfully!"));

    trace->clear();
    // The pointers are compared, so the reload has to reuse the controller made by Initialize.
    EXPECT_EQ(Load(1), first);
    // Loading the current city again is not a shortcut: the zones go before their scene does, and
    // then the full load sequence runs from its start.
    EXPECT_EQ(*trace, (Trace{"before unloaded C01", "zones disposed", "scene unloaded", "unloaded C01",
                             "before loaded C01", "scene Harbour loaded", "zones created", "save loaded",
                             "loaded C01", "paths rebuilt"}));
    system->Tick(0.1f);
    EXPECT_EQ(trace->back(), "tick");
}

TEST_F(CitySystemTest, ACityWithoutAControllerIsRefusedAndTheCurrentOneStays) {
    system->Initialize();
    const auto current = Load(1);
    // Gives CityToLoad a known value, so the check at the end can tell that the refused 9 did not
    // replace or clear it.
    system->SetCityToLoad(2);
    platform::LogCapture log;
    EXPECT_EQ(Load(9), nullptr);
    system->SetCityToLoad(9);
    EXPECT_TRUE(log.ContainsSubstring("No CityController for city 9. Ignoring LoadCity."));
    EXPECT_TRUE(log.ContainsSubstring("No city level 9 found."));
    EXPECT_EQ(system->CurrentLoadedCity(), current);
    EXPECT_EQ(system->CityToLoad(), system->FindCity(2));
}

TEST_F(CitySystemTest, AFailingLoadStepEndsLoadCityWithALoggedFailureAndNoCity) {
    struct Case {
        const char* what;
        bool sceneFails;
        bool portThrows;
        const char* error;
    };
    for (const Case c : {Case{"scene", true, false, "the scene Harbour could not be loaded"},
                         Case{"port", false, true, "zone data broken"}}) {
        // Both flags are set on each pass, so the second case does not inherit the scene failure
        // of the first.
        scenes->fails = c.sceneFails;
        zones->throws = c.portThrows;
        system->Initialize();
        platform::LogCapture log;
        // Calls LoadCity directly rather than through Load, so that the expectations can name the
        // case.
        const auto task = system->LoadCity(1);
        Await(task);
        EXPECT_FALSE(task->failed()) << c.what;  // the caller gets an answer, not an error
        EXPECT_EQ(task->value(), nullptr) << c.what;
        EXPECT_EQ(system->CurrentLoadedCity(), nullptr) << c.what;
        // The logged line ends with the text of the exception, whether it came out of the scene
        // task or was thrown by the zones port.
        EXPECT_TRUE(log.ContainsSubstring(std::string("#CITY# Loading city 1 failed: ") + c.error)) << c.what;
    }
    // Once the port mends, the city loads.
    scenes->fails = false;
    zones->throws = false;
    // There is no new Initialize here: the controllers survive a failed load and can be used
    // again.
    EXPECT_NE(Load(1), nullptr);
}

// Unlike a throwing port, a save that reports failure does not end the load; the last step,
// rebuilding the paths, is still reached.
TEST_F(CitySystemTest, UnreadableSavedDataIsLoggedAndTheLoadGoesOn) {
    save->ok = false;
    system->Initialize();
    platform::LogCapture log;
    EXPECT_NE(Load(1), nullptr);
    EXPECT_TRUE(log.ContainsSubstring("#CITY# Load failed!"));
    EXPECT_EQ(trace->back(), "paths rebuilt");
}

TEST_F(CitySystemTest, DisposeUnloadsTheCurrentCityAndDropsTheControllers) {
    system->Initialize();
    Load(2);
    trace->clear();
    // Dispose returns a task because unloading the scene takes frames, so the state below is
    // checked after the wait.
    Await(system->Dispose());
    EXPECT_EQ(*trace, (Trace{"before unloaded C02", "zones disposed", "scene unloaded", "unloaded C02"}));
    EXPECT_EQ(system->CurrentLoadedCity(), nullptr);
    EXPECT_TRUE(system->Cities().empty());
}

// Two digits are a minimum width, not a fixed one: 7 is padded to C07, while 123 stays whole as
// C123.
TEST(CityModelTest, CityCodeHasAtLeastTwoDigits) {
    for (const auto& [level, code] :
         std::vector<std::pair<int, std::string>>{{1, "C01"}, {7, "C07"}, {12, "C12"}, {123, "C123"}}) {
        CityController city(std::make_shared<CityModel>(level, std::make_shared<CityStaticModel>()), {});
        EXPECT_EQ(city.CityCode(), code);
    }
}

TEST(CityModelTest, ANewCityRecordHoldsItsInitialMoneyAndRoundTrips) {
    // The initial 500 counts as money already earned, so it appears in the current, accumulated
    // and lifetime amounts, but not in the pending one.
    CityPersistentModel<> record(500);
    EXPECT_EQ(record.currency.currencyType, "Money");
    EXPECT_EQ(record.currency.amount, 500);
    EXPECT_EQ(record.currency.accumulatedAmount, 500);
    EXPECT_EQ(record.currency.lifetimeAmount, 500);
    EXPECT_EQ(record.currency.amountPending, 0);
    EXPECT_TRUE(record.zones.empty());
    EXPECT_EQ(record.sumaryPersistentModel.hourlyIncome, 0);
    EXPECT_EQ(CityPersistentModel<>().currency.amount, 0);

    auto zone = std::make_shared<modules::zones::ZoneSaveModel>();
    zone->id = "chair_1";
    zone->templateId = "chair";
    zone->level = 2;
    // The map key repeats the zone's own id.
    record.zones["chair_1"] = zone;
    record.timestamp = 1700000000;
    core::json::JsonSystem json(nullptr);
    const auto text = json.SerializeObject(record);
    // The result may be empty, so it is asserted before the text is dereferenced below.
    ASSERT_TRUE(text);
    const auto back = json.DeserializeObject<CityPersistentModel<>>(*text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->timestamp, 1700000000);
    ASSERT_EQ(back->zones.count("chair_1"), 1u);
    EXPECT_EQ(back->zones.at("chair_1")->level, 2);
    EXPECT_EQ(back->currency.lifetimeAmount, 500);
}

}  // namespace
}  // namespace citytest
