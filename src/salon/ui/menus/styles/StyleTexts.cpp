/*
 * Builds display strings and sprite names without keeping state. Each text function accepts a null
 * localization and then falls back to the bare key or plain digits, so widgets can draw without
 * tables.
 */
#include "salon/ui/menus/styles/StyleTexts.h"

#include <cmath>

#include "core/formatting/FloatExtensions.h"
#include "platform/localization/Localization.h"

namespace salon::ui::menus::styles {

std::string StyleTexts::IconName(const std::string& styleId) {
    std::string name = styleId;
    // Changes A to Z only, whatever the locale; digits, underscores and other bytes pass through,
    // so "CUT_A1" becomes "cut_a1".
    for (char& c : name)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return name;
}

std::string StyleTexts::Number(const platform::Localization* localization, float value) {
    if (localization) return core::FloatExtensions::ToDotSeparated(*localization, value, "N0");
    // Rounds to nearest, halves away from zero: 12.5 gives "13", and Percentage then "13%".
    return std::to_string(static_cast<long long>(std::lround(value)));
}

std::string StyleTexts::Percentage(const platform::Localization* localization, float value) {
    return platform::Localization::FormatText("{0}%", std::vector<std::string>{Number(localization, value)});
}

std::string StyleTexts::Format(const platform::Localization* localization, const char* key,
                               const std::string& argument) {
    return localization ? localization->FormatWith(key, kSheet, argument) : std::string(key);
}

std::string StyleTexts::Name(const platform::Localization* localization, const std::string& id) {
    const std::string key = id + "_NAME";
    return localization ? localization->Get(key, kNamesSheet) : key;
}

}  // namespace salon::ui::menus::styles
