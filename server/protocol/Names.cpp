/*
 * Checks outside text against fixed character sets and length ranges before it serves as an id, a
 * name or a number. Each check goes through All, which tests the length first and then the
 * characters with plain ASCII comparisons, so the locale has no say.
 */
#include "server/protocol/Names.h"

#include <algorithm>
#include <limits>

namespace server::protocol {

namespace {

bool IsLowerOrDigit(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsWordChar(char c) { return IsLowerOrDigit(c) || (c >= 'A' && c <= 'Z') || c == '_'; }

template <class Allowed>
bool All(std::string_view text, std::size_t min, std::size_t max, Allowed allowed) {
    return text.size() >= min && text.size() <= max && std::all_of(text.begin(), text.end(), allowed);
}

}  // namespace

bool IsUserId(std::string_view text) { return All(text, 10, 64, IsLowerOrDigit); }

bool IsDataName(std::string_view text) {
    return All(text, 1, 64, [](char c) { return IsWordChar(c) || c == '-'; });
}

// All refuses empty text, and && runs it first, so front() has a character to read.
bool IsBundleName(std::string_view text) {
    return All(text, 1, 64, [](char c) { return IsWordChar(c) || c == '-' || c == '.'; }) &&
           text.front() != '.';
}

bool IsEntryPoint(std::string_view text) { return All(text, 1, 32, IsWordChar); }

bool ParseUnixSeconds(std::string_view text, long long& seconds) {
    if (!All(text, 1, 10, IsDigit)) return false;
    long long value = 0;
    for (const char c : text) value = value * 10 + (c - '0');
    // Ten digits cannot overflow long long, but "2147483648" has the right shape and is refused
    // here, leaving seconds untouched.
    if (value > std::numeric_limits<int>::max()) return false;
    seconds = value;
    return true;
}

}  // namespace server::protocol
