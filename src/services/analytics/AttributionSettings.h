#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace services::analytics {

// The attribution service's key and the application's store ids (authored data).
struct AttributionSettings {
    std::string AndroidId;
    std::string AppKey;
    std::string AppleId;

    // Members under the field names; bad members keep their defaults.
    [[nodiscard]] static AttributionSettings FromJson(const nlohmann::ordered_json& document);
};

}  // namespace services::analytics
