#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/values/EnumNames.h"

namespace core {

class StringExtensions {
  public:
    // The member of the enumeration named by the text itself, else by its upper-case form, else by its
    // lower-case form (exact match against the enumeration's name table, JsonEnumNames); `defaultValue`
    // for none or a text that names no member. Never fails.
    template <platform::NamedEnum T>
    static T ToEnum(std::optional<std::string_view> strEnumValue, T defaultValue) {
        if (!strEnumValue) return defaultValue;
        const std::string tries[] = {std::string(*strEnumValue), ToUpper(*strEnumValue),
                                     ToLower(*strEnumValue)};
        for (const std::string& text : tries) {
            for (const auto& [member, name] : JsonEnumNames(defaultValue)) {
                if (name == text) return member;
            }
        }
        return defaultValue;
    }

    // "_" before every inner upper-case character that follows a lower-case one, and in place of every inner
    // white-space character; the first and the last character are copied as they are. Empty stays empty.
    static std::string ToDashSeparated(std::string_view text);

    static std::string ToUpper(std::string_view text);
    static std::string ToLower(std::string_view text);
};

}  // namespace core
