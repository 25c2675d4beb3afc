#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace data::server {

// Debug settings asset of the call engine. Kept for the asset's sake: the engine reads none of them.
struct WebCallJsonEngineSettings {
    float SendDelay = 0.0f;
    float ReceiveDelay = 0.0f;
    bool ForceCallReply = false;
    std::string ForcedCallReplyContent = "NO_CONTENT";

    // Members under the field names; bad members keep their defaults.
    [[nodiscard]] static WebCallJsonEngineSettings FromJson(const nlohmann::ordered_json& document);
};

}  // namespace data::server
