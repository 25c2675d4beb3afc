/*
 * Builds a statistic's name by appending the upper-cased currency type to an unchanged prefix.
 */
#include "modules/currency/CurrencyStatisticConstants.h"

#include <cctype>

namespace modules::currency {

std::string CurrencyStatisticConstants::Name(std::string_view prefix, std::string_view currencyType) {
    std::string name(prefix);
    name.reserve(prefix.size() + currencyType.size());
    // toupper is undefined for negative values, which a plain char may hold, hence the unsigned
    // char cast.
    for (const char c : currencyType)
        name.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
    return name;
}

}  // namespace modules::currency
