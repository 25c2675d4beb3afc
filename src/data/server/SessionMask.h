#pragma once

#include <string>
#include <string_view>

namespace data::server {

inline constexpr std::string_view kMaskedSession = "***";

// The text with the value of every JSON member named "session" replaced by kMaskedSession, wherever it
// stands; the rest stays byte for byte (the text need not be valid JSON). For log lines and analytics.
[[nodiscard]] std::string MaskSession(std::string_view text);

}  // namespace data::server
