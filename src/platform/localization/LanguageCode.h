#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/localization/SystemLanguage.h"

namespace platform {

// Language codes of the localisation tables. A code names its language in upper case, with an underscore
// before a region ("EN", "ZH_TW", "AR_SA"); the text form is the member's name.
enum class LanguageCode {
    AR = 10,
    AR_SA = 23,
    DE = 37,
    EN = 44,
    ES = 57,
    FR = 82,
    IT = 105,
    JA = 109,
    KO = 117,
    PT = 146,
    RU = 154,
    ZH = 191,
    ZH_TW = 196,
};

std::string ToString(LanguageCode code);

// The member named exactly `name` (case-sensitive), none otherwise.
std::optional<LanguageCode> ParseLanguageCode(std::string_view name);

// Every code the tables know, in numeric order.
std::span<const LanguageCode> AllLanguageCodes();

// The code the tables use for a device language; languages without their own code read as EN.
LanguageCode ToLanguageCode(SystemLanguage language);

}  // namespace platform
