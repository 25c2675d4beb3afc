/*
 * Supplies the setup the employee tests share: one object plays all the outside services of the
 * employees system and logs the calls worth checking, while the system, employees and bonuses are
 * real. A test adjusts capacity, records and levels, initializes the system, and compares the log
 * after each step. Employees are built by the port itself with the sub-controller factories it got
 * from the rig. The rig wires everything but doesn't initialize the system, so a test can still
 * change the ports first.
 */
#pragma once

// An employees system over recording ports, with real employees whose bonuses go through a bonus system.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bonus/BonusFakes.h"
#include "salon/rules/employees/EmployeeBonusSubController.h"
#include "salon/rules/employees/EmployeeClientsAttendedSubController.h"
#include "salon/rules/employees/EmployeeController.h"
#include "salon/rules/employees/EmployeesSystem.h"

namespace employeestest {

using Lines = std::vector<std::string>;
const std::string kMainId = "MAINCHARACTER_ZEDQUARLOW";

// One object behind six interfaces, so calls to different services land in one log and their
// relative order can be checked.
struct Ports : Secondary::IEmployeesSpawnService,
               Secondary::IEmployeesActivationService,
               Secondary::IEmployeesEventsListener,
               Secondary::IEmployeesLevelProviderService,
               Secondary::IEmployeesPriorityService,
               Secondary::IEmployeesStaticModelsService {
    Lines log;
    // Places per area. An area missing from the map has no room at all.
    std::map<eWorkAreaType, int> capacity{{eWorkAreaType::ZezuvIder, 2}, {eWorkAreaType::CoffeeShop, 1}};
    std::map<std::string, std::shared_ptr<VeskoPeopleStaticModel>> records;
    std::map<std::string, int> levels;
    // Sorted by id, so waiting employees are offered in id order and not in the order they asked.
    std::map<std::string, eWorkAreaType> queue;
    // Spawned ids wait here until the port's tick. The system reads the queue by reference, and
    // erasing an entry during the spawn call could invalidate an iteration over it.
    std::vector<std::string> spawnedSinceTick;
    std::shared_ptr<const EmployeeSubControllerFactories> factories;
    int nextPersonId = 100;

    // --- spawn
    std::shared_ptr<EmployeeController> SpawnEmployee(const std::string& templateId) override {
        // An unknown id still yields an employee, just with a null record.
        const auto record = records.contains(templateId) ? records.at(templateId) : nullptr;
        auto employee =
            std::make_shared<EmployeeController>(std::make_unique<EmployeeModel>(nextPersonId++, record),
                                                 modules::people::PeopleController::Services{});
        // The factories go in before Initialize, so the bonus and client sub-controllers can be
        // made during it.
        employee->SetEmployeeFactories(factories);
        employee->Initialize();
        log.push_back("spawn " + templateId);
        return employee;
    }
    void DespawnEmployee(EmployeeController& employee) override {
        log.push_back("despawn " + employee.TemplateId());
    }
    // The count passed in excludes the newcomer: with capacity 2, one working leaves room and two
    // don't.
    bool CanSpawnEmployee(eWorkAreaType area, int working) const override {
        return capacity.contains(area) && working < capacity.at(area);
    }
    // --- activation
    const std::map<std::string, eWorkAreaType>& EmployeesToSpawn() const override { return queue; }
    // Emplace leaves an existing entry alone, so asking again for another area keeps the first
    // one. The log line is written either way.
    void SetAsSpawnable(const std::string& templateId, eWorkAreaType area) override {
        queue.emplace(templateId, area);
        log.push_back("queue " + templateId);
    }
    // Writes nothing to the log; the "spawned" lines come from the listener's
    // OnEmployeeHasSpawned.
    void EmployeeHasSpawned(EmployeeController& employee) override {
        spawnedSinceTick.push_back(employee.TemplateId());
    }
    void Tick(float) override {
        for (const auto& id : spawnedSinceTick) queue.erase(id);
        spawnedSinceTick.clear();
    }
    // --- listener
    void OnEmployeeHasSpawned(EmployeeController& e) override { log.push_back("spawned " + e.TemplateId()); }
    void OnEmployeeHasDespawned(EmployeeController& e) override {
        log.push_back("despawned " + e.TemplateId());
    }
    void OnEmployeeHasAttendedClient(EmployeeController& e) override {
        log.push_back("attended " + e.TemplateId());
    }
    // --- levels, priorities, records
    int GetEmployeeLevel(const std::string& id) const override {
        return levels.contains(id) ? levels.at(id) : 0;
    }
    // The number already in the area becomes the priority: 0 for the first to arrive, 1 for the
    // second.
    std::uint32_t GetPriorityForNewEmployee(const std::vector<std::shared_ptr<EmployeeController>>& inArea,
                                            eWorkAreaType) const override {
        return static_cast<std::uint32_t>(inArea.size());
    }
    std::vector<std::shared_ptr<const VeskoPeopleStaticModel>> Employees() const override {
        std::vector<std::shared_ptr<const VeskoPeopleStaticModel>> all;
        for (const auto& [id, record] : records) all.push_back(record);
        return all;
    }

    // Registers a record, replacing an earlier one with the same id. That is how a test gives
    // bonuses to an employee the rig has already added, before spawning it.
    void Record(const std::string& id, std::vector<std::string> bonuses = {}) {
        auto record = std::make_shared<VeskoPeopleStaticModel>();
        record->id = id;
        record->type = id == kMainId ? "MainCharacter" : "Employee";
        record->employeeType = id == kMainId ? "Main" : "Side";
        record->basicBonuses = std::move(bonuses);
        records[id] = record;
    }
    // Returns the log and empties it, so each comparison covers just what happened since the
    // previous Take.
    Lines Take() { return std::exchange(log, {}); }
};

// Joins the system, the bonus services and the ports. Its factories capture the rig's address, so
// it must stay where it was built while employees can still spawn.
struct EmployeesRig {
    std::shared_ptr<Ports> ports = std::make_shared<Ports>();
    std::map<std::string, EmployeePersistentModel> saved;
    std::shared_ptr<EmployeesSystem> system;
    std::shared_ptr<BonusRuntimeModel> runtime = std::make_shared<BonusRuntimeModel>();
    std::shared_ptr<EmployeesBonusService> employeesBonus;
    std::shared_ptr<BonusRecords> bonusRecords = std::make_shared<BonusRecords>();
    std::shared_ptr<modules::bonus::BonusSystem> bonusSystem;

