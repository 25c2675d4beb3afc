#pragma once

#include <string_view>

namespace data::gamedata {

// Checks on the game-data document's name and checksum as the server announces them. Both end up in a
// resource path and in the preferences, so only plain values are taken.
class GameDataSource {
  public:
    // Letters, digits, ".", "_" and "-", not empty and without "..".
    [[nodiscard]] static bool IsAcceptedName(std::string_view name);
    // 32 lower-case hexadecimal digits (an MD5).
    [[nodiscard]] static bool IsAcceptedCrc(std::string_view crc);
};

}  // namespace data::gamedata
