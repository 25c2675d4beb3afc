/*
 * Forwards to the platform's reader, so the header's template needs no scene include.
 */
#include "core/kernel/SettingsAsset.h"

#include "platform/scenes/SettingsDocument.h"

namespace core::kernel {

nlohmann::ordered_json ReadSettingsDocument(const nlohmann::ordered_json& field, const std::string& owner) {
    return platform::ReadSettingsDocument(field, owner);
}

}  // namespace core::kernel
