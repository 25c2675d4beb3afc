/*
 * Merges the working employees into a copy of the held people record when saving, and activates
 * them again from a record when loading. The employees system must be initialized before either
 * call: a save would otherwise skip the live staff, and the recount after a load would have no
 * people records to walk.
 */
#include "salon/rules/employees/PeoplePersistenceService.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "salon/rules/employees/EmployeeController.h"
#include "salon/rules/employees/Primary/IEmployeesSystem.h"

namespace salon::rules {

PeoplePersistenceService::PeoplePersistenceService(std::shared_ptr<IEmployeesSystem> employeesSystem,
                                                   HeldRecord heldRecord)
    : employeesSystem_(std::move(employeesSystem)), heldRecord_(std::move(heldRecord)) {}

std::shared_ptr<PeoplePersistentModel> PeoplePersistenceService::Save() const {
    const auto* held = heldRecord_ ? heldRecord_() : nullptr;
    auto record =
        held ? std::make_shared<PeoplePersistentModel>(*held) : std::make_shared<PeoplePersistentModel>();
    // Without live staff to read, the held record goes back as it is, in its old order.
    if (!employeesSystem_ || !employeesSystem_->IsInitialized()) return record;

    for (const auto& [area, employees] : employeesSystem_->WorkingEmployeesByArea()) {
        for (const auto& employee : employees) {
            if (!employee) continue;
            EmployeePersistentModel working(*employee);
            // Overwrites the held entry of the same id, or adds one for a new employee.
            record->employees[working.id] = std::move(working);
        }
    }
    // Sorted in a vector because the ordered map's keys are const and its entries can't be
    // swapped.
    std::vector<std::pair<std::string, EmployeePersistentModel>> entries(record->employees.begin(),
                                                                         record->employees.end());
    // Area and priority pairs (1,2), (0,5), (1,0) become (0,5), (1,0), (1,2); ties keep their
    // earlier order.
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        return EmployeePersistentModelComparer{}(a.second, b.second);
    });
    record->employees.clear();
    for (auto& [id, entry] : entries) record->employees.emplace(id, std::move(entry));
    return record;
}

void PeoplePersistenceService::Load(const PeoplePersistentModel* record) {
    if (!record || !employeesSystem_) return;
    for (const auto& [id, entry] : record->employees) {
        // An employee already at work, such as the main character, is not spawned twice; one
        // without room is queued.
        if (entry.isWorking)
            employeesSystem_->ActivateEmployee(id, static_cast<eWorkAreaType>(entry.workArea));
    }
    employeesSystem_->RefreshTotalClientsAttended();
}

}  // namespace salon::rules
