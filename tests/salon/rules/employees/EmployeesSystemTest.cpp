/*
 * Follows employees through the system: activation or queueing, work in an area, deactivation,
 * despawn, and the records kept of them. Each test drives the real system and compares the ports'
 * shared log, which also fixes the order of calls. Removal and queued spawns happen in Tick, so
 * tests check the state both before and after it. Take is called after the setup steps wherever
 * their log lines would get in the way.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "EmployeesFakes.h"
#include "salon/rules/employees/EmployeeConstants.h"
#include "salon/rules/employees/Secondary/IServedClient.h"

namespace employeestest {
namespace {

const std::string kAnaId = "EMPLOYEE_ANA";
const std::string kLeoId = "EMPLOYEE_LEO";
const std::string kNinaId = "EMPLOYEE_NINA";
using Ids = std::vector<std::string>;

TEST(EmployeesSystemTest, InitializeSpawnsTheMainCharacterFirstInTheSalon) {
    EmployeesRig rig;
    rig.system->Initialize();
    EXPECT_TRUE(rig.system->IsInitialized());
    // The port logs "spawn" while building the employee, and the listener hears "spawned"
    // afterwards.
    EXPECT_EQ(rig.ports->Take(), (Lines{"spawn " + kMainId, "spawned " + kMainId}));
    ASSERT_NE(rig.system->MainEmployee(), nullptr);
    EXPECT_EQ(rig.system->MainEmployee()->EmployeeModel().Priority, 0u);
    EXPECT_EQ(rig.system->MainEmployee()->EmployeeModel().WorkArea, eWorkAreaType::ZezuvIder);
    EXPECT_EQ(rig.system->MainEmployee()->EmployeeModel().EmployeeType, eEmployeeType::Main);
    EXPECT_EQ(rig.system->TotalEmployeesWorking(), 1);
    // The main character and the rig's three employees: these are the known records, not the
    // people at work.
    EXPECT_EQ(rig.system->Employees().size(), 4u);
    EXPECT_EQ(rig.Area(eWorkAreaType::CoffeeShop), Ids{});

    // Without room the main character waits like anyone.
    EmployeesRig full;
    // Capacity is cut before Initialize, because the main character is requested during it.
    full.ports->capacity[eWorkAreaType::ZezuvIder] = 0;
    full.system->Initialize();
    EXPECT_EQ(full.system->MainEmployee(), nullptr);
    EXPECT_EQ(full.ports->Take(), (Lines{"queue " + kMainId}));
}

TEST(EmployeesSystemTest, ActivationSpawnsOnceWithPrioritiesByArrivalAndNoneAreaMeansTheSalon) {
    EmployeesRig rig;
    rig.system->Initialize();
    rig.ports->Take();
    // None is stored as ZezuvIder, so the employee counts against that area's capacity and joins
    // its list.
    const auto ana = rig.system->ActivateEmployee(kAnaId, eWorkAreaType::None);
    ASSERT_NE(ana, nullptr);
    EXPECT_EQ(ana->EmployeeModel().WorkArea, eWorkAreaType::ZezuvIder);
    EXPECT_EQ(ana->EmployeeModel().Priority, 1u) << "after the main character";
    EXPECT_FALSE(ana->EmployeeModel().ExitingShop);
    const auto leo = rig.system->ActivateEmployee(kLeoId, eWorkAreaType::CoffeeShop);
    ASSERT_NE(leo, nullptr);
    EXPECT_EQ(leo->EmployeeModel().Priority, 0u) << "first of its area";

    // The check spans areas: she works in one, so a request for the other is refused. The log
    // below shows neither a second spawn nor a queue entry for her.
    EXPECT_EQ(rig.system->ActivateEmployee(kAnaId, eWorkAreaType::CoffeeShop), nullptr) << "already working";
    EXPECT_EQ(rig.ports->Take(),
              (Lines{"spawn " + kAnaId, "spawned " + kAnaId, "spawn " + kLeoId, "spawned " + kLeoId}));
    EXPECT_EQ(rig.Area(eWorkAreaType::ZezuvIder), (Ids{kMainId, kAnaId}));
    EXPECT_EQ(rig.Area(eWorkAreaType::CoffeeShop), (Ids{kLeoId}));
    EXPECT_EQ(rig.system->TotalEmployeesWorking(), 3);
    // Two people work there, so the next newcomer would get 2.
    EXPECT_EQ(rig.system->GetNextFreePriorityForWorkArea(eWorkAreaType::ZezuvIder), 2u);
}

TEST(EmployeesSystemTest, AQueuedEmployeeSpawnsOnTheTickAfterAPlaceOfItsAreaFrees) {
    EmployeesRig rig;
    // The main character and Ana fill the two places, and the coffee shop has none, so the three
    // requests after them end without a spawn.
    rig.ports->capacity = {{eWorkAreaType::ZezuvIder, 2}, {eWorkAreaType::CoffeeShop, 0}};
    rig.system->Initialize();
    const auto ana = rig.system->ActivateEmployee(kAnaId, eWorkAreaType::ZezuvIder);
    // Nina asks before Leo on purpose: when Leo spawns first, the order must come from the queue's
    // sorting and not from arrival.
    EXPECT_EQ(rig.system->ActivateEmployee(kNinaId, eWorkAreaType::ZezuvIder), nullptr);
    EXPECT_EQ(rig.system->ActivateEmployee(kLeoId, eWorkAreaType::ZezuvIder), nullptr);
    EXPECT_EQ(rig.system->ActivateEmployee(kLeoId, eWorkAreaType::CoffeeShop), nullptr);
    EXPECT_EQ(rig.ports->queue.at(kLeoId), eWorkAreaType::ZezuvIder) << "the first area is kept";
    rig.ports->Take();

    rig.system->Tick(0.016f);
    EXPECT_EQ(rig.ports->Take(), Lines{}) << "still full";

    // Frame 1: asked to leave. Frame 2: the despawn frees the place. Frame 3: the first queued id spawns.
    rig.system->DespawnEmployee(ana);
    EXPECT_NE(rig.Working(kAnaId), nullptr) << "the despawn waits for the tick";
    // The log has no spawn line for this tick although a place was freed, because the queue is
    // looked at before the despawns are carried out.
    rig.system->Tick(0.016f);
    EXPECT_EQ(rig.ports->Take(), (Lines{"despawn " + kAnaId, "despawned " + kAnaId}));
    EXPECT_EQ(rig.Working(kAnaId), nullptr);
    rig.system->Tick(0.016f);
    EXPECT_EQ(rig.ports->Take(), (Lines{"spawn " + kLeoId, "spawned " + kLeoId}))
        << "map order: LEO before NINA";
    // Two were waiting and Nina remains. Leo's entry went in the tick that spawned him, since the
    // port's tick runs after the spawn.
    EXPECT_EQ(rig.ports->queue.size(), 1u) << "taken off the queue at the port's own tick";
    EXPECT_EQ(rig.Area(eWorkAreaType::ZezuvIder), (Ids{kMainId, kLeoId}));
    // One person was left in the area when he arrived, so he gets 1, the same number Ana had.
    EXPECT_EQ(rig.Working(kLeoId)->EmployeeModel().Priority, 1u);
    // Both places are taken again, so Nina goes on waiting without a log line.
    rig.system->Tick(0.016f);
    EXPECT_EQ(rig.ports->Take(), Lines{});
}

TEST(EmployeesSystemTest, DeactivatingAnEmployeeTellsTheClientItServes) {
    // A client that has no current style and counts how often it is told that its employee was
    // deactivated.
    struct Served : Secondary::IServedClient {
        int told = 0;
        std::optional<eStyleType> CurrentRequestStyleType() const override { return std::nullopt; }
        void OnServingEmployeeDeactivated() override { ++told; }
    };
    EmployeesRig rig;
    rig.system->Initialize();
    const auto ana = rig.system->ActivateEmployee(kAnaId, eWorkAreaType::ZezuvIder);
    ASSERT_TRUE(ana && ana->ClientsAttended());
    const auto client = std::make_shared<Served>();
    ana->ClientsAttended()->AssignClient(client);
    // One call has two effects: the client is told once, and the employee is marked as leaving
    // while still listed.
    rig.system->DeactivateEmployee(*ana);
    EXPECT_EQ(client->told, 1);
    EXPECT_TRUE(ana->EmployeeModel().ExitingShop);
}

TEST(EmployeesSystemTest, ADespawnedEmployeeIsFoundUntilTheNextTickAndDisposeLeavesWithoutListeners) {
    EmployeesRig rig;
    rig.system->Initialize();
    const auto ana = rig.system->ActivateEmployee(kAnaId, eWorkAreaType::ZezuvIder);
    rig.ports->Take();
    // Leaving has two stages: deactivating sets the flag, and the despawn request takes the
    // employee off the list at the next tick.
    rig.system->DeactivateEmployee(*ana);
    EXPECT_TRUE(ana->EmployeeModel().ExitingShop);
    rig.system->DespawnEmployee(ana);
    // The second request finds her already waiting to go and must not add another removal.
    rig.system->DespawnEmployee(ana);
    EXPECT_EQ(rig.Working(kAnaId), ana);
    // The main character and Ana, who still counts until the tick.
    EXPECT_EQ(rig.system->Find([](const EmployeeController&) { return true; }).size(), 2u);
    rig.system->Tick(0.016f);
    EXPECT_EQ(rig.Working(kAnaId), nullptr);
    EXPECT_EQ(rig.system->TotalEmployeesWorking(), 1);
    EXPECT_EQ(rig.ports->Take(), (Lines{"despawn " + kAnaId, "despawned " + kAnaId}))
        << "asked twice, gone once";
    rig.system->Tick(0.016f);
    EXPECT_EQ(rig.ports->Take(), Lines{}) << "despawned once";

    rig.system->Dispose();
    // Dispose releases whoever is left through the spawn port but doesn't notify the listener, so
    // no "despawned" line follows. Ana was removed earlier and isn't released again.
    EXPECT_EQ(rig.ports->Take(), (Lines{"despawn " + kMainId}));
    EXPECT_FALSE(rig.system->IsInitialized());
    EXPECT_EQ(rig.system->TotalEmployeesWorking(), 0);
}

TEST(EmployeesSystemTest, ClientsAttendedComeFromTheWorkingEmployeeElseItsSavedRecord) {
    EmployeesRig rig;
    rig.saved.employees[kAnaId].clientsAttended = 7;
    rig.saved.employees[kLeoId].clientsAttended = 12;
    rig.system->Initialize();
    const auto ana = rig.system->ActivateEmployee(kAnaId, eWorkAreaType::ZezuvIder);
    ana->Load(rig.saved.employees[kAnaId]);
    ana->ClientsAttended()->AddClientAttended();
    ana->ClientsAttended()->AddClientsAttended(2);
    EXPECT_EQ(ana->ClientsAttended()->TotalClientsAttended(), 10);
    EXPECT_EQ(rig.system->GetEmployeeClientsAttended(kAnaId), 10) << "working: its own count, not the save";
    EXPECT_EQ(rig.system->GetEmployeeClientsAttended(kLeoId), 12) << "at rest: the saved record";
    EXPECT_EQ(rig.system->GetEmployeeClientsAttended(kNinaId), 0) << "neither";
    // Refreshing adds up 10 for Ana and 12 for Leo. AddClientdAttended then raises the stored
    // total to 23 without a recount, as no employee's own number has changed.
    rig.system->RefreshTotalClientsAttended();
    EXPECT_FLOAT_EQ(rig.system->TotalClientsAttended(), 22.0f);
    rig.system->AddClientdAttended();
    EXPECT_FLOAT_EQ(rig.system->TotalClientsAttended(), 23.0f);
    EXPECT_EQ(rig.ports->log.back(), "attended " + kAnaId) << "only AddClientAttended is heard";
}

TEST(EmployeesSystemTest, ChangingAreaMovesTheEmployeeToTheEndOfTheNewListAndKeepsItsPriority) {
    EmployeesRig rig;
    rig.system->Initialize();
    const auto ana = rig.system->ActivateEmployee(kAnaId, eWorkAreaType::ZezuvIder);
    rig.system->ActivateEmployee(kLeoId, eWorkAreaType::CoffeeShop);
    // She is taken out of the old list and appended to the new one, behind Leo, who was there
    // first.
    rig.system->ChangeWorkingAreaToWorkingEmployee(*ana, eWorkAreaType::CoffeeShop);
    EXPECT_EQ(rig.Area(eWorkAreaType::ZezuvIder), (Ids{kMainId}));
    EXPECT_EQ(rig.Area(eWorkAreaType::CoffeeShop), (Ids{kLeoId, kAnaId}));
    EXPECT_EQ(ana->EmployeeModel().WorkArea, eWorkAreaType::CoffeeShop);
    EXPECT_EQ(ana->EmployeeModel().Priority, 1u);
    // FindFirst walks the salon first, then the coffee shop, each list in order.
    EXPECT_EQ(
        rig.system->FindFirst([](const EmployeeController& e) { return !IsMainCharacter(e.TemplateId()); }),
        rig.Working(kLeoId));
}

TEST(EmployeesSystemTest, EmployeeRecordsSortByAreaThenPriority) {
    EmployeesRig rig;
    rig.system->Initialize();
    const auto ana = rig.system->ActivateEmployee(kAnaId, eWorkAreaType::CoffeeShop);
    ana->ClientsAttended()->AddClientsAttended(4);
    // Built straight from the working employee, so it holds her count, area and priority at this
    // moment. The area is stored as a number, 2 for the coffee shop.
    const EmployeePersistentModel record(*ana);
    EXPECT_EQ(record.id, kAnaId);
    EXPECT_EQ(record.clientsAttended, 4);
    EXPECT_TRUE(record.isWorking);
    EXPECT_EQ(record.workArea, 2);
    EXPECT_EQ(record.priority, 0u);

    auto make = [](std::string id, int area, std::uint32_t priority) {
        EmployeePersistentModel r;
        r.id = std::move(id);
        r.workArea = area;
        r.priority = priority;
        return r;
    };
    // Input order, ids and priorities disagree with the expected result, so no single one of them
    // could produce it.
    std::vector<EmployeePersistentModel> records{make("c", 2, 0), make("b", 1, 3), make("a", 1, 1),
                                                 make("d", 0, 9)};
    // The area decides first: "d" in area 0 leads despite priority 9, and "c" in area 2 is last
    // despite priority 0. Within area 1 the lower priority wins, so "a" with 1 precedes "b" with
    // 3.
    std::ranges::sort(records, EmployeePersistentModelComparer{});
    Ids order;
    for (const auto& r : records) order.push_back(r.id);
    EXPECT_EQ(order, (Ids{"d", "a", "b", "c"}));
}

}  // namespace
}  // namespace employeestest
