/*
 * Splits a save-copy path into exactly eight segments and accepts it only when the fixed parts,
 * the id, the name and the four prefixes agree.
 */
#include "server/protocol/SaveCopyAddress.h"

#include <array>

#include "server/protocol/Names.h"

namespace server::protocol {

std::optional<SaveCopyAddress> SaveCopyAddress::Parse(std::string_view path, std::string_view entryPoint) {
    constexpr std::size_t kSegments = 8;
    std::array<std::string_view, kSegments> segment;
    std::size_t count = 0;
    while (true) {
        const std::size_t slash = path.find('/');
        // Tested before the store below, so a ninth segment ends the parse instead of running past
        // the array.
        if (count == kSegments) return std::nullopt;
        segment[count++] = path.substr(0, slash);
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    if (count != kSegments) return std::nullopt;
    const std::string_view id = segment[6];
    const std::string_view name = segment[7];
    if (segment[0] != entryPoint || (segment[1] != "user_data" && segment[1] != "test_user_data") ||
        !IsUserId(id) || !IsDataName(name) || id.size() < entryPoint.size() + 4) {
        return std::nullopt;
    }
    const std::string_view rest = id.substr(entryPoint.size());
    for (std::size_t i = 0; i < 4; ++i) {
        // With entry point "ab" and id "abcdef1234", the segments must be "c", "cd", "cde" and
        // "cdef"; the size test above ensures that four characters are there.
        if (segment[2 + i] != rest.substr(0, i + 1)) return std::nullopt;
    }
    return SaveCopyAddress{std::string(id), std::string(name)};
}

}  // namespace server::protocol
