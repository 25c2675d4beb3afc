#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>

#include "data/server/CoreServerSettings.h"

namespace data::server {

// Reads the server settings assets through the engine's text resources:
// "settings/server/CoreServerSettings.json" (the fields of CoreServerSettings under their asset names) and
// "settings/server/SecurityInternalSettings.json"
// ({"KEY": pass phrase}). A missing or malformed file or member is logged and leaves the default.
class CoreServerSettingsLoader {
  public:
    static constexpr const char* SettingsPath = "settings/server/CoreServerSettings.json";
    static constexpr const char* SecurityPath = "settings/server/SecurityInternalSettings.json";

    [[nodiscard]] static std::shared_ptr<CoreServerSettings> Load();

    // Applies the two documents' members to `settings`.
    static void Apply(const nlohmann::ordered_json& settingsDocument,
                      const nlohmann::ordered_json& securityDocument, CoreServerSettings& settings);
};

}  // namespace data::server
