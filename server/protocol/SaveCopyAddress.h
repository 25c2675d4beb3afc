#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace server::protocol {

// The user and data name a bucket save-copy path names.
struct SaveCopyAddress {
    std::string userId;
    std::string dataName;

    // Parses "<entry point>/user_data/<p1>/<p2>/<p3>/<p4>/<user id>/<data name>" ("test_user_data" is read
    // alike), the path below the bucket root. The prefixes must be the first 1 to 4 characters of the user
    // id after as many characters as the entry point has. Anything else, extra or empty segments
    // included, is none: the path is only ever looked up, never mapped onto files.
    [[nodiscard]] static std::optional<SaveCopyAddress> Parse(std::string_view path,
                                                              std::string_view entryPoint);
};

}  // namespace server::protocol
