#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace platform {

// Raw DEFLATE streams (RFC 1951: no zlib or gzip header, no checksum) over zlib.
class RawDeflate {
  public:
    // The whole input as one stream; level 0-9 (9 is the smallest output). None only if zlib fails.
    [[nodiscard]] static std::optional<std::vector<std::uint8_t>> Compress(
        std::span<const std::uint8_t> bytes, int level = 9);

    // None unless the input is exactly one complete stream (nothing missing, nothing after its end), or
    // when the output would pass `maxOutput` bytes.
    [[nodiscard]] static std::optional<std::vector<std::uint8_t>> Inflate(
        std::span<const std::uint8_t> bytes, std::size_t maxOutput = DefaultMaxOutput);

    static constexpr std::size_t DefaultMaxOutput = 256u * 1024u * 1024u;
};

}  // namespace platform
