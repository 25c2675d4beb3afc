#include "salon/rules/employees/EmployeeBonusSubController.h"

#include "platform/di/DiContainer.h"
#include "salon/rules/employees/EmployeeConstants.h"
#include "salon/rules/employees/EmployeeController.h"

namespace salon::rules {

EmployeeBonusSubController::EmployeeBonusSubController(EmployeeController& employee_)
    : employee(std::static_pointer_cast<EmployeeController>(employee_.shared_from_this())) {}

EmployeeBonusSubController::EmployeeBonusSubController(
    EmployeeController& employee_, std::weak_ptr<modules::bonus::Primary::IBonusSystem> bonusSystem_,
    std::shared_ptr<BonusRuntimeModel> bonusModel_)
    : employee(std::static_pointer_cast<EmployeeController>(employee_.shared_from_this())),
      bonusSystem(std::move(bonusSystem_)),
      bonusModel(std::move(bonusModel_)) {}

void EmployeeBonusSubController::Inject(platform::DiContainer& container) {
    bonusSystem = container.TryResolve<modules::bonus::Primary::IBonusSystem>();
    bonusModel = container.TryResolve<BonusRuntimeModel>();
}

std::string EmployeeBonusSubController::EmployeeId() const {
    const auto owner = employee.lock();
    return owner ? owner->TemplateId() : std::string();
}

void EmployeeBonusSubController::Initialize() {
    bonusList.clear();
    if (GetCurrentLevel() != 0) RefreshBonuses();
}

int EmployeeBonusSubController::GetCurrentLevel() const {
    const auto id = EmployeeId();
    if (IsMainCharacter(id)) return 1;
    if (!bonusModel) return 0;
    const auto level = bonusModel->employeesUnlockedLevels.find(id);
    return level == bonusModel->employeesUnlockedLevels.end() ? 0 : level->second;
}

void EmployeeBonusSubController::RefreshBonuses() {
    const auto owner = employee.lock();
    // An unlock bonus among the employee's own would refresh it from inside its refresh, without end.
    if (!owner || !owner->StaticModel() || _refreshing) return;
    _refreshing = true;
    const auto ids = owner->StaticModel()->basicBonuses;
    for (const auto& id : ids) RefrehAndTryToAddBonus(id);
    _refreshing = false;
}

void EmployeeBonusSubController::RefrehAndTryToAddBonus(const std::string& bonusTemplate) {
    // Kept by value: Apply may reach back into this list. A bonus the system has removed is made again.
    auto bonus = bonusList.contains(bonusTemplate) ? bonusList.at(bonusTemplate).lock() : nullptr;
    if (!bonus) {
        const auto system = bonusSystem.lock();
        bonus = system ? system->Create(bonusTemplate, shared_from_this()) : nullptr;
        if (!bonus) return;
        bonusList[bonusTemplate] = bonus;
    }
    bonus->Apply();
}

}  // namespace salon::rules
