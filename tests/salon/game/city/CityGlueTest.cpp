// The salon's side of the city module: city lookups, employee capacity, city save loading, the city view's
// spawn points, masks and door sensors, and the start order once the city scene is loaded.
#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/assets/SceneFinderService.h"
#include "data/save/ISaveService.h"
#include "modules/city/CityController.h"
#include "modules/city/Primary/ICitySystem.h"
#include "modules/time/Primary/ITimeService.h"
#include "modules/zones/ZonesSystem.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/log/LogCapture.h"
#include "platform/objects/GameObject.h"
#include "platform/pathfinding/Pathfinder.h"
#include "platform/pathfinding/WaypointGraph.h"
#include "platform/routines/TaskRunner.h"
#include "salon/game/city/CityEventsListener.h"
#include "salon/game/city/CityPersistentDataService.h"
#include "salon/game/city/CitySceneService.h"
#include "salon/game/city/CityStaticModelsService.h"
#include "salon/game/city/VeskoCityModel.h"
#include "salon/game/city/VeskoCityPathfindingSystem.h"
#include "salon/game/city/VeskoCityPropertiesService.h"
#include "salon/game/city/VeskoCityView.h"
#include "salon/game/economy/MoneyPersistenceService.h"
#include "salon/game/economy/ReputationPersistenceService.h"
#include "salon/game/root/VeskoGameStaticModel.h"
#include "salon/game/wiring/VeskoCityGameInstaller.h"
#include "salon/rules/offers/IFlashOfferSystem.h"
#include "salon/rules/people/IPropPeopleSystem.h"
#include "salon/rules/quests/IVeskoQuestPersistenceService.h"
#include "salon/rules/save/GamePersistentModel.h"
#include "salon/rules/zones/SalonZoneFakes.h"
#include "salon/rules/zones/SalonZonesRig.h"
#include "salon/rules/zones/Secondary/IZonesSystemSaveService.h"

