#pragma once

#include <functional>
#include <string>

#include "platform/localization/Localization.h"

namespace core {

// Large numbers shortened to a magnitude unit: 150,000,000 reads "150" with the unit "M".
//
// Values below 10^8 keep no unit and are written whole in the device language's culture; from 10^8 the value
// is divided down to millions, billions, ... (unit k stands for 10^(6 + 3k)) and the unit value, as a float,
// is written in the current culture. Each operation returns the number text and puts the unit text into
// `unit` (empty without a unit); callers join the two.
class ExtensionsUtil {
  public:
    enum class UNIT {
        NONE = -1,
        MILLION = 0,
        BILLION,
        TRILLION,
        QUADRILLION,
        QUINTILLION,
        SEXTILLION,
        SEPTILLION,
        OCTILLION,
        NONILLION,
        DECILLION,
        UNDECILLION,
        DUODECILLION,
        TREDECILLION,
        QUATTORDECILLION,
        QUINDECILLION,
        SEXDECILLION,
        SEPTENDECILLION,
        OCTODECILLION,
        NOVEMDECILLION,
        VIGINTILLION,
        UNVIGINTILLION,
        DUOVIGINTILLION,
        TRESVIGINTILLION,
        QUATTUORVIGINTILLION,
        QUINQUAVIGINTILLION,
        SESVIGINTILLION,
        SEPTEMVIGINTILLION,
        OCTOVIGINTILLION,
        NOVEMVIGINTILLION,
        TRIGINTILLION,
        UNTRIGINTILLION,
        DUOTRIGINTILLION,
        TRESTRIGINTILLION,
        QUATTUORTRIGINTILLION,
        QUINQUATRIGINTILLION,
        SESTRIGINTILLION,
        SEPTENTRIGINTILLION,
        OCTOTRIGINTILLION,
        NOVENTRIGINTILLION,
        A_LOT = 39,
        MAX_UNIT = 40,
    };
    static constexpr const char* kSheet = "COMMON";

    // Appends the number text for `unit` (NONE below 10^8) and `unitValue` (the whole value for NONE).
    using UnitCallback = std::function<void(std::string& text, UNIT unit, double unitValue)>;

    static std::string ToShortUnit(const platform::Localization& localization, double value,
                                   std::string& unit);
    static std::string ToShortNoDecimalsUnit(const platform::Localization& localization, double value,
                                             std::string& unit);
    static std::string ToShortNoDecimalsInUnit(const platform::Localization& localization, double value,
                                               std::string& unit);
    static std::string ToShortNeverDecimalsInUnit(const platform::Localization& localization, double value,
                                                  std::string& unit);
    static std::string ToLongUnit(const platform::Localization& localization, double value,
                                  std::string& unit);
    static std::string ToLongNoDecimalsUnit(const platform::Localization& localization, double value,
                                            std::string& unit);
    static std::string ToPerSecondUnit(const platform::Localization& localization, double value,
                                       std::string& unit);
    static std::string ToNoDecimalsPerMinuteUnit(const platform::Localization& localization, double value,
                                                 std::string& unit);
    static std::string ToNoDecimalsNoUnit(const platform::Localization& localization, double value);
    // ToShortUnit's number text followed directly by its unit.
    static std::string ToShortUnitWithUnits(const platform::Localization& localization, double value);

    static std::string GetUnitShortName(double unitValue, UNIT unit);
    // The localised long name; the key gets "S" unless unitValue is exactly 1.
    static std::string GetUnitLongName(const platform::Localization& localization, double unitValue,
                                       UNIT unit);

    // Picks the unit and runs the callback, or answers the "CM_A_LOT" text for values past the last unit.
    static std::string ProcessUnit(const platform::Localization& localization, double value,
                                   const UnitCallback& callback);

    // Developer check: one engine error line per value for 60 growing values.
    static void TestUnits(const platform::Localization& localization);
};

}  // namespace core
