/*
 * Maps language codes to their names and back through one table, so both directions agree.
 */
#include "core/kernel/LANGUAGE_CODE.h"

#include "platform/values/EnumNames.h"

namespace core::kernel {
namespace {

// A new enumerator needs a row here and a larger count, or it has no name to parse.
constexpr platform::EnumNames<LANGUAGE_CODE, 12> kNames{{
    {LANGUAGE_CODE::DISABLED, "DISABLED"},
    {LANGUAGE_CODE::ES, "ES"},
    {LANGUAGE_CODE::EN, "EN"},
    {LANGUAGE_CODE::DE, "DE"},
    {LANGUAGE_CODE::PT, "PT"},
    {LANGUAGE_CODE::RU, "RU"},
    {LANGUAGE_CODE::IT, "IT"},
    {LANGUAGE_CODE::FR, "FR"},
    {LANGUAGE_CODE::ZH, "ZH"},
    {LANGUAGE_CODE::ZH_TW, "ZH_TW"},
    {LANGUAGE_CODE::JA, "JA"},
    {LANGUAGE_CODE::KO, "KO"},
}};

}  // namespace

// The last argument is the text for a value without a row.
std::string_view ToString(LANGUAGE_CODE code) { return platform::NameOf(kNames, code, "DISABLED"); }

std::optional<LANGUAGE_CODE> ParseLanguageCode(std::string_view name) {
    return platform::FromName(kNames, name);
}

}  // namespace core::kernel
