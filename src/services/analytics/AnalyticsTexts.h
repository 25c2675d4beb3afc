#pragma once

#include <optional>
#include <string>

namespace services::analytics {

// An item id as the outside services take it: blanks removed, "&" written "And".
[[nodiscard]] std::string CleanItemId(const std::optional<std::string>& itemId);
// Only the ASCII letters of a resource name, in their order.
[[nodiscard]] std::string LettersOnly(const std::string& text);
[[nodiscard]] bool HasLetter(const std::string& text);

}  // namespace services::analytics
