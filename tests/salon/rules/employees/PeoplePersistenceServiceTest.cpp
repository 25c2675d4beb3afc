/*
 * Exercises saving and loading who works in which area, with a stub staff and an in-memory
 * previous save. Save() combines the controllers the stub lists per work area with the held
 * record, and Load() turns a record back into activation calls, which the stub only logs. The
 * fixture's fields are read while the service runs, so a test sets them before the call. Entry
 * order is part of the checked result, in the saved record and in the activations.
 */
#include <gtest/gtest.h>

#include "salon/rules/employees/EmployeeController.h"
#include "salon/rules/employees/EmployeeModel.h"
#include "salon/rules/employees/EmployeesStub.h"
#include "salon/rules/employees/PeoplePersistenceService.h"

namespace peopletest {
namespace {

using namespace salon::rules;

struct Staff : employeestest::EmployeesStub {
    bool initialized = true;
    std::vector<std::string> activations;
    int refreshes = 0;
    bool IsInitialized() const override { return initialized; }
    // The log entry is id@area, so "B" in area 2 becomes "B@2". The null result means Load() also
    // has to cope with an activation that yields no controller.
    std::shared_ptr<EmployeeController> ActivateEmployee(const std::string& id, eWorkAreaType area) override {
        activations.push_back(id + "@" + std::to_string(static_cast<int>(area)));
        return nullptr;
    }
    void RefreshTotalClientsAttended() override { ++refreshes; }
};

EmployeePersistentModel Entry(const std::string& id, int area, unsigned priority, bool working,
                              int clients = 0) {
    EmployeePersistentModel entry;
    entry.id = id;
    entry.workArea = area;
    entry.priority = priority;
    entry.isWorking = working;
    entry.clientsAttended = clients;
    return entry;
}

struct PeoplePersistenceServiceTest : ::testing::Test {
    std::shared_ptr<Staff> staff = std::make_shared<Staff>();
    PeoplePersistentModel held;
    bool hasHeld = true;
    // Declared after staff because members are initialised in declaration order. The lambda reads
    // hasHeld and held at each call, so a test can switch to "no previous save" after the service
    // exists.
    PeoplePersistenceService service{staff, [this]() { return hasHeld ? &held : nullptr; }};

    // Places the controller straight into the stub's area list, without ActivateEmployee(), so the
    // activations log stays empty.
    std::shared_ptr<EmployeeController> Working(const std::string& id, eWorkAreaType area, unsigned priority,
                                                int clients) {
        auto record = std::make_shared<VeskoPeopleStaticModel>();
        record->id = id;
        record->type = "Employee";
        auto model = std::make_unique<EmployeeModel>(1, record);
        model->WorkArea = area;
        model->Priority = priority;
        model->TotalClientsAttended = clients;
        auto employee = std::make_shared<EmployeeController>(std::move(model),
                                                             modules::people::PeopleController::Services{});
        staff->byArea[area].push_back(employee);
        return employee;
    }

    // Nothing is sorted here: the ids come out in the record's own iteration order, which is what
    // the tests compare.
    static std::vector<std::string> Order(const PeoplePersistentModel& record) {
        std::vector<std::string> ids;
        for (const auto& [id, entry] : record.employees) ids.push_back(id);
        return ids;
    }
};

TEST_F(PeoplePersistenceServiceTest, BeforeTheStaffIsUpTheSaveIsThePreviousOneUnchanged) {
    held.employees.emplace("B", Entry("B", 2, 0, true));
    held.employees.emplace("A", Entry("A", 1, 3, false));
    staff->initialized = false;
    // This working employee must not show up in the result while the staff is not initialized.
    Working("C", eWorkAreaType::ZezuvIder, 0, 5);
    const auto saved = service.Save();
    // B comes first because it was inserted first; sorting by id or by area would have put A
    // ahead.
    EXPECT_EQ(Order(*saved), (std::vector<std::string>{"B", "A"}));
    hasHeld = false;
    EXPECT_TRUE(service.Save()->employees.empty());
}

TEST_F(PeoplePersistenceServiceTest, WorkingEmployeesReplaceTheirEntryAndAllAreOrderedByAreaThenPriority) {
    held.employees.emplace("REST", Entry("REST", 1, 1, false, 9));
    held.employees.emplace("CHEF", Entry("CHEF", 1, 7, true, 2));
    Working("BARISTA", eWorkAreaType::CoffeeShop, 0, 4);
    Working("CHEF", eWorkAreaType::ZezuvIder, 0, 11);
    Working("STYLIST", eWorkAreaType::ZezuvIder, 2, 3);
    const auto saved = service.Save();
    // The sort keys are (1,0), (1,1), (1,2) and (2,0). CHEF's held priority of 7 would have put it
    // behind STYLIST, so its live priority 0 must be in place before sorting.
    EXPECT_EQ(Order(*saved), (std::vector<std::string>{"CHEF", "REST", "STYLIST", "BARISTA"}));
    const auto& chef = saved->employees["CHEF"];
    EXPECT_EQ(chef.clientsAttended, 11);
    EXPECT_EQ(chef.priority, 0u);
    EXPECT_TRUE(chef.isWorking);
    EXPECT_EQ(saved->employees["REST"].clientsAttended, 9);  // at rest: as last saved
    EXPECT_FALSE(saved->employees["REST"].isWorking);
    EXPECT_EQ(saved->employees["BARISTA"].workArea, 2);
}

TEST_F(PeoplePersistenceServiceTest, LoadActivatesTheWorkingOnesInTheirAreaAndAlwaysRecounts) {
    PeoplePersistentModel record;
    record.employees.emplace("B", Entry("B", 2, 0, true));
    record.employees.emplace("R", Entry("R", 1, 0, false));
    record.employees.emplace("A", Entry("A", 1, 1, true));
    service.Load(&record);
    // Activation follows the record's order, not the area number, and R is passed over because it
    // is not working.
    EXPECT_EQ(staff->activations, (std::vector<std::string>{"B@2", "A@1"}));
    EXPECT_EQ(staff->refreshes, 1);

    // A null record ends the load before the recount, while an empty one still recounts, taking
    // the counter from 1 to 2.
    service.Load(nullptr);
    EXPECT_EQ(staff->refreshes, 1);
    service.Load(&held);  // empty map
    EXPECT_EQ(staff->refreshes, 2);
}

}  // namespace
}  // namespace peopletest
