#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/crypto/Bytes.h"

namespace platform {

// Message digests over OpenSSL.
class Digest {
  public:
    using Md5Value = std::array<std::uint8_t, 16>;
    using Sha256Value = std::array<std::uint8_t, 32>;

    [[nodiscard]] static Md5Value Md5(ByteView data);
    [[nodiscard]] static Sha256Value Sha256(ByteView data);

    // MD5 of the text's bytes as 32 lower-case hex digits.
    [[nodiscard]] static std::string Md5Hex(std::string_view text);

    // Two lower-case hex digits per byte, in order ("0f" for 15).
    [[nodiscard]] static std::string ToLowerHex(ByteView data);
};

}  // namespace platform
