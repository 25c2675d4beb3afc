/*
 * Converts between bytes and Base64 text through OpenSSL's EVP block functions. Decoding checks
 * the whole text first, and the padding count from that check later trims the decoded bytes. The
 * string variants go through the byte versions.
 */
#include "platform/encoding/Base64.h"

#include <openssl/evp.h>

#include <algorithm>
#include <limits>

namespace platform {

namespace {

bool IsAlphabet(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

// OpenSSL's block decoder skips surrounding white space and is lax about "=", so the text is checked first.
bool IsCanonical(std::string_view text, std::size_t& padding) {
    if (text.size() % 4 != 0) return false;
    padding = 0;
    if (!text.empty() && text.back() == '=') ++padding;
    if (text.size() >= 2 && text[text.size() - 2] == '=') ++padding;
    if (padding == 1 && text.back() != '=') return false;
    // Padding is at most 2 and the length here is 0 or at least 4, so the subtraction cannot wrap.
    // "A===" counts 2 and fails on the "=" at index 1.
    for (std::size_t i = 0; i < text.size() - padding; ++i) {
        if (!IsAlphabet(text[i])) return false;
    }
    return true;
}

}  // namespace

std::string Base64::Encode(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) return {};
    // Four characters for each started group of three bytes: 4 bytes give 4 * (6 / 3) = 8.
    // EVP_EncodeBlock also writes a closing NUL, which after the last slice lands on the string's
    // own terminator.
    std::string out(4 * ((bytes.size() + 2) / 3), '\0');
    // EVP_EncodeBlock takes an int length; larger inputs go in slices that are multiples of three bytes.
    constexpr std::size_t slice = (std::numeric_limits<int>::max() / 4) / 3 * 3;
    std::size_t written = 0;
    // Only the last slice can hold an incomplete group, so "=" appears nowhere but at the end.
    for (std::size_t at = 0; at < bytes.size(); at += slice) {
        const std::size_t n = std::min(slice, bytes.size() - at);
        written += static_cast<std::size_t>(EVP_EncodeBlock(
            reinterpret_cast<unsigned char*>(out.data() + written), bytes.data() + at, static_cast<int>(n)));
    }
    out.resize(written);
    return out;
}

std::string Base64::Encode(std::string_view bytes) {
    return Encode(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

std::optional<std::vector<std::uint8_t>> Base64::Decode(std::string_view text) {
    std::size_t padding = 0;
    if (!IsCanonical(text, padding)) return std::nullopt;
    if (text.empty()) return std::vector<std::uint8_t>{};
    if (text.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) return std::nullopt;
    // Sized before padding is trimmed: "TQ==" fills 3 bytes, and cutting the 2 padding zeros
    // leaves the single byte "M".
    std::vector<std::uint8_t> out(text.size() / 4 * 3);
    const int n = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                  static_cast<int>(text.size()));
    if (n < 0) return std::nullopt;
    // The block decoder counts the padding as zero bytes.
    out.resize(static_cast<std::size_t>(n) - padding);
    return out;
}

std::optional<std::string> Base64::DecodeToString(std::string_view text) {
    auto bytes = Decode(text);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

}  // namespace platform
