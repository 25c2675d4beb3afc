#pragma once

#include <optional>

#include "platform/crypto/Bytes.h"

namespace platform {

// AES-256 (128-bit block) in CBC mode with PKCS#7 padding, over OpenSSL.
class Aes256Cbc {
  public:
    static constexpr std::size_t KeySize = 32;
    static constexpr std::size_t IvSize = 16;

    // None when the key or IV has the wrong size.
    [[nodiscard]] static std::optional<Bytes> Encrypt(ByteView key, ByteView iv, ByteView plain);
    // None when the key or IV has the wrong size, the input is not whole blocks or the padding is bad.
    [[nodiscard]] static std::optional<Bytes> Decrypt(ByteView key, ByteView iv, ByteView cipher);
};

}  // namespace platform
