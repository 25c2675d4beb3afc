/*
 * Creates an employee's basic bonuses in the bonus system, with itself as their level provider,
 * and applies them. Initialize does so only for an unlocked employee, passing each id of the
 * static record to RefrehAndTryToAddBonus, which reuses a living bonus or makes a new one. The
 * employee is held weakly, so once it is gone a refresh does nothing.
 */
#include "salon/rules/employees/EmployeeBonusSubController.h"

#include "platform/di/DiContainer.h"
#include "salon/rules/employees/EmployeeConstants.h"
#include "salon/rules/employees/EmployeeController.h"

namespace salon::rules {

// The employee must already be owned by a shared_ptr, or shared_from_this throws; it therefore
// cannot create this object in its own constructor.
EmployeeBonusSubController::EmployeeBonusSubController(EmployeeController& employee)
    : employee_(std::static_pointer_cast<EmployeeController>(employee.shared_from_this())) {}

EmployeeBonusSubController::EmployeeBonusSubController(
    EmployeeController& employee, std::weak_ptr<modules::bonus::Primary::IBonusSystem> bonusSystem,
    std::shared_ptr<BonusRuntimeModel> bonusModel)
    : employee_(std::static_pointer_cast<EmployeeController>(employee.shared_from_this())),
      bonusSystem_(std::move(bonusSystem)),
      bonusModel_(std::move(bonusModel)) {}

void EmployeeBonusSubController::Inject(platform::DiContainer& container) {
    bonusSystem_ = container.TryResolve<modules::bonus::Primary::IBonusSystem>();
    bonusModel_ = container.TryResolve<BonusRuntimeModel>();
}

std::string EmployeeBonusSubController::EmployeeId() const {
    const auto owner = employee_.lock();
    return owner ? owner->TemplateId() : std::string();
}

void EmployeeBonusSubController::Initialize() {
    bonusList_.clear();
    // RefreshBonuses does not check the level itself, so the locked case is stopped here.
    if (GetCurrentLevel() != 0) RefreshBonuses();
}

int EmployeeBonusSubController::GetCurrentLevel() const {
    const auto id = EmployeeId();
    // Tested before the model, so the main character has its level even without one.
    if (IsMainCharacter(id)) return 1;
    if (!bonusModel_) return 0;
    const auto level = bonusModel_->employeesUnlockedLevels.find(id);
    return level == bonusModel_->employeesUnlockedLevels.end() ? 0 : level->second;
}

void EmployeeBonusSubController::RefreshBonuses() {
    const auto owner = employee_.lock();
    // An unlock bonus among the employee's own would refresh it from inside its refresh, without end.
    if (!owner || !owner->StaticModel() || refreshing_) return;
    refreshing_ = true;
    const auto ids = owner->StaticModel()->basicBonuses;
    for (const auto& id : ids) RefrehAndTryToAddBonus(id);
    refreshing_ = false;
}

void EmployeeBonusSubController::RefrehAndTryToAddBonus(const std::string& bonusTemplate) {
    // Kept by value: Apply may reach back into this list. A bonus the system has removed is made again.
    auto bonus = bonusList_.contains(bonusTemplate) ? bonusList_.at(bonusTemplate).lock() : nullptr;
    if (!bonus) {
        const auto system = bonusSystem_.lock();
        bonus = system ? system->Create(bonusTemplate, shared_from_this()) : nullptr;
        if (!bonus) return;
        // Stored before Apply, so a nested call for the same id finds this bonus instead of
        // creating a second.
        bonusList_[bonusTemplate] = bonus;
    }
    bonus->Apply();
}

}  // namespace salon::rules
