// The game's side of the employees system: chairs (priorities) and capacity from the loaded city, spawning
// on free people ids, the waiting table, the employees among the people records and the save cache.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/save/ISaveService.h"
#include "modules/city/CityController.h"
#include "modules/city/Primary/ICitySystem.h"
#include "modules/people/Primary/IPeopleSystem.h"
#include "modules/statistics/StatisticsSystem.h"
#include "modules/zones/ZonesSystem.h"
#include "platform/di/DiContainer.h"
#include "platform/log/LogCapture.h"
#include "salon/game/city/VeskoCityModel.h"
#include "salon/game/employees/EmployeesActivationService.h"
#include "salon/game/employees/EmployeesPriorityService.h"
#include "salon/game/employees/EmployeesStaticModelsService.h"
#include "salon/game/root/VeskoGameStaticModel.h"
#include "salon/game/statistics/VeskoStatisticsService.h"
#include "salon/game/wiring/EmployeesGameInstaller.h"
#include "salon/rules/employees/EmployeeController.h"
#include "salon/rules/employees/EmployeesSystem.h"
#include "salon/rules/employees/bonus/BonusRuntimeModel.h"
#include "salon/rules/events/IGameplayEventsListener.h"
#include "salon/rules/save/GamePersistentModel.h"
#include "salon/rules/zones/SalonZoneFakes.h"
#include "salon/rules/zones/SalonZonesRig.h"

namespace salon::game::employees {
namespace {

using rules::eWorkAreaType;

// Checks how the employees feature works with the loaded city, the people, the save and the
// statistics, using small fakes for the outer systems. SalonCity turns chair counts into a city
// model; EmployeesScene binds that city and the fakes in a container, installs the feature and
// resolves its system. The fakes are shared by pointer, so a test writes held ids, save records or
// another current city into them and reads the outcome from the same objects. Save records go in
// before the system is initialized, and despawning and leaving the waiting table are checked after
// ticks.
struct LoadedCity : modules::city::Primary::ICitySystem {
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
    // A void pointer is enough here: it shares ownership and keeps the object alive without the
    // city needing its type.
    std::shared_ptr<void> listener;  // as the city's events listener holds the employees system
};

// A loaded salon city whose work areas have the given numbers of built cutting chairs.
struct SalonCity : salontest::SalonZones {
    // Shared, so a test can replace the current city after services have been built over it.
    std::shared_ptr<LoadedCity> cities = std::make_shared<LoadedCity>();

