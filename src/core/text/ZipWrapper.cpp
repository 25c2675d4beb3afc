/*
 * Packs text by deflating its bytes and encoding the result as Base64, and unpacks it by the
 * reverse steps. Unpacking runs Base64, inflate and the UTF-8 check in that order, and the first
 * one that fails ends the call with a copy of the input. Callers get no error value, so the result
 * alone does not say whether a step failed.
 */
#include "core/text/ZipWrapper.h"

#include <cstdint>
#include <span>

#include "platform/compression/RawDeflate.h"
#include "platform/encoding/Base64.h"

namespace core {

namespace {

std::span<const std::uint8_t> Bytes(std::string_view s) {
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

// Well-formed UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsUtf8(std::span<const std::uint8_t> bytes) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        const std::uint8_t b = bytes[i];
        std::size_t extra = 0;
        std::uint32_t cp = 0;
        if (b < 0x80) {
            ++i;
            continue;
        } else if ((b & 0xE0) == 0xC0) {
            extra = 1;
            cp = b & 0x1F;
        } else if ((b & 0xF0) == 0xE0) {
            extra = 2;
            cp = b & 0x0F;
        } else if ((b & 0xF8) == 0xF0) {
            extra = 3;
            cp = b & 0x07;
        } else {
            return false;
        }
        // A lead byte whose continuation bytes run past the end is rejected before they are read:
        // at i = 2 of 3 bytes with extra = 1, 3 >= 3 fails.
        if (i + extra >= bytes.size()) return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            const std::uint8_t c = bytes[i + k];
            if ((c & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (c & 0x3F);
        }
        static constexpr std::uint32_t minimum[] = {0, 0x80, 0x800, 0x10000};
        // C3 A9 decodes to 0xE9, which passes the two-byte minimum of 0x80; C0 80 decodes to 0,
        // below it, and is refused as overlong.
        if (cp < minimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += extra + 1;
    }
    return true;
}

}  // namespace

std::string ZipWrapper::CompressString(std::string_view s) {
    const auto compressed = platform::RawDeflate::Compress(Bytes(s), 9);
    if (!compressed) return std::string(s);
    return platform::Base64::Encode(std::span<const std::uint8_t>(*compressed));
}

std::string ZipWrapper::DecompressToString(std::string_view s) {
    const auto compressed = platform::Base64::Decode(s);
    if (!compressed) return std::string(s);
    const auto inflated = platform::RawDeflate::Inflate(*compressed);
    if (!inflated || !IsUtf8(*inflated)) return std::string(s);
    return std::string(inflated->begin(), inflated->end());
}

}  // namespace core
