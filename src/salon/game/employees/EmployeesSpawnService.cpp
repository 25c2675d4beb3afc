/*
 * Spawns an employee in a fixed order: find a free id, make the person, check its type, place it
 * in the world, then apply the gameplay state. The caller asks CanSpawnEmployee beforehand, as
 * SpawnEmployee does not check the capacity itself.
 */
#include "salon/game/employees/EmployeesSpawnService.h"

#include "modules/people/Primary/IPeopleSystem.h"
#include "platform/log/Log.h"
#include "salon/game/city/VeskoCityModel.h"
#include "salon/game/employees/EmployeesCity.h"
#include "salon/game/events/PeopleGameplayState.h"
#include "salon/rules/employees/EmployeeController.h"

namespace salon::game::employees {

int EmployeesSpawnService::NextFreeId(const modules::people::Primary::IPeopleSystem& people) {
    while (people.Find(lastId_)) ++lastId_;
    // The returned id is not reserved: with 0 and 1 held this gives 2, and gives 2 again until a
    // person holds it. Ids freed below lastId_ are not revisited.
    return lastId_;
}

std::shared_ptr<rules::EmployeeController> EmployeesSpawnService::SpawnEmployee(
    const std::string& templateId) {
    const auto people = people_.lock();
    if (!people) return nullptr;
    const int id = NextFreeId(*people);
    const auto person = people->Spawn(id, templateId);
    auto employee = std::dynamic_pointer_cast<rules::EmployeeController>(person);
    if (!employee) {
        platform::Log::Error("#Employees# No employee could be made of " + templateId);
        // A person of another type was still made under this id, so it is removed again.
        if (person) people->Despawn(id);
        return nullptr;
    }
    employee->SpawnInWorld();
    if (isGameplayRunning_)
        events::SetPersonGameplayState(*employee, employee->GameplayNavigation(), isGameplayRunning_());
    return employee;
}

void EmployeesSpawnService::DespawnEmployee(rules::EmployeeController& employee) {
    if (const auto people = people_.lock()) people->Despawn(employee.Id());
}

bool EmployeesSpawnService::CanSpawnEmployee(rules::eWorkAreaType workArea,
                                             int currentWorkingEmployees) const {
    const auto city = CurrentSalonCity(cities_.lock().get());
    // With a capacity of 3, two working employees leave room and three do not; without a salon
    // city the answer is no.
    return city && currentWorkingEmployees < city->GetCapacityInArea(workArea);
}

}  // namespace salon::game::employees
