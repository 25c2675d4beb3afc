// The authored test city loaded from its file through the module's default services.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/assets/BlueprintCollectionLoader.h"
#include "core/assets/SceneFinderService.h"
#include "core/json/IJsonSystem.h"
#include "core/json/JsonSystem.h"
#include "core/wiring/FsmWrapperComponents.h"
#include "modules/ModuleRecordsJson.h"
#include "modules/city/CityPersistentModel.h"
#include "modules/city/CitySceneDefaultService.h"
#include "modules/city/CitySystem.h"
#include "modules/city/CityZonesDefaultService.h"
#include "modules/time/TimeService.h"
#include "modules/wiring/CityComponents.h"
#include "modules/wiring/CityModuleInstaller.h"
#include "modules/wiring/TimeComponents.h"
#include "modules/wiring/ZoneComponents.h"
#include "modules/wiring/ZonesGameDefaultInstaller.h"
#include "modules/wiring/ZonesModuleInstaller.h"
#include "modules/zones/ZoneFakes.h"
#include "modules/zones/ZoneView.h"
#include "modules/zones/ZonesInSceneDefaultService.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/fsm/MachineLibrary.h"
#include "platform/fsm/actions/StockActions.h"
#include "platform/log/LogCapture.h"
#include "platform/scenes/SceneManager.h"
#include "platform/wiring/FsmComponents.h"

namespace citytest {
namespace {

using namespace modules::city;
using modules::zones::ZoneView;
namespace zones = modules::zones;

// One city whose scene is the module's test city.
struct TestCities : Secondary::ICityStaticModelsService {
    // The record is read from JSON rather than filled in by hand, so the mapping of the file's
    // keys, such as initial_money, is tested along with the load.
    TestCities() {
        core::json::JsonSystem json(nullptr);
        records.push_back(json.DeserializeObject<CityStaticModel>(
            R"({"id": "city_1", "scene": "TestCity", "initial_money": 500})"));
    }
    int CitiesCount() const override { return static_cast<int>(records.size()); }
    std::shared_ptr<const CityStaticModel> FindCityStaticModel(int n) const override {
        // City numbers start at 1: with one record, 1 gives index 0, while 0 and 2 give null.
        return n >= 1 && n <= CitiesCount() ? records[static_cast<std::size_t>(n - 1)] : nullptr;
    }
    // Kept non-const so that a test can change a record before the city is loaded.
    std::vector<std::shared_ptr<CityStaticModel>> records;
};

// The city's save record: its zones are loaded into the registry.
struct SavedCity : Secondary::ICityPersistentDataService {
    SavedCity(std::string text_, std::shared_ptr<zones::Primary::IZonesSystem> zones_)
        : text(std::move(text_)), zones(std::move(zones_)) {}
    // Returns false only when the text cannot be read. A saved zone is applied to the controller
    // registered under its id, and ids with no controller are skipped, so the scene's zones must
    // be registered before this runs.
    bool TryLoadPersistentModel() override {
        const auto record = json.DeserializeObject<CityPersistentModel<>>(text);
        if (!record) return false;
        for (const auto& [id, zone] : record->zones) {
            if (const auto controller = zones->Find(id); controller && zone) controller->Load(*zone);
        }
        return true;
    }
    std::string text;
    std::shared_ptr<zones::Primary::IZonesSystem> zones;
    core::json::JsonSystem json{nullptr};  // made before the logs are read
};

struct CitySceneTest : ::testing::Test {
    platform::Engine engine;
    std::shared_ptr<platform::fsm::MachineLibrary> machines =
        std::make_shared<platform::fsm::MachineLibrary>();
    platform::DiContainer container;
    std::shared_ptr<platform::TaskRunner> runner =
        std::make_shared<platform::TaskRunner>(engine.routines(), "Cities");
    std::shared_ptr<zonetest::StaticModels> zoneRecords = std::make_shared<zonetest::StaticModels>();
    std::shared_ptr<modules::time::TimeService> clock =
        std::make_shared<modules::time::TimeService>(modules::time::TimeService::Ports{
            std::make_shared<const modules::time::TimeService::Settings>(), nullptr, nullptr, {}, nullptr});
    std::shared_ptr<Primary::ICitySystem> system;

