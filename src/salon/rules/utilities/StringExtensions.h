#pragma once

#include <string>
#include <string_view>

#include "platform/values/EnumNames.h"

namespace salon::rules {

// Text helpers for turning game-data texts into enumerations, ids and numbers.
class StringExtensions {
  public:
    [[nodiscard]] static std::string ToStringLower(std::string_view value);

    // The member named exactly by the text (case-sensitive); any other text gives the member of value 0.
    template <platform::NamedEnum T>
    [[nodiscard]] static T ToEnumType(std::string_view value) {
        for (const auto& [member, name] : JsonEnumNames(T{})) {
            if (name == value) return member;
        }
        return T{};
    }

    // The text after the last delimiter as a whole number (the whole text without a delimiter); -1 when
    // that is not a number.
    [[nodiscard]] static int LastWordToNumber(std::string_view value, char delimiter);
};

}  // namespace salon::rules
