#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "platform/crypto/Bytes.h"

namespace platform {

// The platform's cryptographic random generator (OpenSSL's, seeded by the operating system).
class SecureRandom {
  public:
    // Fills the buffer; false (buffer unspecified) when the generator cannot supply randomness.
    [[nodiscard]] static bool Fill(std::span<std::uint8_t> buffer);
    [[nodiscard]] static std::optional<Bytes> Generate(std::size_t count);
};

}  // namespace platform
