#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace data::save {

// The key material of the local save file's cipher: a pass phrase and a salt. Files already on devices
// read back only with the values that wrote them, so both are build settings kept in their own asset
// ("settings/save/SaveEncoderSettings.json": {"EncodeKey": ..., "Salt": ...}). Secrets: never log them.
struct SaveEncoderSettings {
    static constexpr const char* AssetPath = "settings/save/SaveEncoderSettings.json";

    std::string EncodeKey;  // 20 ASCII letters and digits
    std::string Salt;       // 9 ASCII bytes

    // Members of the wrong kind keep their defaults (empty, which the cipher refuses).
    [[nodiscard]] static SaveEncoderSettings FromJson(const nlohmann::ordered_json& document);
    // The committed asset; empty values, logged, when it is missing or malformed.
    [[nodiscard]] static std::shared_ptr<SaveEncoderSettings> Load();
};

}  // namespace data::save
