/*
 * Reduces ids and names to plain text by looking at single bytes, independent of locale; bytes of
 * multi-byte characters are not letters here.
 */
#include "services/analytics/AnalyticsTexts.h"

#include <algorithm>

namespace services::analytics {

namespace {

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

// "Gold & Gems" becomes "GoldAndGems". A missing id gives an empty text, and tabs are kept.
std::string CleanItemId(const std::optional<std::string>& itemId) {
    std::string clean;
    for (char c : itemId.value_or("")) {
        if (c == ' ') continue;
        if (c == '&')
            clean += "And";
        else
            clean += c;
    }
    return clean;
}

std::string LettersOnly(const std::string& text) {
    std::string letters;
    std::copy_if(text.begin(), text.end(), std::back_inserter(letters), IsAsciiLetter);
    return letters;
}

bool HasLetter(const std::string& text) { return std::any_of(text.begin(), text.end(), IsAsciiLetter); }

}  // namespace services::analytics
