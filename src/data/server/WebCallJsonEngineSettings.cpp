/*
 * Builds the settings from a JSON document by starting with the struct's defaults and reading the
 * named members over them.
 */
#include "data/server/WebCallJsonEngineSettings.h"

#include "core/kernel/SettingsJson.h"

namespace data::server {

WebCallJsonEngineSettings WebCallJsonEngineSettings::FromJson(const nlohmann::ordered_json& document) {
    WebCallJsonEngineSettings settings;
    // An array, a null or a plain value gives the defaults: zero delays, no forced reply and
    // "NO_CONTENT".
    if (!document.is_object()) return settings;
    constexpr const char* kAsset = "WebCallJsonEngineSettings";
    core::kernel::ReadSetting(document, kAsset, "SendDelay", settings.SendDelay);
    core::kernel::ReadSetting(document, kAsset, "ReceiveDelay", settings.ReceiveDelay);
    core::kernel::ReadSetting(document, kAsset, "ForceCallReply", settings.ForceCallReply);
    core::kernel::ReadSetting(document, kAsset, "ForcedCallReplyContent", settings.ForcedCallReplyContent);
    return settings;
}

}  // namespace data::server
