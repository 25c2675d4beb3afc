/*
 * Rewrites ASCII-style identifiers and changes case one byte at a time, using the character
 * classes of the current C locale. Characters pass through unsigned char first, as the cctype
 * functions are undefined for negative values.
 */
#include "core/text/StringExtensions.h"

#include <cctype>

namespace core {

namespace {

bool IsUpper(char c) { return std::isupper(static_cast<unsigned char>(c)) != 0; }
bool IsLower(char c) { return std::islower(static_cast<unsigned char>(c)) != 0; }
bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

}  // namespace

std::string StringExtensions::ToDashSeparated(std::string_view text) {
    // The code below copies the first and last characters separately, which needs at least two.
    if (text.size() <= 1) return std::string(text);
    std::string out(1, text.front());
    for (std::size_t i = 1; i + 1 < text.size(); ++i) {
        const char c = text[i];
        if (IsSpace(c)) {
            out += '_';
        } else {
            // A run of capitals is split only at its start: "myHTTP page" becomes "my_HTTP_page".
            if (IsUpper(c) && IsLower(text[i - 1])) out += '_';
            out += c;
        }
    }
    out += text.back();
    return out;
}

std::string StringExtensions::ToUpper(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

std::string StringExtensions::ToLower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace core
