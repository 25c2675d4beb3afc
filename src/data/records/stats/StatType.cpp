/*
 * Keeps the stat types as members of one static object and hands them out by reference, so each
 * accessor gives the same address on every call.
 */
#include "data/records/stats/StatType.h"

#include <array>

namespace data::records::stats {

// Built together on first use, so the numbers follow this order.
struct StatType::All {
    StatType none{"NONE"};
    StatType hp{"HP"};
    StatType maxHp{"MAX_HP"};
};

const StatType::All& StatType::Members() {
    static const All all;
    return all;
}

const StatType& StatType::NONE() { return Members().none; }
const StatType& StatType::HP() { return Members().hp; }
const StatType& StatType::MAX_HP() { return Members().maxHp; }

std::span<const core::EnumBaseType::Field> StatType::Fields() {
    // The table points at those same members, not at copies of them.
    static const std::array<Field, 3> fields = {{{"NONE", &NONE()}, {"HP", &HP()}, {"MAX_HP", &MAX_HP()}}};
    return fields;
}

}  // namespace data::records::stats
