#pragma once

#include <string_view>

namespace salon::rules {

// Exact, case-sensitive: the main character's people record id.
[[nodiscard]] inline bool IsMainCharacter(std::string_view peopleRecordId) {
    return peopleRecordId == "MAINCHARACTER_ZEDQUARLOW";
}

}  // namespace salon::rules
