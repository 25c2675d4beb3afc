/*
 * Reads the save cipher's pass phrase and salt from JSON, starting from default values so that an
 * incomplete document still yields a struct.
 */
#include "data/save/SaveEncoderSettings.h"

#include "core/kernel/SettingsAsset.h"
#include "core/kernel/SettingsJson.h"

namespace data::save {

SaveEncoderSettings SaveEncoderSettings::FromJson(const nlohmann::ordered_json& document) {
    SaveEncoderSettings s;
    // An array, string or null document has no members to look up, so the defaults go back as they
    // are.
    if (!document.is_object()) return s;
    constexpr const char* kAsset = "SaveEncoderSettings";
    core::kernel::ReadSetting(document, kAsset, "EncodeKey", s.EncodeKey);
    core::kernel::ReadSetting(document, kAsset, "Salt", s.Salt);
    return s;
}

std::shared_ptr<SaveEncoderSettings> SaveEncoderSettings::Load() {
    return core::kernel::LoadSettingsAsset<SaveEncoderSettings>(nlohmann::ordered_json(AssetPath),
                                                                "SaveEncoderSettings");
}

}  // namespace data::save
