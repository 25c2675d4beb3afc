/*
 * Turns device languages into text and back through one name table whose positions are the
 * members' numbers, so inserting or reordering a name shifts the answers in both directions.
 */
#include "platform/localization/SystemLanguage.h"

#include <array>

namespace platform {
namespace {

// Indexed by the member's number.
constexpr std::array<std::string_view, 43> kNames = {
    "Afrikaans",
    "Arabic",
    "Basque",
    "Belarusian",
    "Bulgarian",
    "Catalan",
    "Chinese",
    "Czech",
    "Danish",
    "Dutch",
    "English",
    "Estonian",
    "Faroese",
    "Finnish",
    "French",
    "German",
    "Greek",
    "Hebrew",
    "Hungarian",
    "Icelandic",
    "Indonesian",
    "Italian",
    "Japanese",
    "Korean",
    "Latvian",
    "Lithuanian",
    "Norwegian",
    "Polish",
    "Portuguese",
    "Romanian",
    "Russian",
    "SerboCroatian",
    "Slovak",
    "Slovenian",
    "Spanish",
    "Swedish",
    "Thai",
    "Turkish",
    "Ukrainian",
    "Vietnamese",
    "ChineseSimplified",
    "ChineseTraditional",
    "Unknown",
};

}  // namespace

// The unsigned cast turns a negative value into a huge index, so one bounds check covers both
// ends. 10 gives "English"; 43, past the last name, gives "43".
std::string ToString(SystemLanguage language) {
    const auto index = static_cast<std::size_t>(language);
    return index < kNames.size() ? std::string(kNames[index]) : std::to_string(static_cast<int>(language));
}

// Matches exact spelling and case. "Unknown" is a name like the others and gives a member, not an
// empty result.
std::optional<SystemLanguage> ParseSystemLanguage(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) return static_cast<SystemLanguage>(i);
    }
    return std::nullopt;
}

}  // namespace platform