    CitySceneTest() {
        // The component types and state machine actions have to be known before the first load,
        // since the scene file is turned into objects through these registries.
        auto& registry = engine.scenes().componentRegistry();
        modules::wiring::RegisterZoneComponents(registry);
        modules::wiring::RegisterCityComponents(registry);
        modules::wiring::RegisterTimeComponents(registry);
        platform::wiring::RegisterFsmComponents(registry, machines);
        core::wiring::RegisterFsmWrapperComponents(registry);
        platform::fsm::actions::RegisterStockActions(machines->Actions());
        modules::wiring::RegisterZoneActions(machines->Actions());
        engine.scenes().RegisterScene("TestCity");
        // These are template ids. The zones in the scene have ids of their own, such as chair_1,
        // and the save record ties that one to test_chair.
        zoneRecords->Add("test_salon", 3);
        zoneRecords->Add("test_chair", 3);

        using platform::DiContainer;
        modules::wiring::ZonesModuleInstaller().InstallBindings(container);
        modules::wiring::ZonesGameDefaultInstaller().InstallBindings(container);
        core::assets::BlueprintCollectionLoader::BindFactory(container);
        container.Bind<zones::Secondary::IZoneStaticModelsService>().FromInstance(
            std::shared_ptr<zones::Secondary::IZoneStaticModelsService>(zoneRecords));
        container.Bind<zones::Secondary::IZonesInSceneService>().FromInstance(
            std::make_shared<zones::ZonesInSceneDefaultService>(engine.world()));
        container.Bind<modules::time::Primary::ITimeService>().FromInstance(
            std::shared_ptr<modules::time::Primary::ITimeService>(clock));
        // The finder is not built by the container, so its dependencies are injected by hand
        // before it is bound.
        auto finder = std::make_shared<core::SceneFinderService>(engine.world());
        finder->Inject(container);
        container.Bind<core::ISceneFinderService>().FromInstance(
            std::shared_ptr<core::ISceneFinderService>(finder));
        container.Bind<platform::TaskRunner>().FromInstance(runner);
        container.Bind<Secondary::ICitySceneService>().FromInstance(
            std::make_shared<CitySceneDefaultService>(engine.scenes(), runner));
        // Bound through a method because it needs other services from the container; they are
        // looked up when this one is first resolved.
        container.Bind<Secondary::ICityZonesService>()
            .FromMethod([](DiContainer& c) {
                return std::make_shared<CityZonesDefaultService>(
                    c.Resolve<zones::Primary::IZonesCreationService>(),
                    c.Resolve<zones::Primary::IZonesHierarchyService>());
            })
            .AsSingle();
        container.Bind<Secondary::ICityPersistentDataService>()
            .FromMethod([](DiContainer& c) {
                // Only the chair has a saved level. The salon is left out on purpose of
                // comparison, so it shows the level a zone has without a save.
                return std::make_shared<SavedCity>(
                    R"({"timestamp": 1, "zones": {"chair_1": {"id": "chair_1", "templateId": "test_chair", "level": 2}}})",
                    c.Resolve<zones::Primary::IZonesSystem>());
            })
            .AsSingle();
        container.Bind<Secondary::ICityStaticModelsService>().FromInstance(std::make_shared<TestCities>());
        // The installer is a component, so it needs a game object to live on before its bindings
        // can be installed.
        engine.world()
            .CreateGameObject("Installers")
            ->AddComponent<modules::wiring::CityModuleInstaller>()
            ->InstallBindings(container);
        system = container.Resolve<Primary::ICitySystem>();
        // The resolve that follows builds the save service early, so that its JSON system exists
        // before a test starts to capture logs.
        system->Initialize();
        (void)container.Resolve<Secondary::ICityPersistentDataService>();
    }

