#pragma once

namespace data::records::stats {

// The level a stat value or a modifier belongs to: the character's own value, the value with equipment,
// and the final modified value.
enum class EStatValueType { Character = 0, Equipped = 1, Modified = 2 };

// The level below; Character is its own previous level.
[[nodiscard]] constexpr EStatValueType PreviousLevel(EStatValueType level) {
    switch (level) {
        case EStatValueType::Modified:
            return EStatValueType::Equipped;
        default:
            return EStatValueType::Character;
    }
}

}  // namespace data::records::stats
