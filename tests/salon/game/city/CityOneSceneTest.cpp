// The authored city scene "CITY_01" loaded through the city module with the game's city and zones
// installers, over the packaged game data and the returning player's fixture save.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/assets/BlueprintCollectionLoader.h"
#include "core/assets/SceneFinderService.h"
#include "core/json/IJsonSystemJson.h"
#include "core/json/JsonSystem.h"
#include "core/wiring/KernelComponents.h"
#include "data/gamedata/GameDataTarget.h"
#include "data/save/ISaveService.h"
#include "modules/city/CityController.h"
#include "modules/city/Primary/ICitySystem.h"
#include "modules/time/TimeService.h"
#include "modules/wiring/ZonesModuleInstaller.h"
#include "modules/zones/Primary/IZonesSystem.h"
#include "modules/zones/Secondary/ITimedJobDurationProvider.h"
#include "platform/assets/Resources.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/fsm/MachineLibrary.h"
#include "platform/log/LogCapture.h"
#include "platform/objects/World.h"
#include "platform/pathfinding/Pathfinder.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scenes/SceneManager.h"
#include "salon/game/city/SalonLayers.h"
#include "salon/game/city/VeskoCityModel.h"
#include "salon/game/city/VeskoCityView.h"
#include "salon/game/fixtures/SaveFixtures.h"
#include "salon/game/root/VeskoGameStaticModel.h"
#include "salon/game/wiring/GameComponents.h"
#include "salon/game/wiring/VeskoCityGameInstaller.h"
#include "salon/game/wiring/VeskoZonesGameInstaller.h"
#include "salon/game/zones/VeskoZonesEventsListenerProxy.h"
#include "salon/rules/managers/ManagerView.h"
#include "salon/rules/reception/ReceptionController.h"
#include "salon/rules/save/GamePersistentModel.h"
#include "salon/rules/zones/UpgradeableZoneController.h"
#include "salon/rules/zones/VeskoZoneController.h"
#include "salon/rules/zones/VeskoZoneSettings.h"
#include "salon/rules/zones/ZoneEnums.h"
#include "salon/rules/zones/ZoneTimersSettings.h"
#include "salon/rules/zones/views/VeskoZoneBuildJobView.h"
#include "salon/rules/zones/views/VeskoZoneView.h"

namespace salon::game::city {
namespace {

namespace fs = std::filesystem;
namespace mz = modules::zones;

// Returns the whole text of the first file in data_bundles whose name starts with the given
// prefix, whatever follows the dash. Directory order is unspecified, so with two matching files
// either could be taken. With no match the result is an empty string, which SetUp hands straight
// to the game data import.
std::string PackagedGameData() {
    for (const auto& entry : fs::directory_iterator(fs::path(SALON_ASSETS_DIR) / "data_bundles")) {
        if (entry.path().filename().string().starts_with("salon_gamedata_1-")) {
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            return text.str();
        }
    }
    return {};
}

// Holds the record read from a fixture, as the save service does after its load.
struct HeldSave : data::save::ISaveService {
    // Stays null through SetUp, and UseFixture fills it. The city system therefore has to be
    // initialised without a record and loaded only after one is set.
    std::shared_ptr<data::save::GamePersistentModelBase> record;
    void Initialize() override {}
    void Dispose() override {}
    // Loading and saving do nothing and never notify the listener. A test changes the saved state
    // only by replacing the record.
    void Load(std::weak_ptr<data::save::ISaveDataEventListener>) override {}
    void Save(std::weak_ptr<data::save::ISaveDataEventListener>) override {}
    void ForceSaveInRemote(std::weak_ptr<data::save::ISaveDataEventListener>) override {}

