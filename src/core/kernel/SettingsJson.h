#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/json/JsonDocument.h"
#include "platform/log/Log.h"

namespace core::kernel {

// Reads one member of an authored settings document into `out`. A missing member keeps the default; a
// member of the wrong type keeps it too and says so, naming the asset and the key.
template <class T>
void ReadSetting(const nlohmann::ordered_json& document, std::string_view asset, const char* key, T& out) {
    const auto member = document.find(key);
    if (member == document.end() || member->is_null()) return;
    bool fits = false;
    if constexpr (std::is_same_v<T, bool>) {
        fits = member->is_boolean();
    } else if constexpr (std::is_integral_v<T>) {
        fits = member->is_number_integer();
    } else if constexpr (std::is_floating_point_v<T>) {
        fits = member->is_number();
    } else if constexpr (std::is_same_v<T, std::string>) {
        fits = member->is_string();
    } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
        fits = member->is_array() &&
               std::all_of(member->begin(), member->end(), [](const auto& item) { return item.is_string(); });
    }
    if (!fits) {
        platform::Log::Error("#Settings# " + std::string(asset) + ": member \"" + key +
                             "\" has the wrong type; keeping its default");
        return;
    }
    out = member->get<T>();
}

}  // namespace core::kernel
