#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace framework_extras::parsers {

// Conversions of spreadsheet cell texts. Numbers are written with a '.' decimal point; a text that is
// not wholly a number reads as none.

std::string Trim(std::string_view text);
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::optional<long long> ParseInteger(std::string_view text);
std::optional<double> ParseDecimal(std::string_view text);
// "true", "verdadero", "si" or "sí" in any letter case.
bool ParseBool(std::string_view text);
// "dd/mm/yyyy hh:mm:ss" read as a time of day in the zone `utcOffset` ahead of UTC, as whole Unix seconds;
// none when the text does not have that form or names no real date and time.
std::optional<long long> ParseDate(std::string_view text, std::chrono::minutes utcOffset);

}  // namespace framework_extras::parsers
