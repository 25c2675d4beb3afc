#pragma once

#include <string>

namespace data::server {

// Debug settings asset of the call engine. Kept for the asset's sake: the engine reads none of them.
struct WebCallJsonEngineSettings {
    float SendDelay = 0.0f;
    float ReceiveDelay = 0.0f;
    bool ForceCallReply = false;
    std::string ForcedCallReplyContent = "NO_CONTENT";
};

}  // namespace data::server
