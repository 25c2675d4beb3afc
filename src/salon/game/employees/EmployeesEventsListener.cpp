/*
 * Turns employee events into updates of the save document, stories, statistics and screens.
 * Spawning reads the employee's record and despawning writes it, both keyed by template id. Each
 * port is checked before use, so a missing one drops its own step and the others still run.
 */
#include "salon/game/employees/EmployeesEventsListener.h"

#include "data/save/ISaveService.h"
#include "salon/game/statistics/VeskoStatisticsService.h"
#include "salon/rules/employees/EmployeeController.h"
#include "salon/rules/employees/EmployeePersistentModel.h"
#include "salon/rules/employees/Primary/IEmployeesSystem.h"
#include "salon/rules/events/IGameplayEventsListener.h"
#include "salon/rules/save/GamePersistentModel.h"
#include "salon/rules/stories/IStorySystem.h"

namespace salon::game::employees {

void EmployeesEventsListener::WriteToSave(const rules::EmployeeController& employee, bool isWorking) const {
    const auto saves = ports_.saveService.lock();
    const auto root = saves ? saves->GetPersistentModel<rules::GamePersistentModel>() : nullptr;
    if (!root) return;
    rules::EmployeePersistentModel record(employee);
    record.isWorking = isWorking;
    // Replaces an earlier record of the same template id, or adds the first one.
    root->people.employees[employee.TemplateId()] = record;
}

void EmployeesEventsListener::LoadFromSave(rules::EmployeeController& employee) const {
    const auto saves = ports_.saveService.lock();
    const auto root = saves ? saves->GetPersistentModel<rules::GamePersistentModel>() : nullptr;
    if (!root) return;
    const auto found = root->people.employees.find(employee.TemplateId());
    // An employee without a record keeps the state it was made with.
    if (found != root->people.employees.end()) employee.Load(found->second);
}

void EmployeesEventsListener::OnEmployeeHasSpawned(rules::EmployeeController& employee) {
    // Loading comes before the refresh so that the staff menu is redrawn with the restored values.
    LoadFromSave(employee);
    Call(ports_.refreshStaffMenuWhenVisible);
}

void EmployeesEventsListener::OnEmployeeHasDespawned(rules::EmployeeController& employee) {
    // The record is written before the refresh, and with isWorking false whatever the employee's
    // own state.
    WriteToSave(employee, false);
    Call(ports_.refreshStaffMenuWhenVisible);
}

void EmployeesEventsListener::OnEmployeeHasAttendedClient(rules::EmployeeController&) {
    if (const auto stories = ports_.storySystem.lock()) stories->RefreshUnlockedStories();
    if (const auto gameplay = ports_.gameplayEvents.lock()) gameplay->OnClientAttended();
    const auto employees = ports_.employeesSystem.Get();
    if (employees) {
        // The client is added before the total is read, so the statistics receive the figure that
        // includes this one.
        employees->AddClientdAttended();
        if (ports_.statistics) ports_.statistics->SetTotalClientsAttended(employees->TotalClientsAttended());
    }
    // Runs last, so quests are refreshed after the stories, the gameplay listener and the total
    // have been updated.
    Call(ports_.refreshAllQuestsAndMenu);
}

}  // namespace salon::game::employees
