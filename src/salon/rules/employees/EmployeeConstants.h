#pragma once

#include <string_view>

#include "salon/rules/people/VeskoPeopleConstants.h"

namespace salon::rules {

// Exact, case-sensitive: the main character's people record id.
[[nodiscard]] inline bool IsMainCharacter(std::string_view peopleRecordId) {
    return peopleRecordId == VeskoPeopleConstants::MAIN_CHARACTER_ID;
}

}  // namespace salon::rules
