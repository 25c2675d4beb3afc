#pragma once

#include <string>
#include <string_view>

#include "platform/localization/Localization.h"

namespace core {

// Number texts of doubles.
class DoubleExtensions {
  public:
    // In the culture of the device language (IntExtensions::GetCurrentCultureInfo).
    static std::string ToDotSeparated(const platform::Localization& localization, double value,
                                      std::string_view format = "N2");
    // Blank-separated groups and "." decimals whatever the language: 1234.5 gives "1 234.50".
    static std::string ToSpaceSeparated(double value, std::string_view format = "#,0.00");
};

}  // namespace core
