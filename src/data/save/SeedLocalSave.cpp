/*
 * Enciphers a save document and writes it to the local save path, reporting failure as text rather
 * than by exception where it can.
 */
#include "data/save/SeedLocalSave.h"

#include <stdexcept>

#include "data/save/AESDataEncoder.h"
#include "data/save/LocalSaveFile.h"
#include "data/save/SaveEncoderSettings.h"
#include "data/save/SaveSettings.h"

namespace data::save {

std::string WriteLocalSaveDocument(std::string_view document,
                                   const std::filesystem::path& persistentDataPath) {
    const auto keys = SaveEncoderSettings::Load();
    if (!keys || keys->EncodeKey.empty()) return "the save encoder settings are missing";
    const AESDataEncoder encoder(keys->EncodeKey, keys->Salt);
    // Joined as strings because the default path starts with "/": the path operator / would treat
    // it as absolute and drop the folder on POSIX systems.
    const std::filesystem::path file(persistentDataPath.string() + SaveSettings{}.localSaveFilePath);
    try {
        LocalSaveFile().Write(file, encoder.EncodeData(document));
    } catch (const std::runtime_error& failure) {
        return failure.what();
    }
    return {};
}

}  // namespace data::save
