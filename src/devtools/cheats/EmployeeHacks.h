#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "devtools/cheats/HackLevelProvider.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Component.h"
#include "platform/objects/ContextCommands.h"

namespace modules::bonus {
class BonusController;
}
namespace modules::bonus::Primary {
class IBonusSystem;
}
namespace platform {
class Localization;
}
namespace salon::game {
class VeskoGameStaticModel;
}
namespace salon::rules {
class EmployeeController;
class IEmployeesSystem;
}  // namespace salon::rules

namespace devtools::cheats {

// Unlocks and levels the story employees and adds served clients to them, when a developer runs its
// commands. The employees are addressed by slot 0 to 3: the game data's employees that an unlock bonus
// unlocks, in the people table's order.
class EmployeeHacks : public platform::Cloneable<EmployeeHacks>, public platform::IContextCommands {
  public:
    static constexpr int kSlotCount = 4;
    static constexpr int kClientsAdded = 50;

    struct Slot {
        std::string employeeId;     // people record id
        std::string unlockBonusId;  // the bonus that unlocks it
        std::string givenName;      // for the command labels
    };

    void Inject(platform::DiContainer& container) override;
    // "Unlock Employees", "LevelUp <name>" per slot, "Save employees", "Add clients attend <name>" per slot.
    [[nodiscard]] std::vector<platform::ContextCommand> ContextCommands() override;

    // The slots the game data fills, at most four.
    [[nodiscard]] std::vector<Slot> Slots() const;

    // Creates each slot's unlock bonus at its slot's level, then applies them in slot order. Once per
    // component lifetime: a second unlock would stack a second bonus per employee.
    void BonusEmployees();
    // The slot's level up by one, and its bonus applied again at the new level.
    void LevelUpEmployee(int employee);
    // Remembers every working employee under its definition id.
    void SaveWorkingEmployees();
    // 50 more clients attended by the slot's employee (remembering the working employees on first use).
    void AddClientsAttended(int employee);

    [[nodiscard]] int SlotLevel(int slot) const;
    [[nodiscard]] std::size_t rememberedEmployees() const { return employeeControllers_.size(); }

    static constexpr std::string_view kTypeName = "EmployeeHacks";
    template <class V>
    void Describe(V& v) {
        (void)v;
    }

  protected:
    void Start() override;

  private:
    [[nodiscard]] const Slot* SlotAt(const std::vector<Slot>& slots, int slot) const;
    void EnsureLevels();

    std::shared_ptr<modules::bonus::Primary::IBonusSystem> bonusSystem_;
    std::shared_ptr<salon::rules::IEmployeesSystem> employeesSystem_;
    std::shared_ptr<const salon::game::VeskoGameStaticModel> gameData_;
    std::shared_ptr<const platform::Localization> localization_;
    std::map<int, std::shared_ptr<HackLevelProvider>> employeeLevels_;
    std::map<int, std::shared_ptr<modules::bonus::BonusController>> employeeBonuses_;
    std::map<std::string, std::shared_ptr<salon::rules::EmployeeController>> employeeControllers_;
};

}  // namespace devtools::cheats
