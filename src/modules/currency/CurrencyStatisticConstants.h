#pragma once

#include <string>
#include <string_view>

namespace modules::currency {

// Prefixes of the currency statistics; the name is the prefix and the upper-case currency type.
struct CurrencyStatisticConstants {
    static constexpr std::string_view CURRENT_AMOUNT = "CURRENT_";
    static constexpr std::string_view MAX_REACH_AMOUNT = "MAX_REACH_";
    static constexpr std::string_view ACUMULATED_AMOUNT = "ACUMULATED_";
    static constexpr std::string_view CURRENT_PREMIUM_CURRENCY = "CURRENT_PREMIUM_CURRENCY_";
    static constexpr std::string_view MAX_REACH_PREMIUM_CURRENCY = "MAX_REACH_PREMIUM_CURRENCY_";

    // "CURRENT_" and "Money" give "CURRENT_MONEY".
    [[nodiscard]] static std::string Name(std::string_view prefix, std::string_view currencyType);
};

}  // namespace modules::currency
