/*
 * Splits a large number into a number text and a unit text. The methods that return a number text
 * with a separate unit differ only in the Forms they pass to Run, which calls ProcessUnit with a
 * lambda. ProcessUnit picks the scale and calls back with the unit and the scaled value; the
 * lambda then writes the number and fills the caller's unit string. A UNIT value is also the index
 * into both name tables, so the enum and the tables must keep the same order.
 */
#include "core/formatting/ExtensionsUtil.h"

#include <array>
#include <string_view>

#include "core/formatting/DoubleExtensions.h"
#include "core/formatting/FloatExtensions.h"
#include "platform/log/Log.h"
#include "platform/log/TextForm.h"

namespace core {
namespace {

// Indexed by UNIT, and case matters: "q" is QUADRILLION, "Q" is QUINTILLION. ProcessUnit answers
// values in the A_LOT range itself, so its callback never asks for the last entry.
constexpr std::array<std::string_view, 40> kUnitShortNames = {
    "M",  "B",  "T",  "q",  "Q",  "s",  "S",  "o",  "N",  "d",  "U",  "D",   "Td", "qd",
    "Qd", "sd", "Sd", "Od", "Nd", "V",  "Uv", "Dv", "Tv", "qv", "Qv", "sv",  "Sv", "Ov",
    "Nv", "Tg", "Ut", "Dt", "Tt", "qt", "Qt", "st", "St", "Ot", "Nt", "[X]",
};

// Singular keys, in UNIT order. GetUnitLongName adds the plural "S"; ProcessUnit looks up the last
// key without it.
constexpr std::array<std::string_view, 40> kUnitLongNameKeys = {
    "CM_MILLION",
    "CM_BILLION",
    "CM_TRILLION",
    "CM_QUADRILLION",
    "CM_QUINTILLION",
    "CM_SEXTILLION",
    "CM_SEPTILLION",
    "CM_OCTILLION",
    "CM_NONILLION",
    "CM_DECILLION",
    "CM_UNDECILLION",
    "CM_DUODECILLION",
    "CM_TREDECILLION",
    "CM_QUATTORDECILLION",
    "CM_QUINDECILLION",
    "CM_SEXDECILLION",
    "CM_SEPTENDECILLION",
    "CM_OCTODECILLION",
    "CM_NOVEMDECILLION",
    "CM_VIGINTILLION",
    "CM_UNVIGINTILLION",
    "CM_DUOVIGINTILLION",
    "CM_TRESVIGINTILLION",
    "CM_QUATTUORVIGINTILLION",
    "CM_QUINQUAVIGINTILLION",
    "CM_SESVIGINTILLION",
    "CM_SEPTEMVIGINTILLION",
    "CM_OCTOVIGINTILLION",
    "CM_NOVEMVIGINTILLION",
    "CM_TRIGINTILLION",
    "CM_UNTRIGINTILLION",
    "CM_DUOTRIGINTILLION",
    "CM_TRESTRIGINTILLION",
    "CM_QUATTUORTRIGINTILLION",
    "CM_QUINQUATRIGINTILLION",
    "CM_SESTRIGINTILLION",
    "CM_SEPTENTRIGINTILLION",
    "CM_OCTOTRIGINTILLION",
    "CM_NOVENTRIGINTILLION",
    "CM_A_LOT",
};

// Shortening starts at 100 million, so values in millions begin at 100, while the later units
// begin at about 1.
constexpr double kUnitThreshold = 100'000'000.0;
// Just under 1000 so that a unit value that would print as 1000.000 moves to the next unit.
constexpr double kNextUnitAt = 999.99999999;

enum class Name { Short, Long };

// The choices in which one conversion differs from another. withUnit is the number format used
// once a unit applies.
struct Forms {
    const char* withUnit;
    bool decimalsBelow100;  // without a unit: "N2" below 100, else "N0"
    Name name;
    const char* rate;  // appended to the unit text, also without a unit; null for none
};

std::string Run(const platform::Localization& localization, double value, std::string& unit,
                const Forms& forms) {
    // Must happen before ProcessUnit: for values past the last unit the callback never runs, and a
    // unit left from an earlier call would follow the "CM_A_LOT" text. It also gives the rate
    // below an empty string to append to.
    unit.clear();
    return ExtensionsUtil::ProcessUnit(
        localization, value, [&](std::string& text, ExtensionsUtil::UNIT k, double unitValue) {
            if (k == ExtensionsUtil::UNIT::NONE) {
                // With decimalsBelow100 set, 99.5 is written with two decimals and 100 with none.
                const char* format = forms.decimalsBelow100 && unitValue < 100 ? "N2" : "N0";
                text += DoubleExtensions::ToDotSeparated(localization, unitValue, format);
            } else {
                // A scaled value is below 1000, so three decimals need at most six significant
                // digits, which a float can hold.
                text += FloatExtensions::ToDotSeparated(localization, static_cast<float>(unitValue),
                                                        forms.withUnit);
                unit = forms.name == Name::Short
                           ? ExtensionsUtil::GetUnitShortName(unitValue, k)
                           : ExtensionsUtil::GetUnitLongName(localization, unitValue, k);
            }
            // Appended after the name is assigned, so 2,500,000,000 gives "B/sec"; without a unit
            // the text is just "/sec".
            if (forms.rate != nullptr) unit += forms.rate;
        });
}

// Turns away NONE (-1) and MAX_UNIT (40), which are outside both tables; A_LOT (39) is inside.
bool InTable(ExtensionsUtil::UNIT unit) {
    const int index = static_cast<int>(unit);
    return index >= 0 && index < static_cast<int>(kUnitShortNames.size());
}

}  // namespace

std::string ExtensionsUtil::ProcessUnit(const platform::Localization& localization, double value,
                                        const UnitCallback& callback) {
    std::string text;
    text.reserve(8);
    // Negative numbers also go this way, whatever their size.
    if (value < kUnitThreshold) {
        callback(text, UNIT::NONE, value);
        return text;
    }
    double unitValue = value / 1'000'000.0;
    int k = 0;
    // 2,500,000,000 starts as 2500 millions; one division gives 2.5 and k = 1, BILLION. The bound
    // on k ends the loop for infinity too, which division never makes smaller.
    while (unitValue >= kNextUnitAt && k < static_cast<int>(UNIT::A_LOT)) {
        unitValue /= 1000.0;
        ++k;
    }
    // This text replaces the number altogether, and the callback is skipped.
    if (k == static_cast<int>(UNIT::A_LOT)) return localization.Get(kUnitLongNameKeys[k], kSheet);
    callback(text, static_cast<UNIT>(k), unitValue);
    return text;
}

std::string ExtensionsUtil::ToShortUnit(const platform::Localization& localization, double value,
                                        std::string& unit) {
    return Run(localization, value, unit, {"N3", true, Name::Short, nullptr});
}

std::string ExtensionsUtil::ToShortNoDecimalsUnit(const platform::Localization& localization, double value,
                                                  std::string& unit) {
    return Run(localization, value, unit, {"N0", false, Name::Short, nullptr});
}

// Drops decimals only once a unit applies; below 100 two decimals are still written.
std::string ExtensionsUtil::ToShortNoDecimalsInUnit(const platform::Localization& localization, double value,
                                                    std::string& unit) {
    return Run(localization, value, unit, {"N0", true, Name::Short, nullptr});
}

// Passes the same forms as ToShortNoDecimalsUnit, so both give the same texts.
std::string ExtensionsUtil::ToShortNeverDecimalsInUnit(const platform::Localization& localization,
                                                       double value, std::string& unit) {
    return Run(localization, value, unit, {"N0", false, Name::Short, nullptr});
}

std::string ExtensionsUtil::ToLongUnit(const platform::Localization& localization, double value,
                                       std::string& unit) {
    return Run(localization, value, unit, {"N3", true, Name::Long, nullptr});
}

std::string ExtensionsUtil::ToLongNoDecimalsUnit(const platform::Localization& localization, double value,
                                                 std::string& unit) {
    return Run(localization, value, unit, {"N0", false, Name::Long, nullptr});
}

std::string ExtensionsUtil::ToPerSecondUnit(const platform::Localization& localization, double value,
                                            std::string& unit) {
    return Run(localization, value, unit, {"N3", true, Name::Short, "/sec"});
}

std::string ExtensionsUtil::ToNoDecimalsPerMinuteUnit(const platform::Localization& localization,
                                                      double value, std::string& unit) {
    return Run(localization, value, unit, {"N0", false, Name::Short, "/min"});
}

// The unit is worked out and then discarded, so 2,000,000,000 reads just "2".
std::string ExtensionsUtil::ToNoDecimalsNoUnit(const platform::Localization& localization, double value) {
    std::string dropped;
    return Run(localization, value, dropped, {"N0", false, Name::Short, nullptr});
}

std::string ExtensionsUtil::ToShortUnitWithUnits(const platform::Localization& localization, double value) {
    std::string unit;
    // Done in its own statement because this call fills unit, which must be complete before the
    // two are joined.
    std::string number = ToShortUnit(localization, value, unit);
    return number + unit;
}

std::string ExtensionsUtil::GetUnitShortName(double /*unitValue*/, UNIT unit) {
    return InTable(unit) ? std::string(kUnitShortNames[static_cast<std::size_t>(unit)]) : std::string();
}

std::string ExtensionsUtil::GetUnitLongName(const platform::Localization& localization, double unitValue,
                                            UNIT unit) {
    if (!InTable(unit)) return {};
    std::string key(kUnitLongNameKeys[static_cast<std::size_t>(unit)]);
    // Compares the unrounded value: 1,000,000,000 scales to exactly 1 and uses "CM_BILLION", while
    // 2.5 uses "CM_BILLIONS".
    if (unitValue != 1.0) key += "S";
    return localization.Get(key, kSheet);
}

void ExtensionsUtil::TestUnits(const platform::Localization& localization) {
    double value = 1.21;
    for (int i = 0; i < 60; ++i) {
        std::string shortUnit, noDecimalsUnit, perSecondUnit, longUnit;
        const std::string shortText = ToShortUnit(localization, value, shortUnit);
        const std::string noDecimals = ToShortNoDecimalsUnit(localization, value, noDecimalsUnit);
        const std::string perSecond = ToPerSecondUnit(localization, value, perSecondUnit);
        const std::string longText = ToLongUnit(localization, value, longUnit);
        platform::Log::Error("unitValue: " + platform::ToText(value) + ", short: " + shortText + shortUnit +
                             ", nodecimals: " + noDecimals + noDecimalsUnit + ", perSec: " + perSecond +
                             perSecondUnit + ", long: " + longText + longUnit +
                             ", noDecimalsNoUnit: " + ToNoDecimalsNoUnit(localization, value));
        // Gives 1.21, 12.111, 121.121 and so on. The 60th value is about 1.2 x 10^59, so the run
        // covers the range without a unit and the units up to OCTODECILLION, but not A_LOT.
        value = value * 10 + 0.011;
    }
}

}  // namespace core
