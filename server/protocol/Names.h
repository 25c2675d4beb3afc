#pragma once

#include <cstddef>
#include <string_view>

namespace server::protocol {

// The shapes outside text must have before the server uses it as a name, an id or part of an address.
inline constexpr std::size_t UserIdLength = 12;

// 10 to 64 of [a-z0-9]: long enough for the bucket's four prefixes after an entry point of up to 5
// characters.
[[nodiscard]] bool IsUserId(std::string_view text);
// 1 to 64 of [A-Za-z0-9_-]: a save's data name, which is also a bucket file name.
[[nodiscard]] bool IsDataName(std::string_view text);
// 1 to 64 of [A-Za-z0-9_.-], not starting with '.': a game-data document name.
[[nodiscard]] bool IsBundleName(std::string_view text);
// 1 to 32 of [A-Za-z0-9_].
[[nodiscard]] bool IsEntryPoint(std::string_view text);
// Whole Unix seconds as plain decimal text (no sign, no blanks), at most 10 digits, within 32 bits.
[[nodiscard]] bool ParseUnixSeconds(std::string_view text, long long& seconds);

}  // namespace server::protocol
