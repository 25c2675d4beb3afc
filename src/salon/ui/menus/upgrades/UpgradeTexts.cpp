/*
 * Builds the upgrade texts so that they also work with no localization: numbers then keep a plain
 * dot, and translated texts are replaced by their key.
 */
#include "salon/ui/menus/upgrades/UpgradeTexts.h"

#include <cstdio>

#include "core/formatting/FloatExtensions.h"
#include "core/formatting/IntExtensions.h"
#include "platform/localization/Localization.h"

namespace salon::ui::menus::upgrades {

namespace {

// The pattern must hold exactly one floating-point conversion. The first dot is then replaced by
// the culture's separator, so 12.5 reads "12,5" where that is a comma; a pattern without decimals
// has no dot to replace.
std::string Fixed(const platform::Localization* localization, float value, const char* pattern) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, pattern, static_cast<double>(value));
    std::string text = buffer;
    if (!localization) return text;
    const auto& format = core::IntExtensions::GetCurrentCultureInfo(*localization).numberFormat;
    if (const auto dot = text.find('.'); dot != std::string::npos)
        text.replace(dot, 1, format.decimalSeparator);
    return text;
}

}  // namespace

std::string UpgradeTexts::Percentage(const platform::Localization* localization, float percentage) {
    // Values above 99 lose their decimal: without localization, 99 gives "99.0%" and 120 gives
    // "120%".
    const char* format = percentage > 99 ? "N0" : "N1";
    const std::string number = localization
                                   ? core::FloatExtensions::ToDotSeparated(*localization, percentage, format)
                                   : Fixed(nullptr, percentage, percentage > 99 ? "%.0f" : "%.1f");
    return number + "%";
}

// Keeps one decimal at any size, unlike Percentage: 120 gives "+120.0%" with a dot separator.
std::string UpgradeTexts::NextBonus(const platform::Localization* localization, float percentage) {
    return "+" + Fixed(localization, percentage, "%.1f") + "%";
}

std::string UpgradeTexts::Format(const platform::Localization* localization, const std::string& key,
                                 const std::string& argument) {
    // The argument is dropped here, and the bare key is shown.
    if (!localization) return key;
    return localization->FormatWith(key, kSheet, argument);
}

std::string UpgradeTexts::Text(const platform::Localization* localization, const std::string& key) {
    return localization ? localization->Get(key, kSheet) : key;
}

}  // namespace salon::ui::menus::upgrades
