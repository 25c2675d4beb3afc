#pragma once

#include <optional>
#include <string_view>

#include "platform/values/Color.h"

namespace platform {

// An HTML colour: "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA" (hex digits of either case); none otherwise.
[[nodiscard]] std::optional<Color> ParseHtmlColor(std::string_view text);

// The colour of the text, or the fallback when the text is no HTML colour.
[[nodiscard]] Color HtmlColorOr(std::string_view text, Color fallback);

}  // namespace platform
