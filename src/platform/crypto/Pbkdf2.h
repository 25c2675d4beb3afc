#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "platform/crypto/Bytes.h"

namespace platform {

// Password-based key derivation (RFC 2898) over OpenSSL.
class Pbkdf2 {
  public:
    // `length` bytes derived with HMAC-SHA1 from the pass phrase's bytes and the salt; none when
    // OpenSSL refuses (iterations below 1).
    [[nodiscard]] static std::optional<Bytes> HmacSha1(std::string_view passPhrase, ByteView salt,
                                                       int iterations, std::size_t length);
};

}  // namespace platform
