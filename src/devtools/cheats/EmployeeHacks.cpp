/*
 * Turns the game data's employees into numbered slots and lets developer commands act on them. The
 * unlock command builds bonuses around the slots' level providers, so a later level-up raises the
 * provider and applies the stored bonus again. The clients command works instead on controllers
 * remembered by employee id, and gathers them itself when none are held. Slots are worked out
 * afresh from the game data on each call, so a slot's number is what ties its level and bonus to
 * an employee.
 */
#include "devtools/cheats/EmployeeHacks.h"

#include "modules/bonus/BonusController.h"
#include "modules/bonus/Primary/IBonusSystem.h"
#include "platform/di/DiContainer.h"
#include "platform/localization/Localization.h"
#include "platform/log/Log.h"
#include "salon/game/root/VeskoGameStaticModel.h"
#include "salon/rules/employees/EmployeeClientsAttendedSubController.h"
#include "salon/rules/employees/EmployeeController.h"
#include "salon/rules/employees/Primary/IEmployeesSystem.h"

namespace devtools::cheats {

namespace {
// The localisation sheet of the characters' names.
constexpr const char* kNamesSheet = "CHARACTERS";
constexpr const char* kTag = "#EMPLOYEE HACK# ";
constexpr const char* kUnlockBonusType = "EmployeeUnlock";
}  // namespace

// A lookup may find nothing: the commands log an error without their system, missing game data
// yields no slots, and missing localisation leaves ids as names.
void EmployeeHacks::Inject(platform::DiContainer& container) {
    bonusSystem_ = container.TryResolve<modules::bonus::Primary::IBonusSystem>();
    employeesSystem_ = container.TryResolve<salon::rules::IEmployeesSystem>();
    gameData_ = container.TryResolve<salon::game::VeskoGameStaticModel>();
    localization_ = container.TryResolve<platform::Localization>();
}

void EmployeeHacks::Start() {
    employeeLevels_.clear();
    employeeBonuses_.clear();
    employeeControllers_.clear();
    EnsureLevels();
}

// Adds only the missing providers, so levels already raised survive another call. BonusEmployees
// calls it too and so does not depend on Start having run.
void EmployeeHacks::EnsureLevels() {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (!employeeLevels_.contains(slot)) employeeLevels_[slot] = std::make_shared<HackLevelProvider>();
    }
}

// A slot number counts only employees with an unlock bonus. With three employees Ann, Bea and Cat,
// and unlock bonuses for Bea and Cat alone, Bea is slot 0 and Cat slot 1.
std::vector<EmployeeHacks::Slot> EmployeeHacks::Slots() const {
    std::vector<Slot> slots;
    if (!gameData_) return slots;
    for (const auto& [id, person] : gameData_->people) {
        if (static_cast<int>(slots.size()) == kSlotCount) break;
        if (!person || person->type != "Employee") continue;
        for (const auto& [bonusId, bonus] : gameData_->bonuses) {
            if (!bonus || bonus->type != kUnlockBonusType || bonus->externalID != id) continue;
            const auto nameKey = person->NameKey();
            const auto name = localization_ && localization_->Has(nameKey, kNamesSheet)
                                  ? localization_->Get(nameKey, kNamesSheet)
                                  : id;
            slots.push_back({id, bonusId, name});
            // One match is enough: going on could give the same employee two slots.
            break;
        }
    }
    return slots;
}

// The result points into the caller's vector, so that vector must outlive it; passing a temporary
// from Slots() would leave it dangling.
const EmployeeHacks::Slot* EmployeeHacks::SlotAt(const std::vector<Slot>& slots, int slot) const {
    if (slot >= 0 && slot < static_cast<int>(slots.size())) return &slots[static_cast<std::size_t>(slot)];
    platform::Log::Error(std::string(kTag) + "The game data has no employee in slot " + std::to_string(slot));
    return nullptr;
}

