/*
 * Formats doubles through NumberFormatting::Format; the two methods differ only in the number
 * format they take from IntExtensions and in their default pattern.
 */
#include "core/formatting/DoubleExtensions.h"

#include "core/formatting/IntExtensions.h"
#include "core/formatting/NumberFormatting.h"

namespace core {

// The culture is asked for again on each call; nothing is cached here.
std::string DoubleExtensions::ToDotSeparated(const platform::Localization& localization, double value,
                                             std::string_view format) {
    return NumberFormatting::Format(value, format,
                                    IntExtensions::GetCurrentCultureInfo(localization).numberFormat);
}

std::string DoubleExtensions::ToSpaceSeparated(double value, std::string_view format) {
    return NumberFormatting::Format(value, format, IntExtensions::SpaceSeparatedFormat());
}

}  // namespace core
