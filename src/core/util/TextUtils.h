#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/json/JsonConcepts.h"
#include "platform/log/TextForm.h"

namespace core::util {

class StringExtensions {
  public:
    // The member of the enumeration named by the text itself, else by its upper-case form, else by its
    // lower-case form (exact match against the enumeration's name table, JsonEnumNames); `defaultValue`
    // for none or a text that names no member. Never fails.
    template <json::NamedEnum T>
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

class StringArrayExtensions {
  public:
    // Every element parsed whole (surrounding blanks allowed), in order; none when one does not parse.
    static std::optional<std::vector<int>> ToIntegersArray(const std::vector<std::string>& source);
    static std::optional<std::vector<float>> ToFloatArray(const std::vector<std::string>& source);
};

class EnumerableExtensions {
  public:
    // Every element's text followed by `separator`, without the last separator: {1, 2, 3} with ", " gives
    // "1, 2, 3". A null element (empty optional or pointer) adds the empty text. No elements give "".
    template <class Range>
    static std::string ToReadableString(const Range& enumerable, std::string_view separator) {
        std::string text;
        for (const auto& element : enumerable) {
            text += TextOf(element);
            text += separator;
        }
        if (separator.empty()) return text;
        const auto last = text.rfind(separator);
        return last == std::string::npos ? text : text.substr(0, last);
    }

  private:
    template <class T>
    static std::string TextOf(const T& value) {
        if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return std::string(std::string_view(value));
        } else if constexpr (std::is_same_v<T, bool> || std::is_floating_point_v<T>) {
            return platform::ToText(value);
        } else if constexpr (std::is_integral_v<T>) {
            return std::to_string(value);
        } else if constexpr (requires {
                                 value == nullptr;
                                 *value;
                             }) {
            return value == nullptr ? std::string() : TextOf(*value);
        } else if constexpr (requires {
                                 value.has_value();
                                 *value;
                             }) {
            return value.has_value() ? TextOf(*value) : std::string();
        } else {
            return value.ToString();
        }
    }
};

class ObjectExtensions {
  public:
    // A plain null test of the reference.
    template <class P>
    static bool IsNull(const P& reference) {
        return reference == nullptr;
    }
};

}  // namespace core::util
