/*
 * Converts love interests between numbers, names and dialog speakers by searching the enums' name
 * tables, with NONE as the fallback.
 */
#include "salon/rules/stories/LoveInterestExtensions.h"

#include "core/text/StringExtensions.h"
#include "platform/values/EnumNames.h"

namespace salon::rules {

// Searching the table, rather than casting, keeps undefined numbers from becoming enum values.
eLoveInterest LoveInterestExtensions::ToLoveInterest(int loveInterestIntID) {
    for (const auto& [member, name] : JsonEnumNames(eLoveInterest{})) {
        if (static_cast<int>(member) == loveInterestIntID) return member;
    }
    return eLoveInterest::NONE;
}

eLoveInterest LoveInterestExtensions::ToLoveInterest(std::string_view loveInterestName) {
    const std::string upper = core::StringExtensions::ToUpper(loveInterestName);
    return platform::FromName(JsonEnumNames(eLoveInterest{}), upper).value_or(eLoveInterest::NONE);
}

std::string LoveInterestExtensions::GetLoveInterestGenderExtension(eLoveInterest loveInterest) {
    // Depends on the enum's numeric order: 2 gives "_M", 3 gives "_F".
    return static_cast<int>(loveInterest) > 2 ? "_F" : "_M";
}

// Matches by name, so the two enums' numbers may differ but their member names must agree.
eDialogCharacterType CharacterTypeExtensions::ToDialogCharacterType(eLoveInterest loveInterest) {
    const auto name = platform::NameOf(JsonEnumNames(loveInterest), loveInterest, "");
    return platform::FromName(JsonEnumNames(eDialogCharacterType{}), name)
        .value_or(eDialogCharacterType::NONE);
}

}  // namespace salon::rules
