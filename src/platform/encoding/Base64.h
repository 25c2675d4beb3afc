#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Base64 of RFC 4648: the standard alphabet, "=" padding, no line breaks.
class Base64 {
  public:
    static std::string Encode(std::span<const std::uint8_t> bytes);
    static std::string Encode(std::string_view bytes);

    // None unless the text is canonical Base64: a multiple of four characters of the standard alphabet, with
    // "=" only as the one or two last characters. No white space is accepted. The empty text decodes to no
    // bytes.
    [[nodiscard]] static std::optional<std::vector<std::uint8_t>> Decode(std::string_view text);
    [[nodiscard]] static std::optional<std::string> DecodeToString(std::string_view text);
};

}  // namespace platform
