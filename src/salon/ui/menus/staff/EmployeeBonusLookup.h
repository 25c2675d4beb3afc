#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Localization;
namespace ui {
class Text;
}
}  // namespace platform
namespace salon::game {
class VeskoGameStaticModel;
}
namespace salon::rules {
struct VeskoBonusStaticModel;
}

namespace salon::ui::menus::staff {

// The bonus records the screens show for one employee, and the lookup of one of them by its place in the
// employee's bonus list; shared by the staff info board and the card-pack result screen.
class EmployeeBonusLookup {
  public:
    using Bonus = std::shared_ptr<const rules::VeskoBonusStaticModel>;
    using Bonuses = std::vector<Bonus>;

    // The bonus records of the employee, in table order: those naming it, or for the main character those
    // naming no one (the game data may also name it).
    [[nodiscard]] static Bonuses Collect(const game::VeskoGameStaticModel& gameData,
                                         const std::string& employeeId, bool isMainCharacter);
    // The record of `bonuses` whose id stands at `index` of `ids`, the index held to the list; none for an
    // empty list or an id without a record.
    [[nodiscard]] static Bonus Find(const Bonuses& bonuses, const std::vector<std::string>& ids, int index);
    // The bonus as a fraction of the amount it raises (or lowers).
    using PercentageOf = std::function<float(const rules::VeskoBonusStaticModel&)>;
    // A bonus row: the bonus's name and ":" in the label, its fraction times 100 and "%" in the value; both
    // empty without a bonus, which is then not asked for its fraction.
    static void SetRow(platform::ui::Text* label, platform::ui::Text* value, const Bonus& bonus,
                       const PercentageOf& percentageOf, const platform::Localization* localization);
};

}  // namespace salon::ui::menus::staff