    // The counter is not reset between areas, so two chairs in one area and one in the other
    // become chair_1 to chair_3 with no repeated id. An area with count 0 adds no chair.
    explicit SalonCity(std::map<eWorkAreaType, int> chairs) {
        int n = 0;
        for (const auto& [area, count] : chairs) {
            for (int i = 0; i < count; ++i) {
                Add("chair_" + std::to_string(++n), "ChairCut",
                    area == eWorkAreaType::ZezuvIder ? "ZezuvIder" : "CoffeeShop", true);
            }
        }
        auto model =
            std::make_shared<city::VeskoCityModel>(1, std::make_shared<rules::VeskoCityStaticModel>(), zones);
        // Called once all chairs are in the zones, so that the capacity it works out can count
        // them.
        model->UpdateEmployeeCapacity();
        cities->current = std::make_shared<modules::city::CityController>(
            std::move(model), modules::city::CityController::Ports{});
    }
};

// Makes an employee outside any people system and with empty services, which is enough for code
// that reads its id, template, priority and model flags. The priority is set afterwards because
// the model's constructor takes just the id and the record. Pass a template id when the waiting
// table matters, since that is the table's key.
std::shared_ptr<rules::EmployeeController> Employee(int id, std::uint32_t priority,
                                                    const std::string& templateId = "EMPLOYEE") {
    auto record = std::make_shared<rules::VeskoPeopleStaticModel>();
    record->id = templateId;
    record->type = "Employee";
    auto employee = std::make_shared<rules::EmployeeController>(
        std::make_unique<rules::EmployeeModel>(id, record), modules::people::PeopleController::Services{});
    employee->EmployeeModel().Priority = priority;
    return employee;
}

// The rows fit one rule: take the lowest chair number below the capacity that nobody in the list
// holds. If there is none, the last employee keeps its own number, and this is logged when that
// number is shared with another or lies outside the capacity. An empty list with no chairs gives 0
// and is logged too.
TEST(EmployeesPriorityServiceTest, TheLowestChairNobodyInTheAreaHoldsAndAMovedEmployeeKeepsItsOwn) {
    struct Case {
        const char* name;
        int capacity;
        std::vector<std::uint32_t> held;  // in list order; a moved employee is last
        std::uint32_t expected;
        bool logged;
    };
    // With 0 and 2 held of 3, chair 1 is free and wins in either list order. With 0, 1 and 2 held
    // of 3 nothing is free, but the last one's 2 is its own and in range, so it stays without a
    // log. With 0, 1 and 0 held of 2 the last one's 0 is shared, so 0 is returned and logged.
    const std::vector<Case> cases = {
        {"0 and 2 held of 3", 3, {0, 2}, 1, false},
        {"2 and 0 held of 3", 3, {2, 0}, 1, false},
        {"0, 2, 1 held of 4", 4, {0, 2, 1}, 3, false},
        {"empty area", 2, {}, 0, false},
        {"moved in with a chair of its own", 3, {0, 1, 2}, 2, false},
        {"moved in with a chair another holds", 3, {0, 2, 0}, 1, false},
        {"moved in, every other chair held", 2, {0, 1, 0}, 0, true},
        {"moved in from a larger area", 2, {0, 1, 5}, 5, true},
        {"no chair at all", 0, {}, 0, true},
    };
    for (const auto& c : cases) {
        // The other area gets six chairs to show that capacity is taken per area. Were its count
        // used for the row with 0, 1 and 0 held, chair 2 would look free and the result would be 2
        // instead of 0.
        SalonCity salon({{eWorkAreaType::CoffeeShop, c.capacity}, {eWorkAreaType::ZezuvIder, 6}});
        const EmployeesPriorityService service(salon.cities);
        std::vector<std::shared_ptr<rules::EmployeeController>> area;
        for (const auto priority : c.held) area.push_back(Employee(static_cast<int>(area.size()), priority));
        // A new capture for each row, opened after the setup, so a message from an earlier row
        // cannot decide this one.
        platform::LogCapture log;
        EXPECT_EQ(service.GetPriorityForNewEmployee(area, eWorkAreaType::CoffeeShop), c.expected) << c.name;
        // Compared as equal rather than just checked for presence, so a log in a row that should
        // be quiet fails as well.
        EXPECT_EQ(log.ContainsSubstring("#Employees# No free chair"), c.logged) << c.name;
    }
}

// People of the records it knows; a person whose record is not an employee's comes out as a salon person.
struct People : modules::people::Primary::IPeopleSystem {
    std::map<int, std::shared_ptr<modules::people::PeopleController>> alive;
    std::vector<int> despawned;
    void Initialize() override {}
    void Dispose() override {}
    void Tick(float) override {}
    // The same id on each call, so the ids 2 and 3 expected below cannot come from here. Find by
    // id is the one lookup of this fake that tells which ids are held.
    int GenerateUniqueId() const override { return 0; }
    std::shared_ptr<modules::people::PeopleController> Spawn(int id, const std::string& templateId) override {
        auto record = std::make_shared<rules::VeskoPeopleStaticModel>();
        record->id = templateId;
        record->type = "Employee";
        std::shared_ptr<modules::people::PeopleController> person;
        // The template's prefix picks the class. The record's type says Employee in both cases, so
        // a caller can tell that it got no employee from the controller's class but not from that
        // type.
        if (templateId.starts_with("EMPLOYEE") || templateId.starts_with("MAINCHARACTER"))
            person = std::make_shared<rules::EmployeeController>(
                std::make_unique<rules::EmployeeModel>(id, record),
                modules::people::PeopleController::Services{});
        else
            person = std::make_shared<rules::VeskoPeopleController>(
                std::make_unique<rules::VeskoPeopleModel>(id, record),
                modules::people::PeopleController::Services{});
        person->Initialize();
        // Spawning on a held id replaces the earlier person in the map, so callers have to pick a
        // free id first.
        alive[id] = person;
        return person;
    }
    void Despawn(int id) override {
        despawned.push_back(id);
        alive.erase(id);
    }
    std::shared_ptr<modules::people::PeopleController> Find(int id) const override {
        // An id nobody holds gives null, which is how the tests see that a person has gone.
        return alive.contains(id) ? alive.at(id) : nullptr;
    }
    std::vector<std::shared_ptr<modules::people::PeopleController>> Find(const Filter&) const override {
        return {};
    }
    std::shared_ptr<modules::people::PeopleController> FindFirst(const Filter&) const override {
        return nullptr;
    }
};

// Loading and saving do nothing. The record lives in memory, and each request returns the same
// object, so what a test writes before the system starts and what the employees write later meet
// in one place.
struct Saves : data::save::ISaveService {
    void Initialize() override {}
    void Dispose() override {}
    void Load(std::weak_ptr<data::save::ISaveDataEventListener>) override {}
    void Save(std::weak_ptr<data::save::ISaveDataEventListener>) override {}
    void ForceSaveInRemote(std::weak_ptr<data::save::ISaveDataEventListener>) override {}
    std::shared_ptr<data::save::GamePersistentModelBase> PersistentModelBase() const override {
        return record;
    }
    std::shared_ptr<rules::GamePersistentModel> record = std::make_shared<rules::GamePersistentModel>();
};

// The employees feature as the installer binds it, over a salon with two chairs in the main area and one
// at the coffee side.
struct EmployeesScene {
    SalonCity salon{{{eWorkAreaType::ZezuvIder, 2}, {eWorkAreaType::CoffeeShop, 1}}};
    std::shared_ptr<People> people = std::make_shared<People>();
    std::shared_ptr<Saves> saves = std::make_shared<Saves>();
    std::shared_ptr<modules::statistics::StatisticsSystem> statistics =
        std::make_shared<modules::statistics::StatisticsSystem>();
    std::shared_ptr<platform::DiContainer> container = std::make_shared<platform::DiContainer>();
    std::shared_ptr<rules::IEmployeesSystem> system;