    EmployeesRig() {
        for (const auto* id : {"EMPLOYEE_ANA", "EMPLOYEE_LEO", "EMPLOYEE_NINA"}) ports->Record(id);
        ports->Record(kMainId);
        // The same ports object fills the six service places.
        EmployeesSystemPorts wiring{ports, ports, ports, ports, ports, ports, nullptr};
        wiring.savedRecord = [this](const std::string& id) -> std::optional<EmployeePersistentModel> {
            if (!saved.contains(id)) return std::nullopt;
            return saved.at(id);
        };
        system = std::make_shared<EmployeesSystem>(std::move(wiring));
        // The bonus service reads staff from the system, and the applicators need both, which
        // fixes the order of these three.
        employeesBonus = std::make_shared<EmployeesBonusService>(runtime, system);
        bonusSystem = std::make_shared<modules::bonus::BonusSystem>(
            bonusRecords, std::make_shared<VeskoBonusApplicatorFactory>(runtime, system, employeesBonus),
            nullptr);
        auto factories = std::make_shared<EmployeeSubControllerFactories>();
        factories->bonus = [this](EmployeeController& e) {
            return std::make_shared<EmployeeBonusSubController>(e, bonusSystem, runtime);
        };
        factories->clientsAttended = [this](EmployeeController& e) {
            return std::make_shared<EmployeeClientsAttendedSubController>(e, ports);
        };
        // Set last without harm, since no employee can spawn before a test initializes the system.
        ports->factories = factories;
    }
    // The employees system goes first, while the bonus system its employees refer to is still
    // usable.
    ~EmployeesRig() {
        system->Dispose();
        bonusSystem->Dispose();
    }

    // Finds by id among the employees still listed, which includes one whose despawn is waiting
    // for the tick. Gives null if there is none.
    [[nodiscard]] std::shared_ptr<EmployeeController> Working(const std::string& id) const {
        return system->FindFirst([&](const EmployeeController& e) { return e.TemplateId() == id; });
    }
    // Lists the ids of an area in working order. The lookup throws for an area without an entry,
    // so the system must keep even empty areas in its map.
    [[nodiscard]] std::vector<std::string> Area(eWorkAreaType area) const {
        std::vector<std::string> ids;
        for (const auto& e : system->WorkingEmployeesByArea().at(area)) ids.push_back(e->TemplateId());
        return ids;
    }
};

}  // namespace employeestest
