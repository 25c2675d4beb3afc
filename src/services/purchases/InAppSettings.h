#pragma once

#include <nlohmann/json_fwd.hpp>

namespace services::purchases {

// Store settings asset.
struct InAppSettings {
    // How often a failed store attempt is retried: a purchase makes at most maxPurchaseTries + 1 attempts.
    int maxPurchaseTries = 1;

    // Members under the field names; bad members keep their defaults.
    [[nodiscard]] static InAppSettings FromJson(const nlohmann::ordered_json& document);
};

}  // namespace services::purchases
