#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace services::analytics {

// The name of funnel i at index i (authored data).
struct FunnelSettings {
    std::vector<std::string> funnelNames;

    // "funnelNames": an array of texts; anything else keeps the list empty and says so.
    [[nodiscard]] static FunnelSettings FromJson(const nlohmann::ordered_json& document);
};

}  // namespace services::analytics
