#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace data::save {

// The save pipeline's settings asset.
struct SaveSettings {
    // A remote save is sent only when more seconds than this have passed since the last successful one.
    int minSecondsBetweenRemoteSaves = 120;
    // Appended to the application's persistent data folder.
    std::string localSaveFilePath = "/Save/LocalSave.json";
    // The data name of the remote copy: the call parameter and the bucket file name.
    std::string remoteSaveFilePath = "Save";

    // Members under their field names; bad ones keep their defaults.
    [[nodiscard]] static SaveSettings FromJson(const nlohmann::ordered_json& document);
};

}  // namespace data::save
