/*
 * Wires a real bonus system, applicator factory and bonus service to in-memory records and a stub
 * staff. A test adds records, applies them through the rig at a chosen level, and reads the
 * entries that the applicators left in the shared runtime model. The stub staff supplies employee
 * levels and the number working, which the value calculation depends on.
 */
#pragma once

// Salon bonus records in a bonus system over the salon's applicators, with a fixed level per employee.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "modules/bonus/BonusSystem.h"
#include "salon/rules/employees/EmployeesStub.h"
#include "salon/rules/employees/bonus/BonusRuntimeModel.h"
#include "salon/rules/employees/bonus/EmployeesBonusService.h"
#include "salon/rules/employees/bonus/VeskoBonusApplicatorFactory.h"
#include "salon/rules/employees/bonus/VeskoBonusStaticModel.h"

namespace employeestest {

struct BonusRecords : modules::bonus::Secondary::IBonusStaticModelsService {
    std::vector<std::string> BonusStaticIds() const override {
        std::vector<std::string> ids;
        for (const auto& [id, record] : byId) ids.push_back(id);
        return ids;
    }
    std::shared_ptr<const modules::bonus::BonusStaticModel> GetStaticModel(
        const std::string& id) const override {
        const auto found = byId.find(id);
        return found == byId.end() ? nullptr : found->second;
    }
    // A second call with the same id replaces the record. The returned pointer and the map share
    // one object, so edits made through it are visible to later lookups.
    std::shared_ptr<VeskoBonusStaticModel> Add(const std::string& id, const std::string& type,
                                               const std::string& employee, std::vector<float> values,
                                               int maxLevel, int minLevelToApply = 0) {
        auto record = std::make_shared<VeskoBonusStaticModel>();
        record->id = id;
        record->type = type;
        record->externalID = employee;
        record->bonus = std::move(values);
        record->maxLevel = maxLevel;
        record->minLevelToApply = minLevelToApply;
        byId[id] = record;
        return record;
    }
    std::map<std::string, std::shared_ptr<const modules::bonus::BonusStaticModel>> byId;
};

// The value stays writable after a bonus is created: a test raises it and applies the same
// controller again.
struct Level : modules::bonus::Secondary::IBonusLevelProvider {
    explicit Level(int value_) : value(value_) {}
    int GetCurrentLevel() const override { return value; }
    int value;
};

// Member order matters, since each initialiser uses the ones above it. The factory, the service
// and Entries() must share one runtime model, or applied bonuses would not be seen.
struct BonusRig {
    std::shared_ptr<EmployeesStub> employees = std::make_shared<EmployeesStub>();
    std::shared_ptr<BonusRuntimeModel> runtime = std::make_shared<BonusRuntimeModel>();
    std::shared_ptr<EmployeesBonusService> employeesBonus =
        std::make_shared<EmployeesBonusService>(runtime, employees);
    std::shared_ptr<BonusRecords> records = std::make_shared<BonusRecords>();
    modules::bonus::BonusSystem system{
        records, std::make_shared<VeskoBonusApplicatorFactory>(runtime, employees, employeesBonus), nullptr};

    // Creates and applies the bonus at that level; also the employee's level in the employees system.
    std::shared_ptr<modules::bonus::BonusController> Apply(const std::string& id,
                                                           const std::shared_ptr<Level>& level,
                                                           const std::string& employee) {
        // Set before applying, because the calculation by employee id takes its level from the
        // employees system and not from the provider.
        employees->levels[employee] = level->value;
        auto bonus = system.Create(id, level);
        if (bonus) bonus->Apply();
        return bonus;
    }
    // Looking up an employee without entries inserts an empty list, so the reference is valid even
    // when nothing was applied. It refers to the live list, not a snapshot.
    [[nodiscard]] const std::vector<EmployeeUpgradeBonusModel>& Entries(const std::string& employee) {
        return runtime->employeesBonuses[employee];
    }
};

}  // namespace employeestest
