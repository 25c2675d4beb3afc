#pragma once

#include <array>
#include <string_view>
#include <utility>

namespace salon::rules {

// The kind of a flash offer, parsed by name from its record's `type`; Unknown for any other text, and the
// game makes no offer of that record.
enum class eFlashOfferType { Unknown = 0, ZonePremiumStyle = 1 };
constexpr auto JsonEnumNames(eFlashOfferType) {
    using E = eFlashOfferType;
    return std::to_array<std::pair<E, std::string_view>>(
        {{E::Unknown, "Unknown"}, {E::ZonePremiumStyle, "ZonePremiumStyle"}});
}

}  // namespace salon::rules