  protected:
    std::shared_ptr<data::save::GamePersistentModelBase> PersistentModelBase() const override {
        return record;
    }
};

// GoogleTest builds a new fixture object for each test, so the world, the container and the
// services start fresh every time. Members are initialised in declaration order and destroyed in
// reverse: the pathfinder takes the engine in its initialiser, so the engine has to stay declared
// above it.
class CityOneSceneTest : public ::testing::Test {
  public:
    // Read before SetUp changes the root. The root is static state that outlives the fixture, so
    // TearDown needs this value to put it back for later tests.
    fs::path previousRoot = platform::Resources::Root();
    platform::Engine engine;
    std::shared_ptr<platform::fsm::MachineLibrary> machines =
        std::make_shared<platform::fsm::MachineLibrary>();
    std::shared_ptr<core::json::JsonSystem> json = std::make_shared<core::json::JsonSystem>(nullptr);
    std::shared_ptr<VeskoGameStaticModel> gameData = std::make_shared<VeskoGameStaticModel>();
    std::shared_ptr<HeldSave> save = std::make_shared<HeldSave>();
    std::shared_ptr<modules::time::TimeService> clock =
        std::make_shared<modules::time::TimeService>(modules::time::TimeService::Ports{
            std::make_shared<const modules::time::TimeService::Settings>(), nullptr, nullptr, {}, nullptr});
    // The last three values come back in the job duration test: 4 for Acceptance, 3 for Payment
    // and 6 for Shampoo. Changing them here means changing the expectations there.
    std::shared_ptr<rules::ZoneTimersSettings> timers =
        std::make_shared<rules::ZoneTimersSettings>(rules::ZoneTimersSettings{20, 4, 3, 6});
    std::shared_ptr<platform::pathfinding::Pathfinder> pathfinder =
        std::make_shared<platform::pathfinding::Pathfinder>(engine.world(), engine);
    std::shared_ptr<platform::DiContainer> container = std::make_shared<platform::DiContainer>();
    // Both handles stay null until the end of SetUp. TearDown tests them because an assertion that
    // fails earlier in SetUp leaves them unset.
    std::shared_ptr<modules::city::Primary::ICitySystem> cities;
    std::shared_ptr<mz::Primary::IZonesSystem> zones;

    // Builds the setup in dependency order: asset root, component types and scene name, game data,
    // container bindings, then the resolved systems. No city is loaded here, which leaves each
    // test free to choose its save first.
    void SetUp() override {
        platform::Resources::SetRoot(SALON_ASSETS_DIR);
        auto& registry = engine.scenes().componentRegistry();
        core::wiring::RegisterKernelComponents(registry);
        RegisterGameComponents(registry, machines);
        engine.scenes().RegisterScene("Salon_CITY_01");

        gameData->UseServices({json, nullptr, nullptr, nullptr, nullptr});
        data::gamedata::GameDataDocument<VeskoGameStaticModel> document{gameData};
        data::gamedata::GameDataTarget<data::gamedata::GameDataDocument<VeskoGameStaticModel>> target{
            document};
        // GoogleTest skips the test body after a fatal failure here but still runs TearDown.
        ASSERT_TRUE(gameData->Set(target, PackagedGameData()));

        auto& c = *container;
        engine.BindSubsystems(c);
        c.Bind<VeskoGameStaticModel>().FromInstance(gameData);
        c.Bind<platform::pathfinding::Pathfinder>().FromInstance(pathfinder);
        c.Bind<rules::ZoneTimersSettings>().FromInstance(timers);
        // The same object is bound under its interface and kept in the fixture. That is why
        // UseFixture can swap the record after the container is finalised and the city system
        // still sees it.
        c.Bind<data::save::ISaveService>().FromInstance(std::shared_ptr<data::save::ISaveService>(save));
        c.Bind<modules::time::Primary::ITimeService>().FromInstance(
            std::shared_ptr<modules::time::Primary::ITimeService>(clock));
        auto settings = std::make_shared<rules::VeskoZoneSettings>();
        settings->buildSpeedFactors = {0.0f, 1.0f};
        c.Bind<mz::Secondary::IZoneSettings>().FromInstance(
            std::shared_ptr<mz::Secondary::IZoneSettings>(settings));
        auto finder = std::make_shared<core::SceneFinderService>(engine.world());
        // The finder is built by hand rather than by the container, so it gets its dependencies
        // through this explicit call before it is bound.
        finder->Inject(c);
        c.Bind<core::ISceneFinderService>().FromInstance(std::shared_ptr<core::ISceneFinderService>(finder));
        core::assets::BlueprintCollectionLoader::BindFactory(c);
        modules::wiring::ZonesModuleInstaller().InstallBindings(c);
        // The game installers are components, so they need an object in the world to sit on. The
        // zones installer also gets its templates and containers assigned before its
        // InstallBindings runs.
        auto* installers = engine.world().CreateGameObject("Installers").Get();
        const auto zonesInstaller = installers->AddComponent<wiring::VeskoZonesGameInstaller>();
        // The game scene's pool templates and their container.
        const auto pools = engine.world().CreateGameObject("Pools");
        zonesInstaller->buildJobViewBlueprint =
            engine.world().CreateGameObject("BuildJobView")->AddComponent<rules::VeskoZoneBuildJobView>();
        zonesInstaller->buildJobViewsContainer = pools;
        zonesInstaller->zoneFlashOfferViewBlueprint =
            engine.world().CreateGameObject("FlashOfferView")->AddComponent<zones::VeskoZoneFlashOfferView>();
        zonesInstaller->zoneFlashOfferViewsContainer = pools;
        zonesInstaller->InstallBindings(c);
        installers->AddComponent<wiring::VeskoCityGameInstaller>()->InstallBindings(c);
        // Comes after the last binding and before the first Resolve.
        c.Finalize();
        cities = c.Resolve<modules::city::Primary::ICitySystem>();
        zones = c.Resolve<mz::Primary::IZonesSystem>();
        cities->Initialize();
    }
    // Takes things down in reverse order of use: the city first, because its disposal needs engine
    // frames, then the zones, and the asset root last.
    void TearDown() override {
        if (cities) {
            const auto dispose = cities->Dispose();
            // Disposal is asynchronous and moves on only while the engine steps. The limit of 200
            // frames of 0.016 s, about 3.2 s of simulated time, keeps a stuck disposal from
            // hanging the run.
            for (int i = 0; i < 200 && !dispose->isDone(); ++i) engine.Step(0.016f);
        }
        // The registry and the zones listener hold each other until the registry is disposed.
        if (zones) zones->Dispose();
        platform::Resources::SetRoot(previousRoot);
    }

