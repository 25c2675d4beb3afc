#pragma once

#include <optional>
#include <string_view>

#include "platform/values/Color.h"

namespace platform {

// "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA" (hexadecimal, either case); none for any other text.
std::optional<Color> ParseHtmlColor(std::string_view text);
// The parsed colour, or `fallback` when the text is not one.
Color HtmlColorOr(std::string_view text, Color fallback);

}  // namespace platform
