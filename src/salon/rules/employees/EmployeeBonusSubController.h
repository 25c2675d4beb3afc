#pragma once

#include <map>
#include <memory>
#include <string>

#include "modules/bonus/BonusController.h"
#include "modules/bonus/Primary/IBonusSystem.h"
#include "modules/bonus/Secondary/IBonusLevelProvider.h"
#include "salon/rules/employees/bonus/BonusRuntimeModel.h"

namespace platform {
class DiContainer;
}

namespace salon::rules {

class EmployeeController;

// An employee's basic bonuses, at the employee's unlock level (the main character's is always 1).
// The bonus system holds it as the level provider of those bonuses, so it holds the system weakly.
class EmployeeBonusSubController : public modules::bonus::Secondary::IBonusLevelProvider,
                                   public std::enable_shared_from_this<EmployeeBonusSubController> {
  public:
    explicit EmployeeBonusSubController(EmployeeController& employee);
    EmployeeBonusSubController(EmployeeController& employee,
                               std::weak_ptr<modules::bonus::Primary::IBonusSystem> bonusSystem,
                               std::shared_ptr<BonusRuntimeModel> bonusModel);

    // The bonus system and the runtime model.
    void Inject(platform::DiContainer& container);

    // Applies the bonuses when the employee is unlocked.
    void Initialize();
    // Forgets the bonuses; they stay in the bonus system and their values stay in effect.
    void Dispose() { bonusList_.clear(); }
    // 1 for the main character; otherwise the unlock level, 0 (locked) when it has none.
    [[nodiscard]] int GetCurrentLevel() const override;
    // Creates what is missing and applies every basic bonus at the current level, in record order.
    void RefreshBonuses();
    // Bonus ids without a definition are skipped.
    void RefrehAndTryToAddBonus(const std::string& bonusTemplate);

    // The bonuses made so far; the bonus system owns them.
    [[nodiscard]] const std::map<std::string, std::weak_ptr<modules::bonus::BonusController>>& BonusList()
        const {
        return bonusList_;
    }

  private:
    [[nodiscard]] std::string EmployeeId() const;

    std::weak_ptr<EmployeeController> employee_;
    std::weak_ptr<modules::bonus::Primary::IBonusSystem> bonusSystem_;
    std::shared_ptr<BonusRuntimeModel> bonusModel_;
    // Weak: the bonus holds this as its level provider.
    std::map<std::string, std::weak_ptr<modules::bonus::BonusController>> bonusList_;
    bool refreshing_ = false;
};

}  // namespace salon::rules
