#include "platform/values/HtmlColor.h"

#include <array>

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
    const std::size_t size = digits.size();
    if (size != 3 && size != 4 && size != 6 && size != 8) return std::nullopt;
    const bool shortForm = size <= 4;
    const std::size_t channels = shortForm ? size : size / 2;
    std::array<float, 4> values{0, 0, 0, 1};
    for (std::size_t channel = 0; channel < channels; ++channel) {
        int value = 0;
        if (shortForm) {
            const int digit = HexDigit(digits[channel]);
            if (digit < 0) return std::nullopt;
            value = digit * 17;
        } else {
            const int high = HexDigit(digits[channel * 2]);
            const int low = HexDigit(digits[channel * 2 + 1]);
            if (high < 0 || low < 0) return std::nullopt;
            value = high * 16 + low;
        }
        values[channel] = static_cast<float>(value) / 255.0f;
    }
    return Color{values[0], values[1], values[2], values[3]};
}

Color HtmlColorOr(std::string_view text, Color fallback) { return ParseHtmlColor(text).value_or(fallback); }

}  // namespace platform
