/*
 * Joins the elements of a range into one string, choosing at compile time how each element type
 * becomes text. The type tests run in order and the first match wins; pointers and optionals are
 * unwrapped by recursion, so nested ones work too.
 */
#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "platform/log/TextForm.h"

namespace core {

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
        // The text ends with a separator, so the last match is the one to cut: "1, 2, 3, " matches
        // at 7 and keeps the first 7 characters. Without elements there is no match.
        const auto last = text.rfind(separator);
        return last == std::string::npos ? text : text.substr(0, last);
    }

  private:
    template <class T>
    static std::string TextOf(const T& value) {
        // Comes before the pointer test, which would otherwise dereference a C string to its first
        // character.
        if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            // bool also counts as integral, so it has to be caught here; std::to_string would turn
            // true into "1".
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

}  // namespace core