    // Steps at most 100 frames of 0.016 seconds, 1.6 seconds of engine time, so a stuck task fails
    // the test instead of hanging it. A fatal assertion needs a function returning void, which is
    // why Load reads the value itself.
    template <class T>
    void Await(const platform::Task<T>& task) {
        for (int i = 0; i < 100 && !task->isDone(); ++i) engine.Step(0.016f);
        ASSERT_TRUE(task->isDone());
    }
    std::shared_ptr<CityController> Load(int city) {
        const auto task = system->LoadCity(city);
        Await(task);
        return task->value();
    }
    // Looks the object up afresh on each call, so after a reload it gives the new scene's view. A
    // missing object gives an empty reference.
    platform::Ref<ZoneView> ViewOf(const std::string& name) const {
        const auto object = engine.world().Find(name);
        return object ? object->GetComponent<ZoneView>() : platform::Ref<ZoneView>();
    }
    // Relies on Find passing over inactive objects, so a mistyped path reads the same as an
    // inactive one. The lamp checks guard against that by testing both Lit and Dark in both
    // states.
    bool Active(const std::string& path) const { return engine.world().Find(path) != nullptr; }
};

TEST_F(CitySceneTest, TheCitySceneLoadsWithItsZonesViewScheduleAndSaveRecord) {
    // Capture starts before the load, so the error count covers the whole of it.
    platform::LogCapture log;
    const auto city = Load(1);
    ASSERT_NE(city, nullptr);
    EXPECT_EQ(city->Model()->staticModel->id, "city_1");
    EXPECT_EQ(city->Model()->staticModel->initialMoney, 500);
    EXPECT_TRUE(engine.scenes().IsSceneLoaded("TestCity"));
    EXPECT_EQ(engine.scenes().activeSceneName(), "");  // additive
    ASSERT_NE(city->View(), nullptr);
    EXPECT_TRUE(log.ContainsSubstring("#CITY# Loaded successfully!"));
    EXPECT_EQ(log.Count(platform::LogType::Error), 0);

    const auto zonesSystem = container.Resolve<zones::Primary::IZonesSystem>();
    const auto salon = zonesSystem->Find("salon_1");
    const auto chair = zonesSystem->Find("chair_1");
    ASSERT_TRUE(salon && chair);
    EXPECT_EQ(chair->Hierarchy()->ParentZone(), salon);
    EXPECT_EQ(chair->model()->level, 2);  // from the save record
    // The level picks the station: the chair's saved level 2 shows Station_02, and the salon,
    // which has no save entry, shows Station_01.
    EXPECT_EQ(ViewOf("Chair")->levelInstance()->name(), "Station_02");
    EXPECT_EQ(ViewOf("Salon")->levelInstance()->name(), "Station_01");
    EXPECT_EQ(ViewOf("Salon")->zoomPoint->zoom, 0.7f);
    EXPECT_EQ(salon->Slots()->Count(), 4u);  // Door, then Seat, Till, Queue
    EXPECT_EQ(chair->Slots()->Count(), 3u);  // Entry, Exit, then Seat

    // The street lamp follows the clock.
    clock->SetGameTime(1200);
    // A tick of zero lets the lamp react to the time just set without moving the clock on.
    clock->Tick(0);
    EXPECT_FALSE(Active("City/StreetLamp/Lit"));
    EXPECT_TRUE(Active("City/StreetLamp/Dark"));
    clock->SetGameTime(2000);
    clock->Tick(0);
    EXPECT_TRUE(Active("City/StreetLamp/Lit"));
    EXPECT_FALSE(Active("City/StreetLamp/Dark"));
}

// The controller is the same object after the reload, but its view and its scene objects are new.
TEST_F(CitySceneTest, LoadingTheCurrentCityAgainUnloadsItsSceneAndLoadsAFreshOne) {
    const auto city = Load(1);
    // These references are taken before the reload; they compare equal to null once the objects
    // they point to are destroyed.
    const auto oldView = city->View();
    const auto oldChair = ViewOf("Chair");
    platform::LogCapture log;
    EXPECT_EQ(Load(1), city);
    EXPECT_TRUE(log.ContainsSubstring("SCENE NAME - TestCity"));
    EXPECT_EQ(engine.scenes().sceneCount(), 2u);  // the start-up scene and one city
    EXPECT_EQ(oldView, nullptr);
    EXPECT_EQ(oldChair, nullptr);
    ASSERT_NE(city->View(), nullptr);
    const auto chair = container.Resolve<zones::Primary::IZonesSystem>()->Find("chair_1");
    // The zone's controller must be bound to the view in the new scene, not left holding the
    // destroyed one.
    EXPECT_EQ(chair->baseView(), ViewOf("Chair"));
    EXPECT_EQ(ViewOf("Chair")->levelInstance()->name(), "Station_02");
}

// Both requests are made before any frame is stepped, so the load arrives while the unload is
// still under way.
TEST_F(CitySceneTest, ALoadAskedForDuringAnUnloadWaitsForIt) {
    const auto scenes =
        std::static_pointer_cast<CitySceneDefaultService>(container.Resolve<Secondary::ICitySceneService>());
    // Goes straight to the scene service, so no city controller takes part in this test.
    Await(scenes->LoadScene("TestCity"));
    platform::LogCapture log;
    const auto unload = scenes->UnloadScene();
    const auto load = scenes->LoadScene("TestCity");
    bool sawItGone = false;
    for (int i = 0; i < 100 && !load->isDone(); ++i) {
        engine.Step(0.016f);
        // A frame without the scene has to be seen. Otherwise the load could have ended by simply
        // finding the old scene still there.
        if (!engine.scenes().IsSceneLoaded("TestCity")) {
            sawItGone = true;
            EXPECT_TRUE(unload->isDone());
        }
    }
    EXPECT_TRUE(sawItGone);
    ASSERT_TRUE(load->isDone() && !load->failed());
    EXPECT_EQ(log.Count(platform::LogType::Info), 1);  // one unload: "SCENE NAME - TestCity"
    EXPECT_EQ(scenes->loadedScene(), "TestCity");
    EXPECT_FALSE(scenes->isUnloading());
}

// A scene that fails to load must still end the city's task, with a null value, no current city
// and the reason in the log.
TEST_F(CitySceneTest, AScenePortThatCannotLoadEndsTheCityLoadWithNoCity) {
    platform::LogCapture log;
    const auto records =
        std::static_pointer_cast<TestCities>(container.Resolve<Secondary::ICityStaticModelsService>());
    // The system is already initialized here, so this works because the scene name is read from
    // the shared record at load time.
    records->records.front()->sceneName = "NoSuchCity";
    engine.scenes().RegisterScene("NoSuchCity");
    // Load also asserts that the task is done, so null here means a finished load without a city
    // and not one still pending.
    EXPECT_EQ(Load(1), nullptr);
    EXPECT_EQ(system->CurrentLoadedCity(), nullptr);
    EXPECT_TRUE(
        log.ContainsSubstring("#CITY# Loading city 1 failed: the scene NoSuchCity could not be loaded"));
}

}  // namespace
}  // namespace citytest
