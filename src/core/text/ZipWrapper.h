#pragma once

#include <string>
#include <string_view>

namespace core {

// Turns a text into a compact, transport-safe text and back: Base64 of the raw DEFLATE (level 9) of the
// text's UTF-8 bytes.
class ZipWrapper {
  public:
    // The input itself should compression fail.
    static std::string CompressString(std::string_view s);
    // The inverse. Any failure (not Base64, not one complete DEFLATE stream, not UTF-8 text) gives back the
    // input unchanged, so a text that was never compressed (plain JSON) passes through; nothing is logged.
    static std::string DecompressToString(std::string_view s);
};

}  // namespace core
