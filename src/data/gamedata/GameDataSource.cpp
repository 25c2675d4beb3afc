/*
 * Checks the announced name and checksum against fixed ASCII ranges, so the answer does not vary
 * with the locale.
 */
#include "data/gamedata/GameDataSource.h"

#include <algorithm>

namespace data::gamedata {

bool GameDataSource::IsAcceptedName(std::string_view name) {
    if (name.empty() || name.find("..") != std::string_view::npos) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
               c == '_' || c == '-';
    });
}

bool GameDataSource::IsAcceptedCrc(std::string_view crc) {
    // all_of is true for an empty range, so the length test is what refuses an empty checksum.
    return crc.size() == 32 && std::all_of(crc.begin(), crc.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

}  // namespace data::gamedata
