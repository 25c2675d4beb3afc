/*
 * Turns dialog data into the strings and lengths the dialog box works with. Love-interest lines go
 * through up to three steps: a gender-specific key is looked up, part of the chosen name is
 * inserted, then the line's own format argument is applied. Other lines skip the first two and use
 * their key as it is. The functions keep no state and work without a localization object, in which
 * case keys stand in for texts.
 */
#include "salon/ui/dialog/DialogTexts.h"

#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/localization/Localization.h"
#include "platform/values/EnumNames.h"
#include "salon/rules/stories/LoveInterestExtensions.h"

namespace salon::ui::dialog {
namespace {

using rules::eLoveInterest;

std::string Localized(const platform::Localization* localization, const std::string& key,
                      const std::string& sheet) {
    // Without localization the key itself is returned, so the line still shows something.
    return localization ? localization->Get(key, sheet) : key;
}

std::string Formatted(const std::string& pattern, std::string argument) {
    const std::vector<std::string> args{std::move(argument)};
    return platform::Localization::FormatText(pattern, args);
}

}  // namespace

std::string SpeakerName(rules::eDialogCharacterType characterType, int loveInterest) {
    if (characterType != rules::eDialogCharacterType::LOVE_INTEREST)
        return std::string(platform::NameOf(JsonEnumNames(characterType), characterType, ""));
    auto chosen = rules::LoveInterestExtensions::ToLoveInterest(loveInterest);
    // NONE is replaced before the name lookup, so a speaker without a chosen love interest gets
    // the name of TOMAS.
    if (chosen == eLoveInterest::NONE) chosen = eLoveInterest::TOMAS;
    return std::string(platform::NameOf(JsonEnumNames(chosen), chosen, ""));
}

std::string LineText(const game::DialogData& data, int loveInterest,
                     const platform::Localization* localization) {
    std::string text;
    if (data.isLoveInterest) {
        // Values of 1 or less take TOMAS without conversion; 2 and above go through
        // ToLoveInterest.
        const auto chosen = loveInterest > 1 ? rules::LoveInterestExtensions::ToLoveInterest(loveInterest)
                                             : eLoveInterest::TOMAS;
        const auto key =
            data.messageKey + rules::LoveInterestExtensions::GetLoveInterestGenderExtension(chosen);
        text = Localized(localization, key, data.sheet);
        if (data.namePart != rules::eNamePart::NONE) {
            static constexpr auto kParts = std::to_array<std::pair<rules::eNamePart, std::string_view>>(
                {{rules::eNamePart::FULLNAME, "FULLNAME"},
                 {rules::eNamePart::FIRSTNAME, "FIRSTNAME"},
                 {rules::eNamePart::LASTNAME, "LASTNAME"}});
            // Joins the love interest's name and the part with an underscore, so the key for a
            // first name ends in `_FIRSTNAME`. It is looked up in a fixed sheet, not in the line's
            // own.
            const auto nameKey = std::string(platform::NameOf(JsonEnumNames(chosen), chosen, "")) + "_" +
                                 std::string(platform::NameOf(kParts, data.namePart, ""));
            text = Formatted(text, Localized(localization, nameKey, "MAINSTORYTEXTCHANGE"));
        }
    } else {
        text = Localized(localization, data.messageKey, data.sheet);
    }
    // Applied last on both branches, so for a love-interest line the pattern already contains the
    // inserted name.
    if (!data.format.empty()) text = Formatted(text, data.format);
    return text;
}

// Expects well-formed UTF-8, since only lead bytes are examined. A one-byte, a two-byte and a
// four-byte character take 7 bytes and count 1 + 1 + 2 = 4; empty text gives 0.
int TextLength(const std::string& utf8) {
    int units = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        // Where char is signed, bytes from 0x80 up would be negative and pass the one-byte test
        // without this cast.
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const std::size_t bytes = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // Four-byte characters lie above U+FFFF and need a surrogate pair in UTF-16, hence two
        // units.
        units += bytes == 4 ? 2 : 1;
        i += bytes;
    }
    return units;
}

}  // namespace salon::ui::dialog
