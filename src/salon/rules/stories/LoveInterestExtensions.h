#pragma once

#include <string>
#include <string_view>

#include "salon/rules/stories/eDialogCharacterType.h"
#include "salon/rules/stories/eLoveInterest.h"

namespace salon::rules {

struct LoveInterestExtensions {
    // The value when it is a defined eLoveInterest, else NONE.
    [[nodiscard]] static eLoveInterest ToLoveInterest(int loveInterestIntID);
    // The text upper-cased, read as a member name; NONE for any other text.
    [[nodiscard]] static eLoveInterest ToLoveInterest(std::string_view loveInterestName);
    // "_F" for the female candidates, "_M" otherwise (NONE included).
    [[nodiscard]] static std::string GetLoveInterestGenderExtension(eLoveInterest loveInterest);
};

struct CharacterTypeExtensions {
    // The speaker of the same name as the candidate; NONE for NONE or a value without one.
    [[nodiscard]] static eDialogCharacterType ToDialogCharacterType(eLoveInterest loveInterest);
};

}  // namespace salon::rules