// The commands hold this component by raw pointer and their slot number by value, so they must not
// run after the component is gone.
std::vector<platform::ContextCommand> EmployeeHacks::ContextCommands() {
    const auto slots = Slots();
    std::vector<platform::ContextCommand> commands;
    commands.push_back({"Unlock Employees", [this] { BonusEmployees(); }});
    for (int slot = 0; slot < static_cast<int>(slots.size()); ++slot) {
        commands.push_back({"LevelUp " + slots[static_cast<std::size_t>(slot)].givenName,
                            [this, slot] { LevelUpEmployee(slot); }});
    }
    commands.push_back({"Save employees", [this] { SaveWorkingEmployees(); }});
    for (int slot = 0; slot < static_cast<int>(slots.size()); ++slot) {
        commands.push_back({"Add clients attend " + slots[static_cast<std::size_t>(slot)].givenName,
                            [this, slot] { AddClientsAttended(slot); }});
    }
    return commands;
}

void EmployeeHacks::BonusEmployees() {
    if (!bonusSystem_) {
        platform::Log::Error(std::string(kTag) + "No bonus system in this scene: nothing to unlock");
        return;
    }
    if (!employeeBonuses_.empty()) {
        platform::Log::Warning(std::string(kTag) + "The employees are unlocked already");
        return;
    }
    EnsureLevels();
    const auto slots = Slots();
    if (slots.empty()) {
        platform::Log::Error(std::string(kTag) + "The game data has no employee to unlock");
        return;
    }
    // The bonuses are created before the first is applied, and each keeps its slot number. If slot
    // 1 gets none, slots 0, 2 and 3 still unlock and LevelUpEmployee(1) reports an error.
    std::map<int, std::shared_ptr<modules::bonus::BonusController>> created;
    for (int slot = 0; slot < static_cast<int>(slots.size()); ++slot) {
        const auto& bonusId = slots[static_cast<std::size_t>(slot)].unlockBonusId;
        if (auto bonus = bonusSystem_->Create(bonusId, employeeLevels_[slot]))
            created[slot] = std::move(bonus);
        else
            platform::Log::Error(std::string(kTag) + "No bonus " + bonusId + " to unlock slot " +
                                 std::to_string(slot) + " with");
    }
    for (const auto& [slot, bonus] : created) bonus->Apply();
    employeeBonuses_ = std::move(created);
}

void EmployeeHacks::LevelUpEmployee(int employee) {
    const auto bonus = employeeBonuses_.find(employee);
    if (bonus == employeeBonuses_.end()) {
        platform::Log::Error(std::string(kTag) + "Slot " + std::to_string(employee) +
                             " is not unlocked: run \"Unlock Employees\" first");
        return;
    }
    // A stored bonus implies a provider, since EnsureLevels ran before the bonus was created. The
    // first run takes the level from 1 to 2.
    employeeLevels_[employee]->LevelUp();
    // The bonus reads its level again when applied.
    bonus->second->Apply();
}

void EmployeeHacks::SaveWorkingEmployees() {
    // Cleared first, so a run without an employees system leaves nothing remembered, and workers
    // who have left since the last run are dropped.
    employeeControllers_.clear();
    if (!employeesSystem_) {
        platform::Log::Error(std::string(kTag) +
                             "No employees system in this scene: no employee to remember");
        return;
    }
    for (const auto& [area, employees] : employeesSystem_->WorkingEmployeesByArea()) {
        for (const auto& employee : employees) {
            if (employee) employeeControllers_[employee->TemplateId()] = employee;
        }
    }
}

void EmployeeHacks::AddClientsAttended(int employee) {
    const auto slots = Slots();
    const auto* slot = SlotAt(slots, employee);
    if (!slot) return;
    // The remembered set is reused while it has entries; "Save employees" refreshes it when
    // someone has started work since.
    if (employeeControllers_.empty()) SaveWorkingEmployees();
    const auto found = employeeControllers_.find(slot->employeeId);
    if (found == employeeControllers_.end() || !found->second->ClientsAttended()) {
        platform::Log::Error(std::string(kTag) + slot->employeeId + " is not among the working employees");
        return;
    }
    found->second->ClientsAttended()->AddClientsAttended(kClientsAdded);
}

// 0 means the slot has no provider yet; a provider's level is at least 1.
int EmployeeHacks::SlotLevel(int slot) const {
    const auto found = employeeLevels_.find(slot);
    return found == employeeLevels_.end() ? 0 : found->second->GetCurrentLevel();
}

}  // namespace devtools::cheats
