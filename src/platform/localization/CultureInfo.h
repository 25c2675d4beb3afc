#pragma once

#include <span>
#include <string>
#include <string_view>

namespace platform {

// How a culture writes numbers.
struct NumberFormatInfo {
    std::string groupSeparator = ",";
    std::string decimalSeparator = ".";
    std::string negativeSign = "-";
    std::string currencySymbol = "\u00A4";
    int groupSize = 3;
    int numberDecimalDigits = 2;  // decimals of "N" without a precision
};

// A small, fixed culture table: the invariant culture, a neutral culture per supported language and its
// default specific culture. Entries never change, so references to them stay valid for the run.
struct CultureInfo {
    std::string name;  // "" for the invariant culture, "en", "en-US"
    std::string
        englishName;  // "Invariant Language (Invariant Country)", "English", "English (United States)"
    std::string twoLetterLanguage;  // "iv", "en"
    bool isNeutral = false;
    std::string defaultSpecificName;  // for a neutral culture: its default specific culture ("en" -> "en-US")
    NumberFormatInfo numberFormat;

    static const CultureInfo& Invariant();
    static std::span<const CultureInfo> All();              // the invariant culture first, then table order
    static const CultureInfo* Find(std::string_view name);  // by exact name; none when unknown
    // The default specific culture of a language code ("en" gives en-US); the invariant culture when the
    // code is unknown.
    static const CultureInfo& DefaultSpecificCulture(std::string_view twoLetterLanguage);
};

}  // namespace platform
