#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace data::save {

// Writes a save document as the local save under `persistentDataPath` (the settings' default path),
// enciphered with the committed key as the game writes it, so the game starts from it. Empty when written,
// else what failed.
[[nodiscard]] std::string WriteLocalSaveDocument(std::string_view document,
                                                 const std::filesystem::path& persistentDataPath);

}  // namespace data::save
