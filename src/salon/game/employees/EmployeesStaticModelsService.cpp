/*
 * Picks the employees out of the people table by turning each record's type text into an enum
 * value; the list is built anew on every call and shares the records with the game data instead of
 * copying them.
 */
#include "salon/game/employees/EmployeesStaticModelsService.h"

#include "platform/values/EnumNames.h"
#include "salon/game/root/VeskoGameStaticModel.h"
#include "salon/rules/employees/eEmployeeType.h"
#include "salon/rules/people/VeskoPeopleStaticModel.h"

namespace salon::game::employees {

std::vector<std::shared_ptr<const rules::VeskoPeopleStaticModel>> EmployeesStaticModelsService::Employees()
    const {
    std::vector<std::shared_ptr<const rules::VeskoPeopleStaticModel>> employees;
    // Without game data the answer is an empty list, not an error.
    if (!gameData_) return employees;
    constexpr auto kTypes = JsonEnumNames(rules::eEmployeeType{});
    for (const auto& [id, record] : gameData_->people) {
        if (!record) continue;
        const auto type =
            platform::FromName(kTypes, record->employeeType).value_or(rules::eEmployeeType::None);
        if (type != rules::eEmployeeType::None) employees.push_back(record);
    }
    return employees;
}

}  // namespace salon::game::employees