namespace salon::game::city {
namespace {

using rules::eVeskoPeopleType;
using rules::eWorkAreaType;

std::shared_ptr<VeskoGameStaticModel> GameDataWithCities(std::vector<std::string> ids) {
    auto data = std::make_shared<VeskoGameStaticModel>();
    for (const auto& id : ids) {
        auto record = std::make_shared<rules::VeskoCityStaticModel>();
        record->id = id;
        record->initialMoney = 300;
        data->cities[id] = record;
    }
    return data;
}

TEST(CityStaticModelsServiceTest, CityNumbersAreLookedUpWithTwoDigitsAndAMissingCityIsLogged) {
    // The ids show the padding: number 7 has to become "CITY_07", while 12 already has its two
    // digits and becomes "CITY_12".
    const auto data = GameDataWithCities({"CITY_01", "CITY_07", "CITY_12"});
    const CityStaticModelsService service([data] { return data; });
    EXPECT_EQ(service.CitiesCount(), 3);
    for (const auto& [number, id] :
         std::map<int, std::string>{{1, "CITY_01"}, {7, "CITY_07"}, {12, "CITY_12"}}) {
        const auto record = service.FindCityStaticModel(number);
        ASSERT_TRUE(record) << number;
        EXPECT_EQ(record->id, id);
    }
    platform::LogCapture log;
    // Number 2 gives the id "CITY_02", which the table lacks: the caller gets null and the log
    // names the padded id.
    EXPECT_EQ(service.FindCityStaticModel(2), nullptr);
    EXPECT_TRUE(log.Contains("#City# No city found with id: CITY_02"));

    const CityStaticModelsService noData({});
    EXPECT_EQ(noData.CitiesCount(), 0);
    EXPECT_EQ(noData.FindCityStaticModel(1), nullptr);
}

using salontest::SalonZones;

// The model counts the zones when UpdateEmployeeCapacity runs, so the test adds zones between two
// calls and reads the difference.
TEST(VeskoCityModelTest, CapacityOfAWorkAreaIsItsNumberOfBuiltCuttingChairs) {
    SalonZones salon;
    int spawnRateUpdates = 0;
    VeskoCityModel city(1, std::make_shared<rules::VeskoCityStaticModel>(), salon.zones,
                        [&] { ++spawnRateUpdates; });

    city.UpdateEmployeeCapacity();
    EXPECT_EQ(city.GetCapacityInArea(eWorkAreaType::ZezuvIder), 0);
    EXPECT_EQ(city.GetCapacityInArea(eWorkAreaType::CoffeeShop), 0);
    EXPECT_EQ(city.TotalEmployeeCapacity(), 0);
    EXPECT_EQ(city.employeeCapicityByArea().size(), 2u) << "every area but None has an entry";

    // The arguments are the zone's id, type, work area and whether it is built. Of the six zones
    // three count: chair_1 and chair_2 give ZezuvIder 2, bar_chair gives CoffeeShop 1, and the
    // total is 3. Each of the others fails one condition.
    salon.Add("chair_1", "ChairCut", "ZezuvIder", true);
    salon.Add("chair_2", "ChairCut", "ZezuvIder", true);
    salon.Add("chair_3", "ChairCut", "ZezuvIder", false);  // not built
    salon.Add("bar_chair", "ChairCut", "CoffeeShop", true);
    salon.Add("odd_chair", "ChairCut", "Garden", true);  // names no work area
    salon.Add("sink", "Shampoo", "ZezuvIder", true);     // not a cutting chair
    city.UpdateEmployeeCapacity();
    EXPECT_EQ(city.GetCapacityInArea(eWorkAreaType::ZezuvIder), 2);
    EXPECT_EQ(city.GetCapacityInArea(eWorkAreaType::CoffeeShop), 1);
    EXPECT_EQ(city.TotalEmployeeCapacity(), 3);
    // Two updates, two calls: the first one counted although every capacity was 0.
    EXPECT_EQ(spawnRateUpdates, 2);
}

// A save service whose loading and saving do nothing. The code under test reads the game record
// through PersistentModelBase, and a test writes its saved game straight into `record`.
struct Saves : data::save::ISaveService {
    void Initialize() override {}
    void Dispose() override {}
    void Load(std::weak_ptr<data::save::ISaveDataEventListener>) override {}
    void Save(std::weak_ptr<data::save::ISaveDataEventListener>) override {}
    void ForceSaveInRemote(std::weak_ptr<data::save::ISaveDataEventListener>) override {}
    // Hands out the full game record as its base type. After a test resets `record` this returns
    // null, which stands for a save without a game record.
    std::shared_ptr<data::save::GamePersistentModelBase> PersistentModelBase() const override {
        return record;
    }
    std::shared_ptr<rules::GamePersistentModel> record = std::make_shared<rules::GamePersistentModel>();
};

// A city system in which one city is loaded from the start. Its answers are fixed: every number
// finds that city, and the map of cities stays empty.
struct LoadedCity : modules::city::Primary::ICitySystem {
    explicit LoadedCity(std::shared_ptr<modules::city::CityModel> model)
        : current(std::make_shared<modules::city::CityController>(std::move(model),
                                                                  modules::city::CityController::Ports{})) {}
    std::shared_ptr<modules::city::CityController> CurrentLoadedCity() const override { return current; }
    std::shared_ptr<modules::city::CityController> CityToLoad() const override { return nullptr; }
    const CityMap& Cities() const override { return map; }
    void Initialize() override {}
    platform::Task<> Dispose() override { return platform::CompletedTask(); }
    void Tick(float) override {}
    platform::Task<std::shared_ptr<modules::city::CityController>> LoadCity(int) override { return nullptr; }
    void SetCityToLoad(int) override {}
    std::shared_ptr<modules::city::CityController> FindCity(int) const override { return current; }
    bool CanUnlockCity(int) const override { return false; }
    bool IsCityUnlocked(int) const override { return true; }
    bool IsCurrentCity(int) const override { return true; }
    std::shared_ptr<modules::city::CityController> current;
    CityMap map;
};

struct Clock : modules::time::Primary::ITimeService {
    int RealTime() const override { return 0; }
    int GameTime() const override { return game; }
    // std::to_string prints a float with six decimals, so a tick of zero reads "Tick 0.000000".
    void Tick(float delta) override { calls.push_back("Tick " + std::to_string(delta)); }
    // `game` is left as it is, so GameTime still answers 1200 after the call; a test has to look
    // at `calls`.
    void SetGameTime(int time) override { calls.push_back("SetGameTime " + std::to_string(time)); }
    void AdvanceGameTime(int) override {}
    std::string ToReadableGameTime(int) const override { return {}; }
    void Register(const platform::Ref<modules::time::Secondary::ITimeScheduled>&) override {}
    void Unregister(const platform::Ref<modules::time::Secondary::ITimeScheduled>&) override {}
    int ConvertFromRealDurationToUnifiedDuration(float) const override { return 0; }
    float ConvertUnifiedDurationToRealSeconds(int) const override { return 0; }
    int game = 1200;
    std::vector<std::string> calls;
};

// Keeps the zone records it is given and counts the loads, so a test can tell which records
// arrived and that they arrived once.
struct ZonesSave : rules::Secondary::IZonesSystemSaveService {
    bool SaveAllowed() const override { return true; }
    void Load(const Records& loaded) override {
        records = loaded;
        ++loads;
    }
    Records Save() override { return records; }
    Records records;
    int loads = 0;
};

// Everything the city load touches, for one city with the number 1 and one built chair. After
// TryLoadPersistentModel the tests read the results from the members, which the service shares
// with the rig.
struct CitySaveRig {
    SalonZones salon;
    std::shared_ptr<Saves> saves = std::make_shared<Saves>();
    std::shared_ptr<salontest::FakeCurrency> currency = std::make_shared<salontest::FakeCurrency>();
    std::shared_ptr<economy::MoneyPersistenceService> money =
        std::make_shared<economy::MoneyPersistenceService>();
    std::shared_ptr<economy::ReputationPersistenceService> reputation =
        std::make_shared<economy::ReputationPersistenceService>();
    std::shared_ptr<ZonesSave> zonesSave = std::make_shared<ZonesSave>();
    std::shared_ptr<VeskoCityModel> cityModel;
    std::shared_ptr<LoadedCity> cities;
    std::shared_ptr<Clock> clock = std::make_shared<Clock>();
    std::shared_ptr<VeskoGameStaticModel> data = GameDataWithCities({"CITY_01"});
    // Must stay the last member. Ports assigns `cityModel` and `cities` while this one is being
    // initialised and reads the others, so all of them have to be constructed by then.
    CityPersistentDataService service;

