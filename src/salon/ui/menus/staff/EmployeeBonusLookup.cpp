/*
 * Filters the game data's bonus table down to one employee, picks a bonus from the result by
 * position, and writes a bonus into a pair of text fields. It keeps no state, so the caller passes
 * the collected list from one step to the next.
 */
#include "salon/ui/menus/staff/EmployeeBonusLookup.h"

#include <algorithm>

#include "platform/localization/Localization.h"
#include "platform/ui/Text.h"
#include "salon/game/root/VeskoGameStaticModel.h"
#include "salon/rules/utilities/MoneyUtils.h"

namespace salon::ui::menus::staff {

namespace {
constexpr const char* kBonusesSheet = "BONUSES";
}

EmployeeBonusLookup::Bonuses EmployeeBonusLookup::Collect(const game::VeskoGameStaticModel& gameData,
                                                          const std::string& employeeId,
                                                          bool isMainCharacter) {
    Bonuses bonuses;
    for (const auto& [bonusId, record] : gameData.bonuses) {
        // Null records are dropped here, which lets Find read each bonus's id without a check.
        if (!record) continue;
        if (record->externalID == employeeId || (isMainCharacter && record->externalID.empty()))
            bonuses.push_back(record);
    }
    return bonuses;
}

EmployeeBonusLookup::Bonus EmployeeBonusLookup::Find(const Bonuses& bonuses,
                                                     const std::vector<std::string>& ids, int index) {
    if (ids.empty()) return nullptr;
    // With three ids, index 7 becomes 2 and -1 becomes 0. The empty check above must come first,
    // as clamp needs an upper bound no lower than 0.
    const auto& id = ids[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(ids.size()) - 1))];
    for (const auto& bonus : bonuses)
        if (bonus->id == id) return bonus;
    return nullptr;
}

void EmployeeBonusLookup::SetRow(platform::ui::Text* label, platform::ui::Text* value, const Bonus& bonus,
                                 const PercentageOf& percentageOf,
                                 const platform::Localization* localization) {
    if (!bonus) {
        if (label) label->text.clear();
        if (value) value->text.clear();
        return;
    }
    if (label) label->text = (localization ? localization->Get(bonus->id, kBonusesSheet) : bonus->id) + ":";
    // A fraction of 0.25 becomes 25. Without localization, to_string prints it as "25.000000%".
    const float percentage = percentageOf ? percentageOf(*bonus) * 100.0f : 0.0f;
    if (value)
        value->text = (localization ? rules::MoneyUtils::ToReadableMoneyDelta(*localization, percentage)
                                    : std::to_string(percentage)) +
                      "%";
}

}  // namespace salon::ui::menus::staff
