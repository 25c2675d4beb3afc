#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace platform {

// Settings assets are JSON documents under the assets root. A field names one by its path
// ("settings/kernel/KernelSettings") or holds the document inline. A missing or unreadable asset is logged
// (naming `owner`) and gives an empty document, so the settings keep their defaults.
[[nodiscard]] nlohmann::ordered_json ReadSettingsDocument(const nlohmann::ordered_json& field,
                                                          const std::string& owner);

}  // namespace platform