    CitySaveRig() : service(Ports(*this)) {}

    static CityPersistentDataService::Ports Ports(CitySaveRig& rig) {
        rig.salon.Add("chair_1", "ChairCut", "ZezuvIder", true);
        rig.cityModel = std::make_shared<VeskoCityModel>(1, rig.data->GetCity("CITY_01"), rig.salon.zones);
        CityPersistentDataService::Ports ports;
        ports.saveService = rig.saves;
        ports.currencyService = rig.currency;
        ports.moneyPersistence = rig.money;
        ports.reputationPersistence = rig.reputation;
        ports.zonesSaveService = rig.zonesSave;
        rig.cities = std::make_shared<LoadedCity>(rig.cityModel);
        ports.citySystem = rig.cities;
        const auto data = rig.data;
        ports.cityStaticModels = std::make_shared<CityStaticModelsService>([data] { return data; });
        ports.timeService = rig.clock;
        return ports;
    }
};

TEST(CityPersistentDataServiceTest, ASavedCityIsLoadedAndTheClockSetToTheSavedTime) {
    CitySaveRig rig;
    auto& root = *rig.saves->record;
    root.gameTime = 930;
    root.reputation.amount = 42;
    // The key is the city's number and matches the 1 given to the city model. operator[] makes the
    // record; a city without one starts new, as the next test shows.
    auto& saved = root.cities.records[1];
    saved.currency.amount = 1234;
    saved.zones.records["chair_1"] = std::make_shared<rules::VeskoZonePersistentModel>();

    EXPECT_TRUE(rig.service.TryLoadPersistentModel());
    EXPECT_EQ(rig.money->saveModel->amount, 1234);
    EXPECT_EQ(rig.reputation->saveModel->amount, 42);
    EXPECT_EQ(rig.zonesSave->loads, 1);
    EXPECT_TRUE(rig.zonesSave->records.contains("chair_1"));
    // The saved time is set first and one tick of zero length follows, so the clock gets a tick
    // without time passing.
    EXPECT_EQ(rig.clock->calls, (std::vector<std::string>{"SetGameTime 930", "Tick 0.000000"}));
    EXPECT_EQ(rig.cityModel->GetCapacityInArea(eWorkAreaType::ZezuvIder), 1);
}

TEST(CityPersistentDataServiceTest, AFirstGameStartsWithTheCityInitialMoneyAndKeepsTheClock) {
    CitySaveRig rig;
    // The save has a city level but no record for city 1, and that is enough to count as a first
    // game.
    rig.saves->record->currentCityLevel = 1;

    // False says that a new game was started, not that something went wrong: the money below is
    // set up all the same.
    EXPECT_FALSE(rig.service.TryLoadPersistentModel());
    const auto& currency = *rig.money->saveModel;
    EXPECT_EQ(currency.currencyType, "Money");
    // The city's initialMoney of 300 goes into all three amounts, so the starting money is part of
    // the lifetime amount too.
    EXPECT_EQ(currency.amount, 300);
    EXPECT_EQ(currency.accumulatedAmount, 300);
    EXPECT_EQ(currency.lifetimeAmount, 300);
    EXPECT_TRUE(rig.clock->calls.empty());
    EXPECT_TRUE(rig.zonesSave->records.empty());
    EXPECT_TRUE(rig.saves->record->cities.records.empty()) << "the next save writes the new record";
    EXPECT_EQ(rig.cityModel->TotalEmployeeCapacity(), 1);
}

TEST(CityPersistentDataServiceTest, NoGameRecordInTheSaveIsLoggedAndStartsNew) {
    CitySaveRig rig;
    // PersistentModelBase now returns null. The service has to take this as a new game and log it,
    // and not stop at the null.
    rig.saves->record.reset();
    platform::LogCapture log;
    EXPECT_FALSE(rig.service.TryLoadPersistentModel());
    EXPECT_TRUE(log.ContainsSubstring("#City# The save holds no game record"));
}

TEST(VeskoCityPropertiesServiceTest, TavernValuesAreTheLoadedCitysAndZeroWithoutOne) {
    auto record = std::make_shared<rules::VeskoCityStaticModel>();
    record->barTickBaseTime = 2.5f;
    record->barTickBaseMoney = 7;
    record->barTickMultiplier1Value = 1.5f;
    record->barTickMultiplier2Value = 2.f;
    record->barTickMultiplier3Value = 3.f;
    auto cities = std::make_shared<LoadedCity>(std::make_shared<modules::city::CityModel>(1, record));
    const VeskoCityPropertiesService properties(cities);
    EXPECT_FLOAT_EQ(properties.BarTickBaseTime(), 2.5f);
    EXPECT_EQ(properties.BarTickBaseMoney(), 7);
    EXPECT_FLOAT_EQ(properties.BarTickMultiplier1Value(), 1.5f);
    EXPECT_FLOAT_EQ(properties.BarTickMultiplier2Value(), 2.f);
    EXPECT_FLOAT_EQ(properties.BarTickMultiplier3Value(), 3.f);

    // Reset after the service was built, so the zeros below show that it asks the city system on
    // each call and holds on to no values.
    cities->current.reset();
    EXPECT_EQ(properties.BarTickBaseMoney(), 0);
    EXPECT_FLOAT_EQ(properties.BarTickBaseTime(), 0.f);
}

TEST(VeskoCityPathfindingSystemTest, TheGraphIsRescannedAfterTheEndOfTheFrame) {
    platform::Engine engine;
    auto pathfinder = std::make_shared<platform::pathfinding::Pathfinder>(engine.world(), engine);
    auto tasks = std::make_shared<platform::TaskRunner>(engine.routines(), "Cities");
    auto graph = engine.world()
                     .CreateGameObject("Walkable")
                     .Get()
                     ->AddComponent<platform::pathfinding::WaypointGraph>();
    graph.Get()->nodes = {{0, 0, 0}, {4, 0, 0}};
    graph.Get()->links = {{0, 1}};

    VeskoCityPathfindingSystem system(tasks, pathfinder);
    // This call has only scheduled the scan: the graph is empty until the engine finishes a frame.
    system.Rebuild();
    EXPECT_TRUE(pathfinder->graph().empty()) << "the caller does not wait";
    engine.Step(0.016f);
    EXPECT_EQ(pathfinder->graph().nodeCount(), 2u);

    // The test lets go of the path-finder and asks for another rebuild. No check follows; the test
    // passes if the step runs through without it.
    pathfinder.reset();
    system.Rebuild();
    engine.Step(0.016f);  // a path-finder gone ends the step quietly
}

struct CityViewRig {
    platform::Engine engine;
    SalonZones salon;
    platform::Ref<platform::GameObject> object = engine.world().CreateGameObject("CityView");
    platform::Ref<VeskoCityView> view = object.Get()->AddComponent<VeskoCityView>();

