/*
 * Lays three settings, read from a JSON document by name, over the struct's built-in defaults.
 */
#include "data/save/SaveSettings.h"

#include "core/kernel/SettingsJson.h"

namespace data::save {

SaveSettings SaveSettings::FromJson(const nlohmann::ordered_json& document) {
    SaveSettings s;
    // An array, string or null at the root gives the plain defaults, such as 120 seconds between
    // remote saves.
    if (!document.is_object()) return s;
    constexpr const char* kAsset = "SaveSettings";
    core::kernel::ReadSetting(document, kAsset, "minSecondsBetweenRemoteSaves",
                              s.minSecondsBetweenRemoteSaves);
    core::kernel::ReadSetting(document, kAsset, "localSaveFilePath", s.localSaveFilePath);
    core::kernel::ReadSetting(document, kAsset, "remoteSaveFilePath", s.remoteSaveFilePath);
    return s;
}

}  // namespace data::save
