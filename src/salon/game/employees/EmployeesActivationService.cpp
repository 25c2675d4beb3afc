/*
 * Keeps the table of employees waiting to spawn and puts each new arrival at its starting point.
 * SetAsSpawnable adds an entry, EmployeeHasSpawned marks it for removal, and the next Tick erases
 * it.
 */
#include "salon/game/employees/EmployeesActivationService.h"

#include "modules/people/PeopleNavigationSubController.h"
#include "modules/people/Secondary/IPeopleView.h"
#include "platform/objects/GameObject.h"
#include "salon/game/city/VeskoCityView.h"
#include "salon/game/employees/EmployeesCity.h"
#include "salon/rules/employees/EmployeeController.h"

namespace salon::game::employees {

void EmployeesActivationService::SetAsSpawnable(const std::string& templateId,
                                                rules::eWorkAreaType workArea) {
    // A repeated call for a waiting id keeps the first work area, as try_emplace leaves an
    // existing entry alone.
    employeesToSpawn_.try_emplace(templateId, workArea);
}

void EmployeesActivationService::EmployeeHasSpawned(rules::EmployeeController& employee) {
    const auto& templateId = employee.TemplateId();
    // Erasing is left to Tick, since EmployeesToSpawn hands out the map by reference and a caller
    // looping over it would lose its iterator.
    if (employeesToSpawn_.contains(templateId)) toRemove_.push_back(templateId);
    if (auto* view = employee.BaseView().Get()) view->Hide();
    auto& model = employee.EmployeeModel();
    model.IsSleeping = true;
    const auto cities = cities_.lock();
    auto* cityView = CurrentSalonCityView(cities.get());
    // Without a salon city the employee is already hidden and asleep, just not moved.
    if (!cityView) return;
    const auto point = cityView->GetSpawnPoint(model.peopleType(), model.WorkArea);
    const auto* place = point.Get();
    if (place && employee.Navigation())
        employee.Navigation()->Teleport(place->transform().position(), place->transform().rotation());
}

void EmployeesActivationService::Tick(float) {
    for (const auto& templateId : toRemove_) employeesToSpawn_.erase(templateId);
    toRemove_.clear();
}

}  // namespace salon::game::employees