    platform::Ref<platform::GameObject> Point(const std::string& name) {
        return engine.world().CreateGameObject(name, object);
    }
};

TEST(VeskoCityViewTest, SpawnPointsComeFromTheFirstEntryOfThatTypeInThatArea) {
    CityViewRig rig;
    auto& view = *rig.view.Get();
    const auto a = rig.Point("a"), b = rig.Point("b"), out = rig.Point("out"), later = rig.Point("later");
    // Each area lists entries of a people type, its spawn points and its despawn points. `later`
    // sits in the two places that must not be picked for ZezuvIder: the entry of another area,
    // though it comes first, and the second Client entry of the same area.
    view.spawnSetups = {
        {eWorkAreaType::CoffeeShop, {{eVeskoPeopleType::Client, {later}, {later}}}},
        {eWorkAreaType::ZezuvIder,
         {{eVeskoPeopleType::Client, {a, b}, {out}}, {eVeskoPeopleType::Client, {later}, {later}}}},
    };
    view.SetRandomSeed(5);
    bool sawA = false, sawB = false;
    // Forty draws make it as good as certain that both points turn up: with an even choice of two,
    // the chance of seeing just one is 2 * 0.5^40, about 2 in a trillion.
    for (int i = 0; i < 40; ++i) {
        const auto point = view.GetSpawnPoint(eVeskoPeopleType::Client, eWorkAreaType::ZezuvIder);
        ASSERT_TRUE(point == a || point == b);
        sawA |= point == a;
        sawB |= point == b;
    }
    EXPECT_TRUE(sawA && sawB) << "chosen at random among the entry's points";
    EXPECT_EQ(view.GetDespawnPoint(eVeskoPeopleType::Client, eWorkAreaType::ZezuvIder), out);
    EXPECT_EQ(view.GetDespawnPoint(eVeskoPeopleType::Client, eWorkAreaType::CoffeeShop), later);
    // There is no entry for employees, and below no setup for the area None: both give an empty
    // reference, which the caller has to check.
    EXPECT_FALSE(view.GetSpawnPoint(eVeskoPeopleType::Employee, eWorkAreaType::ZezuvIder));
    EXPECT_FALSE(view.GetSpawnPoint(eVeskoPeopleType::Client, eWorkAreaType::None));
}

TEST(VeskoCityViewTest, DoorSensorsAreCollectedOncePerCityLoad) {
    CityViewRig rig;
    rig.Point("door_1").Get()->AddComponent<rules::DoorSensor>();
    auto& view = *rig.view.Get();
    // The sensor is in the scene already, but the list is filled by Initialize, not by adding the
    // component.
    EXPECT_TRUE(view.DoorSensors().empty());
    view.Initialize();
    EXPECT_EQ(view.DoorSensors().size(), 1u);
    rig.Point("door_2").Get()->AddComponent<rules::DoorSensor>();
    EXPECT_EQ(view.DoorSensors().size(), 1u) << "reads do not scan the scene";
    view.Initialize();
    // Two and not three: the second Initialize starts the list anew, so door_1 is not kept twice.
    EXPECT_EQ(view.DoorSensors().size(), 2u);
}

TEST(VeskoCityViewTest, ClosedMasksFollowTheShopStatusAndTheirZones) {
    CityViewRig rig;
    auto& view = *rig.view.Get();
    view.shopClosedMask = rig.Point("shop");
    view.quarterClosedMask = rig.Point("quarter");
    view.tavernClosedMask = rig.Point("tavern");
    platform::DiContainer container;
    container.Bind<modules::zones::Primary::IZonesSystem>().FromInstance(rig.salon.zones);
    view.Inject(container);

    const auto active = [&] {
        return std::vector<bool>{view.shopClosedMask.Get()->activeSelf(),
                                 view.quarterClosedMask.Get()->activeSelf(),
                                 view.tavernClosedMask.Get()->activeSelf()};
    };
    // True means closed. The shop's mask follows the status alone; the quarter's also needs its
    // zone, and the tavern's stays off while its zone is not built.
    view.SetCityMasksStatus(true);
    EXPECT_EQ(active(), (std::vector<bool>{true, false, false})) << "no quarter and no tavern zone";

    rig.salon.Add("quarter", "QuarterArea", "", true);
    rig.salon.Add("B_TAVERN_AREA", "Tavern", "", false);
    // The status is the same as in the last call, yet the quarter's mask comes on: each call works
    // the masks out anew from the zones.
    view.SetCityMasksStatus(true);
    EXPECT_EQ(active(), (std::vector<bool>{true, true, false})) << "the tavern is not built";
    view.SetCityMasksStatus(false);
    EXPECT_EQ(active(), (std::vector<bool>{false, false, false}));
}

TEST(VeskoCityGameInstallerTest, EveryCityTheModuleMakesIsASalonCityWithTheSalonsPorts) {
    platform::Engine engine;
    platform::DiContainer container;
    engine.BindSubsystems(container);
    const auto data = GameDataWithCities({"CITY_01"});
    container.Bind<VeskoGameStaticModel>().FromInstance(data);
    container.Bind<modules::time::Primary::ITimeService>().FromInstance(
        std::shared_ptr<modules::time::Primary::ITimeService>(std::make_shared<Clock>()));
    container.Bind<core::ISceneFinderService>().FromInstance(
        std::make_shared<core::SceneFinderService>(engine.world()));
    const auto installer =
        engine.world().CreateGameObject("Installers")->AddComponent<wiring::VeskoCityGameInstaller>();
    installer->InstallBindings(container);

    const auto cities = container.Resolve<modules::city::Primary::ICitySystem>();
    ASSERT_TRUE(cities);
    cities->Initialize();
    // One static record, so one city: the system makes its cities from the game data.
    ASSERT_EQ(cities->Cities().size(), 1u);
    // The cast succeeds only if the city was made as the salon's own type; a plain CityModel would
    // give null here.
    const auto city = std::dynamic_pointer_cast<VeskoCityModel>(cities->FindCity(1)->Model());
    ASSERT_TRUE(city);
    EXPECT_EQ(city->veskoStaticModel, data->GetCity("CITY_01"));
    EXPECT_TRUE(cities->IsCityUnlocked(1));
    EXPECT_FALSE(cities->CanUnlockCity(1));
    // The cast checks that the salon's own scene service is bound; for the three below it is
    // enough that something is.
    EXPECT_TRUE(std::dynamic_pointer_cast<CitySceneService>(
        container.Resolve<modules::city::Secondary::ICitySceneService>()));
    EXPECT_TRUE(container.Resolve<rules::Secondary::IVeskoCityPropertiesService>());
    EXPECT_TRUE(container.Resolve<modules::city::Secondary::ICityPathfindingSystem>());
    EXPECT_TRUE(container.Resolve<modules::city::Secondary::ICityEventListener>());
}

TEST(CityEventsListenerTest, PrintsEveryStartStepStillMarkedNotBuilt) {
    const auto marked = CityEventsListener::NotBuiltEntries();
    // The list is printed for whoever reads the test output; entries left in it do not by
    // themselves fail the test.
    for (const auto& entry : marked) std::cout << "not built: " << entry << '\n';
    // The two steps checked here must be off the list. Entries are compared by their full text, so
    // rewording one means changing it here too.
    EXPECT_EQ(std::ranges::find(marked, "city scene loaded: quest system quests"), marked.end());
    EXPECT_EQ(std::ranges::find(marked, "city scene loaded: first video booster"), marked.end());
}

// One object plays all three systems, so their steps land in one list and their order can be
// checked. The two LoadPersistentData overloads come from different interfaces and differ in the
// pointer type they take.
struct StartTrace : rules::IFlashOfferPersistenceService,
                    rules::IVeskoQuestPersistenceService,
                    rules::IPropPeopleSystem {
    rules::FlashOfferSystemPersistentModel GeneratePersistentData() const override { return {}; }
    void LoadPersistentData(const rules::FlashOfferSystemPersistentModel* record) override {
        // The number of offers or the word "none" tells a record with no offers from no record at
        // all.
        steps.push_back(record ? "flash offers " + std::to_string(record->flashOffers.size())
                               : "flash offers none");
    }
    std::shared_ptr<rules::VeskoQuestSystemPersistentModel> GeneratePersistentData() override {
        return nullptr;
    }
    void LoadPersistentData(std::shared_ptr<rules::VeskoQuestSystemPersistentModel> record) override {
        steps.push_back(record ? "quests " + std::to_string(record->quests.size()) : "quests none");
    }
    std::vector<std::shared_ptr<rules::VeskoPeopleController>> PropPeople() const override { return {}; }
    void Initialize() override {}
    void Dispose() override {}
    void RefreshPropPeople() override { steps.push_back("prop people"); }
    std::vector<std::string> steps;
};

TEST(CityEventsListenerTest, TheCitySystemsStartInOrderFromTheSave) {
    auto saves = std::make_shared<Saves>();
    saves->record->flashOffers.flashOffers["offer"] = nullptr;
    saves->record->quests.quests["q1"] = nullptr;
    saves->record->quests.quests["q2"] = nullptr;
    auto trace = std::make_shared<StartTrace>();
    CityEventsListener::Ports ports;
    ports.saveService = saves;
    ports.flashOfferPersistence = trace;
    ports.questPersistence = trace;
    ports.propPeople = trace;
    ports.activateVideoBooster = [trace] { trace->steps.push_back("first video booster"); };
    CityEventsListener listener(std::move(ports));
    // The city has a null static model and empty ports: the start steps take what they need from
    // the save.
    modules::city::CityController city(std::make_shared<modules::city::CityModel>(1, nullptr),
                                       modules::city::CityController::Ports{});
    listener.OnCitySceneLoaded(city);
    // The counts prove that the saved records arrived: one offer and two quests went in above. The
    // booster's place between offers and quests is part of the check.
    EXPECT_EQ(trace->steps,
              (std::vector<std::string>{"flash offers 1", "first video booster", "quests 2", "prop people"}));
}

TEST(CityEventsListenerTest, ACityLoadedWithNoPortsBoundSkipsEveryStep) {
    CityEventsListener listener({});
    modules::city::CityController city(std::make_shared<modules::city::CityModel>(1, nullptr),
                                       modules::city::CityController::Ports{});
    // Goes through the four scene events in turn with every port empty. There is no expectation;
    // getting to the end without a crash is the test.
    listener.BeforeCitySceneLoaded(city);
    listener.OnCitySceneLoaded(city);
    listener.BeforeCitySceneUnloaded(city);
    listener.OnCitySceneUnloaded(city);
}

}  // namespace
}  // namespace salon::game::city
