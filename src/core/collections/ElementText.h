#pragma once

#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/log/TextForm.h"

namespace core::collections {

// The text form of a collection element in messages: numbers as the log writes them, texts as they are,
// objects through their ToString() or stream output, and a missing element (null pointer) as empty text.
template <class T>
std::string ElementText(const T& value) {
    if constexpr (std::is_pointer_v<T>) {
        return value == nullptr ? std::string() : ElementText(*value);
    } else if constexpr (requires {
                             value.get();
                             value == nullptr;
                         }) {  // shared_ptr, unique_ptr
        return value == nullptr ? std::string() : ElementText(*value);
    } else if constexpr (std::is_same_v<T, bool>) {
        return platform::ToText(value);
    } else if constexpr (std::is_same_v<T, char>) {
        return std::string(1, value);
    } else if constexpr (std::is_integral_v<T>) {
        return std::to_string(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        return platform::ToText(value);
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (requires {
                             { value.ToString() } -> std::convertible_to<std::string>;
                         }) {
        return value.ToString();
    } else {
        std::ostringstream out;
        out << value;
        return out.str();
    }
}

}  // namespace core::collections