    EmployeesScene() {
        // The cast to the interface makes the pointer's type match the bound one; the fake itself
        // stays reachable through the scene's own member.
        container->Bind<modules::city::Primary::ICitySystem>().FromInstance(
            std::static_pointer_cast<modules::city::Primary::ICitySystem>(salon.cities));
        container->Bind<modules::people::Primary::IPeopleSystem>().FromInstance(
            std::static_pointer_cast<modules::people::Primary::IPeopleSystem>(people));
        container->Bind<data::save::ISaveService>().FromInstance(
            std::static_pointer_cast<data::save::ISaveService>(saves));
        // The service wraps the scene's statistics object, so a test can read the recorded numbers
        // directly from it.
        container->Bind<statistics::VeskoStatisticsService>().FromInstance(
            std::make_shared<statistics::VeskoStatisticsService>(statistics));
        wiring::EmployeesGameInstaller installer;
        // The installer adds its bindings to a container that already holds the outer systems, and
        // the container is finalized before anything is resolved from it.
        container->Install(installer);
        container->Finalize();
        // Resolved but not initialized: each test first fills the people and the save as it needs,
        // then starts the system itself.
        system = container->Resolve<rules::IEmployeesSystem>();
    }
};

TEST(EmployeesGameInstallerTest, EmployeesSpawnOnFreeIdsUpToTheChairsAndKeepTheirCountInTheSave) {
    EmployeesScene scene;
    ASSERT_NE(scene.system, nullptr);
    scene.people->Spawn(0, "VESKO_CLIENT");  // a client already holds id 0
    scene.people->Spawn(1, "VESKO_CLIENT");
    // The entry is there before the system starts, and 7 differs from a new employee's count, so
    // finding 7 later shows that the save was read.
    scene.saves->record->people.employees["EMPLOYEE_ANA"] = {};
    scene.saves->record->people.employees["EMPLOYEE_ANA"].clientsAttended = 7;

    scene.system->Initialize();
    const auto& working = scene.system->WorkingEmployeesByArea();
    ASSERT_EQ(working.at(eWorkAreaType::ZezuvIder).size(), 1u);
    // Copied out of the list, so the employee stays valid when later activations change the list.
    const auto main = working.at(eWorkAreaType::ZezuvIder)[0];
    EXPECT_EQ(main->Id(), 2) << "ids 0 and 1 are held";
    EXPECT_TRUE(main->EmployeeModel().IsSleeping) << "a new employee starts asleep";

    const auto ana = scene.system->ActivateEmployee("EMPLOYEE_ANA", eWorkAreaType::ZezuvIder);
    ASSERT_NE(ana, nullptr);
    EXPECT_EQ(ana->Id(), 3);
    // The employee who came in at the start holds chair 0, so the lowest free chair of the two is
    // 1.
    EXPECT_EQ(ana->EmployeeModel().Priority, 1u);
    EXPECT_EQ(ana->EmployeeModel().TotalClientsAttended, 7) << "given back from the save";

    // A full area gives null, but the request is not lost: the template goes into the waiting
    // table and is tried again in a later tick.
    EXPECT_EQ(scene.system->ActivateEmployee("EMPLOYEE_BOB", eWorkAreaType::ZezuvIder), nullptr)
        << "both chairs are taken";
    // Held by reference, so the check after the last tick sees the live table and not a copy from
    // this moment.
    const auto& waiting =
        scene.container->Resolve<rules::Secondary::IEmployeesActivationService>()->EmployeesToSpawn();
    EXPECT_TRUE(waiting.contains("EMPLOYEE_BOB"));
    // Chair numbers start at 0 in each area, so this employee gets 0 although the main area has a
    // chair 0 in use. The variable holds EMPLOYEE_CID; EMPLOYEE_BOB is still waiting.
    const auto bob = scene.system->ActivateEmployee("EMPLOYEE_CID", eWorkAreaType::CoffeeShop);
    ASSERT_NE(bob, nullptr);
    EXPECT_EQ(bob->EmployeeModel().Priority, 0u);

    // Changed from 7 to 9 so the saved number shows that the count was written back when she left,
    // and is not just the one loaded before.
    ana->EmployeeModel().TotalClientsAttended = 9;
    scene.system->DespawnEmployee(ana);
    // The person is looked for after a tick, not straight after the despawn call. The save entry
    // then keeps her count and her chair, and is marked as not working.
    scene.system->Tick(0.1f);
    EXPECT_FALSE(scene.people->Find(3)) << "out of the people system";
    const auto& saved = scene.saves->record->people.employees.at("EMPLOYEE_ANA");
    EXPECT_EQ(saved.clientsAttended, 9);
    EXPECT_FALSE(saved.isWorking);
    EXPECT_EQ(saved.priority, 1u);

    scene.system->Tick(0.1f);  // the freed chair goes to the employee that waited
    EXPECT_FALSE(waiting.contains("EMPLOYEE_BOB"));
    // Ana was despawned, so being at work already is not what stops her here: the refusal comes
    // from EMPLOYEE_CID holding the single coffee chair.
    const auto again = scene.system->ActivateEmployee("EMPLOYEE_ANA", eWorkAreaType::CoffeeShop);
    EXPECT_EQ(again, nullptr) << "the coffee side's one chair is taken";
    scene.system->Dispose();
}

TEST(EmployeesGameInstallerTest, AServedClientCountsForTheSalon) {
    EmployeesScene scene;
    scene.system->Initialize();
    const auto main = scene.system->WorkingEmployeesByArea().at(eWorkAreaType::ZezuvIder).at(0);
    const auto listener = scene.container->Resolve<rules::Secondary::IEmployeesEventsListener>();
    listener->OnEmployeeHasAttendedClient(*main);
    // Reported twice to tell a total that is set from totals that are added up: adding 1 and then
    // 2 would leave 3 in the statistics, while the expected value is 2.
    listener->OnEmployeeHasAttendedClient(*main);
    EXPECT_EQ(scene.system->TotalClientsAttended(), 2.0f);
    EXPECT_EQ(scene.statistics->GetFloat("CLIENTS_ATTENDED_COUNT"), 2.0f) << "the total after this client";
    scene.system->Dispose();
}

TEST(EmployeesGameInstallerTest, TheEmployeesGoWithTheSceneThoughTheCityHoldsThem) {
    std::weak_ptr<rules::IEmployeesSystem> system;
    {
        EmployeesScene scene;
        // Now the city owns the system too. If the system's services kept the city alive in turn
        // and nothing broke the loop, both would outlive the scene and the weak pointer would not
        // expire.
        scene.salon.cities->listener = scene.system;
        scene.system->Initialize();
        system = scene.system;
        // Drops the scene's own handle, so what still holds the system is the container and the
        // city's listener, and both go with the block.
        scene.system.reset();
    }
    EXPECT_TRUE(system.expired());
}

TEST(EmployeesSpawnServiceTest, ARecordThatMakesNoEmployeeIsLoggedAndLeavesNoPerson) {
    EmployeesScene scene;
    const auto spawn = scene.container->Resolve<rules::Secondary::IEmployeesSpawnService>();
    platform::LogCapture log;
    EXPECT_EQ(spawn->SpawnEmployee("VESKO_CLIENT"), nullptr);
    EXPECT_TRUE(log.Contains("#Employees# No employee could be made of VESKO_CLIENT"));
    // The fake puts each person it spawns into this map, so an empty map shows that the salon
    // person made on the way was taken out again.
    EXPECT_TRUE(scene.people->alive.empty());
}

TEST(EmployeesSpawnServiceTest, RoomIsBelowTheAreasBuiltChairsAndNoneWithoutASalonCity) {
    EmployeesScene scene;
    const auto spawn = scene.container->Resolve<rules::Secondary::IEmployeesSpawnService>();
    // The number is how many already work in the area, and it has to be below the chair count: 1
    // of 2 leaves room, 2 of 2 does not, and neither does 1 of 1 at the coffee side.
    EXPECT_TRUE(spawn->CanSpawnEmployee(eWorkAreaType::ZezuvIder, 1));
    EXPECT_FALSE(spawn->CanSpawnEmployee(eWorkAreaType::ZezuvIder, 2));
    EXPECT_FALSE(spawn->CanSpawnEmployee(eWorkAreaType::CoffeeShop, 1));
    // A plain city model has no salon capacity to ask for, so even 0 employees leave no room. It
    // is swapped in after the service was resolved, which works because the service looks up the
    // current city when asked.
    scene.salon.cities->current = std::make_shared<modules::city::CityController>(
        std::make_shared<modules::city::CityModel>(1, nullptr), modules::city::CityController::Ports{});
    EXPECT_FALSE(spawn->CanSpawnEmployee(eWorkAreaType::ZezuvIder, 0)) << "not a salon city";
}

TEST(EmployeesActivationServiceTest, AWaitingEmployeeKeepsItsFirstAreaAndLeavesTheTableOnlyAtTheTick) {
    // With no city system there is no spawn point to use, yet putting the employee to sleep and
    // keeping the waiting table still work.
    EmployeesActivationService service(nullptr);
    service.SetAsSpawnable("EMPLOYEE_ANA", eWorkAreaType::CoffeeShop);
    // The second request for the same template changes nothing: the area asked for first is kept.
    service.SetAsSpawnable("EMPLOYEE_ANA", eWorkAreaType::ZezuvIder);
    EXPECT_EQ(service.EmployeesToSpawn().at("EMPLOYEE_ANA"), eWorkAreaType::CoffeeShop);

    const auto ana = Employee(4, 0, "EMPLOYEE_ANA");
    service.EmployeeHasSpawned(*ana);
    EXPECT_TRUE(ana->EmployeeModel().IsSleeping);
    // Erasing the entry during a walk over the table could invalidate the walk's iterator, so the
    // entry outlasts the spawn call and goes at the next tick.
    EXPECT_TRUE(service.EmployeesToSpawn().contains("EMPLOYEE_ANA")) << "not while the system walks it";
    service.Tick(0.1f);
    EXPECT_TRUE(service.EmployeesToSpawn().empty());
}

TEST(EmployeesStaticModelsServiceTest, OnlyRecordsNamingAnEmployeeKindAreEmployeesInTableOrder) {
    auto data = std::make_shared<VeskoGameStaticModel>();
    // Side and Main count as employees; an empty type, None and the lower-case side do not, so the
    // match is exact and case matters. B stands before A on purpose: sorting by id would turn the
    // expected order around.
    for (const auto& [id, type] : std::vector<std::pair<std::string, std::string>>{{"EMPLOYEE_B", "Side"},
                                                                                   {"CLIENT", ""},
                                                                                   {"MAIN", "Main"},
                                                                                   {"ODD", "side"},
                                                                                   {"NONE", "None"},
                                                                                   {"EMPLOYEE_A", "Side"}}) {
        auto record = std::make_shared<rules::VeskoPeopleStaticModel>();
        record->id = id;
        record->employeeType = type;
        data->people[id] = record;
    }
    std::vector<std::string> ids;
    for (const auto& record : EmployeesStaticModelsService(data).Employees()) ids.push_back(record->id);
    EXPECT_EQ(ids, (std::vector<std::string>{"EMPLOYEE_B", "MAIN", "EMPLOYEE_A"}));
    // Missing game data gives an empty list instead of a failure.
    EXPECT_TRUE(EmployeesStaticModelsService(nullptr).Employees().empty());
}

}  // namespace
}  // namespace salon::game::employees
