#include "core/kernel/LANGUAGE_CODE.h"

#include <array>
#include <utility>

namespace core::kernel {
namespace {

constexpr std::array<std::pair<LANGUAGE_CODE, std::string_view>, 12> kNames{{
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

std::string_view ToString(LANGUAGE_CODE code) {
    for (const auto& [value, name] : kNames) {
        if (value == code) return name;
    }
    return "DISABLED";
}

std::optional<LANGUAGE_CODE> ParseLanguageCode(std::string_view name) {
    for (const auto& [value, text] : kNames) {
        if (text == name) return value;
    }
    return std::nullopt;
}

}  // namespace core::kernel
