#pragma once

#include <string>

namespace platform {
class Localization;
}

namespace salon::ui::menus::styles {

// The texts and sprite names the styles widgets share.
struct StyleTexts {
    static constexpr const char* kSheet = "UI";
    static constexpr const char* kNamesSheet = "CUTS";
    static constexpr const char* kBigSuffix = "_big";

    // The style's sprite: its id in lower case.
    [[nodiscard]] static std::string IconName(const std::string& styleId);
    // The whole number with the language's group separators.
    [[nodiscard]] static std::string Number(const platform::Localization* localization, float value);
    // "{0}%" of a percentage, as a whole number.
    [[nodiscard]] static std::string Percentage(const platform::Localization* localization, float value);
    // The text of the key in the sheet with {0} replaced; the key itself without tables.
    [[nodiscard]] static std::string Format(const platform::Localization* localization, const char* key,
                                            const std::string& argument);
    [[nodiscard]] static std::string Name(const platform::Localization* localization, const std::string& id);
};

}  // namespace salon::ui::menus::styles