    // Has to run before Load, since the save service hands out whatever record is set at that
    // moment. The text is deserialised into the game's own record type and kept through its base
    // pointer.
    void UseFixture(std::string_view name) {
        save->record = json->DeserializeObject<rules::GamePersistentModel>(*gametest::ReadSaveFixture(name));
        ASSERT_NE(save->record, nullptr);
    }
    // Starts loading city 1 and steps the engine until the task ends or 200 frames have passed. A
    // timeout is recorded as a non-fatal failure and gives null, so callers assert on the result
    // before using it.
    std::shared_ptr<modules::city::CityController> Load() {
        const auto task = cities->LoadCity(1);
        for (int i = 0; i < 200 && !task->isDone(); ++i) engine.Step(0.016f);
        EXPECT_TRUE(task->isDone());
        return task->isDone() ? task->value() : nullptr;
    }
};

TEST_F(CityOneSceneTest, EveryZoneOfTheGameDataGetsItsViewAndItsKindOfController) {
    UseFixture(gametest::kNewGameSave);
    // Created before the load so that messages logged during it are counted.
    platform::LogCapture log;
    const auto city = Load();
    ASSERT_NE(city, nullptr);
    EXPECT_TRUE(engine.scenes().IsSceneLoaded("Salon_CITY_01"));
    EXPECT_EQ(log.Count(platform::LogType::Error), 0) << ::testing::PrintToString(log.Messages());

    // Pins the number of zones, so the loop below cannot pass simply by having nothing to visit.
    ASSERT_EQ(gameData->zones.size(), 15u);
    for (const auto& [id, record] : gameData->zones) {
        SCOPED_TRACE(id);
        const auto zone = std::dynamic_pointer_cast<rules::VeskoZoneController>(zones->Find(id));
        ASSERT_NE(zone, nullptr);
        ASSERT_TRUE(zone->View());
        EXPECT_EQ(zone->View()->Id(), id);
        const bool reception = record->zoneType == "ReceptionArea";
        const bool upgradeable = record->controllerType == "Upgradeable";
        // Comparing both sides as booleans checks each direction: a reception record must give a
        // ReceptionController, and any other record must not. The next line does the same for
        // upgradeable zones.
        EXPECT_EQ(std::dynamic_pointer_cast<rules::ReceptionController>(zone) != nullptr, reception);
        EXPECT_EQ(std::dynamic_pointer_cast<rules::UpgradeableZoneController>(zone) != nullptr, upgradeable);
        if (reception) {
            const auto* desk = std::dynamic_pointer_cast<rules::ReceptionController>(zone).get();
            ASSERT_NE(desk->Queue(), nullptr);
            EXPECT_TRUE(desk->Queue()->HasQueue());
        }
        // A level object for every style at every level up to the maximum, and the building look.
        const auto* view = dynamic_cast<rules::VeskoZoneView*>(zone->View().Get());
        ASSERT_NE(view, nullptr);
        const std::string path = view->BlueprintFolder() + "/" + view->BlueprintPrefix();
        EXPECT_TRUE(platform::Resources::Exists(path + "Building.json"));
        // A copy, so the entry added below does not reach the shared game data record. A zone
        // without styles gets one unnamed style, otherwise the inner loop would run zero times and
        // its levels would go unchecked.
        auto styles = record->styleNames;
        if (styles.empty()) styles.push_back("");
        for (int level = 1; level <= record->maxLevel; ++level)
            for (const auto& style : styles) {
                // The level passes through GetVisualLevel first, so the file looked up belongs to
                // the look shown at that level rather than to the raw level number.
                const auto suffix = rules::VeskoZoneView::LevelSuffix(style, view->GetVisualLevel(level));
                EXPECT_TRUE(platform::Resources::Exists(path + suffix + ".json")) << level << " " << suffix;
            }
    }

    // The view, its spawn points and its door sensors.
    const auto view = std::dynamic_pointer_cast<VeskoCityView>(city->View().weak().lock());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->DoorSensors().size(), 2u);
    using rules::eVeskoPeopleType;
    using rules::eWorkAreaType;
    // Two areas times two kinds of people gives four pairs, each needing both a spawn and a
    // despawn point.
    for (const auto area : {eWorkAreaType::ZezuvIder, eWorkAreaType::CoffeeShop}) {
        for (const auto type : {eVeskoPeopleType::Client, eVeskoPeopleType::Employee}) {
            EXPECT_TRUE(view->GetSpawnPoint(type, area));
            EXPECT_TRUE(view->GetDespawnPoint(type, area));
        }
    }
    const auto* managers = view->managersView.Get();
    ASSERT_NE(managers, nullptr);
    // A set, so two manager views sharing an id count once and leave the total short of the game
    // data. Children without a ManagerView are skipped.
    std::set<std::string> managerIds;
    for (const auto& child : managers->children())
        if (const auto manager = child.Get() ? child.Get()->GetComponent<rules::ManagerView>() : nullptr)
            managerIds.insert(manager->Id());
    EXPECT_EQ(managerIds.size(), gameData->managers.size());
}

TEST_F(CityOneSceneTest, AReturningPlayersZonesComeBackAtTheirLevelsAndTheOthersStayUnbuilt) {
    UseFixture(gametest::kReturningPlayerSave);
    platform::LogCapture log;
    const auto city = Load();
    ASSERT_NE(city, nullptr);
    EXPECT_TRUE(log.ContainsSubstring("#CITY# Loaded successfully!"));
    EXPECT_EQ(log.Count(platform::LogType::Error), 0) << ::testing::PrintToString(log.Messages());

    // Lists only the built zones. A zone missing from the map is expected at level 0:
    // B_CHAIR_CUT_3 is not listed, so it must load unbuilt, and the last part of the test relies
    // on that.
    const std::map<std::string, int> saved = {{"B_RECEPTION_AREA", 2},
                                              {"B_WAITING_AREA", 2},
                                              {"B_SHAMPOO_CHAIR_1", 1},
                                              {"B_CHAIR_CUT_1", 2},
                                              {"B_CHAIR_CUT_2", 1}};
    for (const auto& [id, record] : gameData->zones) {
        SCOPED_TRACE(id);
        const auto zone = zones->Find(id);
        ASSERT_NE(zone, nullptr);
        const auto level = saved.find(id);
        EXPECT_EQ(zone->model()->level, level == saved.end() ? 0 : level->second);
    }
    // Two built cutting chairs in the salon, none in the coffee shop.
    const auto model = std::dynamic_pointer_cast<VeskoCityModel>(city->Model());
    ASSERT_NE(model, nullptr);
    // Capacity counts chairs, not levels: B_CHAIR_CUT_1 at level 2 and B_CHAIR_CUT_2 at level 1
    // give 2, not 3.
    EXPECT_EQ(model->GetCapacityInArea(rules::eWorkAreaType::ZezuvIder), 2);
    EXPECT_EQ(model->GetCapacityInArea(rules::eWorkAreaType::CoffeeShop), 0);
    EXPECT_EQ(clock->GameTime(), 1030);
    // The built zones offer the slots the people's actions look for.
    using rules::eSlotType;
    const std::map<std::string, std::vector<eSlotType>> slots = {
        {"B_RECEPTION_AREA",
         {eSlotType::ClientAttending, eSlotType::EmployeeAttending, eSlotType::ClientPaying,
          eSlotType::EmployeePaying, eSlotType::Cutscene}},
        {"B_CHAIR_CUT_1",
         {eSlotType::ClientHair, eSlotType::ClientBeard, eSlotType::EmployeeHair, eSlotType::EmployeeBeard}},
        {"B_SHAMPOO_CHAIR_1", {eSlotType::Client, eSlotType::Employee}},
        {"B_WAITING_AREA", {eSlotType::Client}},
    };
    for (const auto& [id, types] : slots) {
        const auto zone = std::dynamic_pointer_cast<rules::VeskoZoneController>(zones->Find(id));
        ASSERT_NE(zone, nullptr);
        for (const auto type : types) {
            // Slot types are plain integers in the zones module, hence the cast. The slot must
            // also be free, because an occupied one would be no use to a person looking for a
            // place.
            EXPECT_TRUE(zone->FindSlotInHierarchy([type](const mz::SlotController& slot) {
                return slot.Type() == static_cast<int>(type) && slot.IsFree();
            })) << id
                << " " << static_cast<int>(type);
        }
    }

    // A third chair finishing its first build raises the salon's capacity at once.
    const auto third = zones->Find("B_CHAIR_CUT_3");
    ASSERT_NE(third, nullptr);
    // The level is set by hand and the finished event is raised directly, so no build job has to
    // run. The model fetched earlier must then go from 2 to 3 without the city being loaded again.
    third->model()->level = 1;
    container->Resolve<zones::VeskoZonesEventsListenerProxy>()->OnZoneBuildFinished(*third);
    EXPECT_EQ(model->GetCapacityInArea(rules::eWorkAreaType::ZezuvIder), 3);
    // The clock's elements follow the saved time: the open sign is lit, the street lamp is not.
    EXPECT_TRUE(engine.world().Find("City/Street/OpenSign/On"));
    EXPECT_FALSE(engine.world().Find("City/Street/OpenSign/Off"));
    EXPECT_TRUE(engine.world().Find("City/Street/StreetLamp/Off"));
    clock->SetGameTime(2130);
    // The tick passes zero elapsed time, so the expectations below hold for exactly the time just
    // set.
    clock->Tick(0);
    EXPECT_FALSE(engine.world().Find("City/Street/OpenSign/On"));
    EXPECT_TRUE(engine.world().Find("City/Street/StreetLamp/On"));
}

TEST_F(CityOneSceneTest, JobDurationsComeFromTheTimerSettingsAndTheZoneRecord) {
    UseFixture(gametest::kReturningPlayerSave);
    ASSERT_NE(Load(), nullptr);
    const auto durations = container->Resolve<mz::Secondary::ITimedJobDurationProvider>();
    ASSERT_NE(durations, nullptr);
    const auto reception = zones->Find("B_RECEPTION_AREA");
    const auto chair = zones->Find("B_CHAIR_CUT_1");
    ASSERT_TRUE(reception && chair);
    using rules::eJobType;
    // Exact float comparison is fine here, as small whole numbers are represented exactly.
    EXPECT_EQ(durations->GetJobDuration(*reception, static_cast<int>(eJobType::Acceptance)), 4.0f);
    EXPECT_EQ(durations->GetJobDuration(*reception, static_cast<int>(eJobType::Payment)), 3.0f);
    // Asked of a cutting chair, yet the answer is the shared timer value 6, so this duration
    // follows the job type and not the zone.
    EXPECT_EQ(durations->GetJobDuration(*chair, static_cast<int>(eJobType::Shampoo)), 6.0f);
    // A zone's own job: its record's duration at its level (7 s at level 2).
    EXPECT_EQ(durations->GetJobDuration(*chair, static_cast<int>(eJobType::zoneJob)), 7.0f);
}

TEST_F(CityOneSceneTest, TheWalkableGraphReachesEveryZoneEntryFromEachWorkAreasStreet) {
    UseFixture(gametest::kNewGameSave);
    const auto city = Load();
    ASSERT_NE(city, nullptr);
    for (int i = 0; i < 3; ++i) engine.Step(0.016f);  // the rebuild waits for the end of a frame
    // Without a graph, each path below would fail for a reason unrelated to the layout, so this
    // stops the test early.
    ASSERT_FALSE(pathfinder->graph().empty());

    const auto view = std::dynamic_pointer_cast<VeskoCityView>(city->View().weak().lock());
    ASSERT_NE(view, nullptr);
    for (const auto& [id, record] : gameData->zones) {
        SCOPED_TRACE(id);
        // Any work area other than CoffeeShop is treated as the salon, which decides the street
        // spawn point the walk starts from.
        const auto area = record->workArea == "CoffeeShop" ? rules::eWorkAreaType::CoffeeShop
                                                           : rules::eWorkAreaType::ZezuvIder;
        const auto* spawn = view->GetSpawnPoint(rules::eVeskoPeopleType::Client, area).Get();
        const auto zone = std::dynamic_pointer_cast<rules::VeskoZoneController>(zones->Find(id));
        ASSERT_TRUE(spawn && zone && zone->View());
        const auto* zoneView = dynamic_cast<rules::VeskoZoneView*>(zone->View().Get());
        ASSERT_TRUE(zoneView && zoneView->entryPoint);
        const auto entry = zoneView->entryPoint.Get()->transform().position();
        const auto path = pathfinder->Calculate(spawn->transform().position(), entry);
        ASSERT_FALSE(path->error) << path->errorLog;
        // A path without an error is not enough, as it could stop short of its goal. Its last
        // point must lie within 0.01 of the zone's entry.
        EXPECT_LT((path->vectorPath.back() - entry).Magnitude(), 0.01f);
    }
}

TEST_F(CityOneSceneTest, AZonesTapBoxAnswersARayOnTheZoneSelectionLayerOnly) {
    UseFixture(gametest::kNewGameSave);
    ASSERT_NE(Load(), nullptr);
    platform::physics::PhysicsWorld physics(engine.world(), engine);
    // The layers are set up before the masks are built, since the masks look layers up by name.
    SalonLayers::SetUp(physics);
    const auto zoneSelection = physics.layers().GetMask({"ZoneSelection"});
    const auto gameplay = physics.layers().GetMask({"Gameplay", "Cutscene"});

    const auto chair = std::dynamic_pointer_cast<rules::VeskoZoneController>(zones->Find("B_CHAIR_CUT_2"));
    ASSERT_TRUE(chair && chair->View());
    const auto* zoneObject = dynamic_cast<platform::Component*>(chair->View().Get())->gameObject().Get();
    ASSERT_NE(zoneObject, nullptr);
    EXPECT_EQ(zoneObject->layer(), SalonLayers::Gameplay);
    // Starts 5 units above the zone and points straight down. With the length of 10 used below, it
    // covers from 5 above the zone's origin to 5 beneath it.
    const platform::Ray down{zoneObject->transform().position() + platform::Vector3{0, 5, 0}, {0, -1, 0}};

    const auto hit = physics.Raycast(down, 10, zoneSelection);
    ASSERT_TRUE(hit.has_value());
    const auto* box = hit->collider->gameObject().Get();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->layer(), SalonLayers::ZoneSelection);
    // The box is a direct child of the zone object, so a hit leads back to its zone through the
    // parent.
    EXPECT_EQ(box->parent().Get(), zoneObject);
    // The same ray misses with the gameplay mask even though the zone object itself is on the
    // Gameplay layer, so the box alone answers taps.
    EXPECT_FALSE(physics.Raycast(down, 10, gameplay).has_value());
}

}  // namespace
}  // namespace salon::game::city
