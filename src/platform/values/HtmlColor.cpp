/*
 * Turns hexadecimal colour text into float channels. The length of the text picks one or two
 * digits per channel, and a wrong length or a bad digit gives no colour.
 */
#include "platform/values/HtmlColor.h"

namespace platform {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<Color> ParseHtmlColor(std::string_view text) {
    if (text.empty() || text.front() != '#') return std::nullopt;
    const std::string_view digits = text.substr(1);
    const bool shortForm = digits.size() == 3 || digits.size() == 4;
    const bool longForm = digits.size() == 6 || digits.size() == 8;
    if (!shortForm && !longForm) return std::nullopt;
    const std::size_t width = shortForm ? 1 : 2;
    // Alpha keeps this 1 when the text has three channels, so "#RGB" and "#RRGGBB" are opaque.
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i * width < digits.size(); ++i) {
        int value = 0;
        for (std::size_t k = 0; k < width; ++k) {
            const int digit = HexDigit(digits[i * width + k]);
            if (digit < 0) return std::nullopt;
            value = value * 16 + digit;
        }
        // A short digit stands for itself twice ("F" is "FF").
        if (shortForm) value *= 17;
        // A short "8" has become 8 * 17 = 136 and gives about 0.533; a long "80" is 128 and gives
        // about 0.502.
        channels[i] = static_cast<float>(value) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

Color HtmlColorOr(std::string_view text, Color fallback) { return ParseHtmlColor(text).value_or(fallback); }

}  // namespace platform
