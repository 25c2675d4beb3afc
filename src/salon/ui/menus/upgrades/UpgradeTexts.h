#pragma once

#include <string>

namespace platform {
class Localization;
}

namespace salon::ui::menus::upgrades {

// The texts the upgrade widgets share.
struct UpgradeTexts {
    static constexpr const char* kSheet = "ZONES";
    static constexpr const char* kLevelKey = "FURNITURE_LVL";
    static constexpr const char* kIconPrefix = "icon_";

    // "{0}%" of a percentage: no decimal above 99, one decimal otherwise.
    static std::string Percentage(const platform::Localization* localization, float percentage);
    // "+{0:F1}%": one decimal always.
    static std::string NextBonus(const platform::Localization* localization, float percentage);
    // The localised text of the key in the sheet, {0} replaced by the argument; the key without tables.
    static std::string Format(const platform::Localization* localization, const std::string& key,
                              const std::string& argument);
    static std::string Text(const platform::Localization* localization, const std::string& key);
};

}  // namespace salon::ui::menus::upgrades
