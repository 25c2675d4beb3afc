#pragma once

#include <nlohmann/json_fwd.hpp>

namespace core {

// Editor-set values of the assertion system.
struct AssertionSystemSettings {
    bool ShowPopupOnError = true;  // kept for the settings asset; nothing reads it
    bool SendAnalyticOnError = true;

    // Members under the field names; bad members keep their defaults.
    [[nodiscard]] static AssertionSystemSettings FromJson(const nlohmann::ordered_json& document);
};

}  // namespace core
