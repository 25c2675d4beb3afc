/*
 * Keeps one table of language codes and their texts, and answers lookups in both directions and
 * the list of codes from it, so they cannot disagree. A separate switch narrows device languages
 * to the codes the tables use.
 */
#include "platform/localization/LanguageCode.h"

#include <array>
#include <string>

#include "platform/values/EnumNames.h"

namespace platform {
namespace {

// Rows stand in ascending numeric order, because AllLanguageCodes promises that order and takes it
// from here. A new code needs a row and a larger count.
constexpr EnumNames<LanguageCode, 13> kCodes = {{
    {LanguageCode::AR, "AR"},
    {LanguageCode::AR_SA, "AR_SA"},
    {LanguageCode::DE, "DE"},
    {LanguageCode::EN, "EN"},
    {LanguageCode::ES, "ES"},
    {LanguageCode::FR, "FR"},
    {LanguageCode::IT, "IT"},
    {LanguageCode::JA, "JA"},
    {LanguageCode::KO, "KO"},
    {LanguageCode::PT, "PT"},
    {LanguageCode::RU, "RU"},
    {LanguageCode::ZH, "ZH"},
    {LanguageCode::ZH_TW, "ZH_TW"},
}};

// Built at compile time from the rows, so the span AllLanguageCodes returns points at static
// storage and stays valid for the whole run.
constexpr std::array<LanguageCode, kCodes.size()> kAll = [] {
    std::array<LanguageCode, kCodes.size()> all{};
    for (std::size_t i = 0; i < kCodes.size(); ++i) all[i] = kCodes[i].first;
    return all;
}();

}  // namespace

std::string ToString(LanguageCode code) {
    // A member without a row keeps its number.
    const auto name = NameOf(kCodes, code, {});
    return name.empty() ? std::to_string(static_cast<int>(code)) : std::string(name);
}

std::optional<LanguageCode> ParseLanguageCode(std::string_view name) { return FromName(kCodes, name); }

std::span<const LanguageCode> AllLanguageCodes() { return kAll; }

// Several languages can share a code: Catalan and Basque read as ES, and plain Chinese reads as ZH
// like the simplified form. AR_SA is never answered here; Arabic gives AR.
LanguageCode ToLanguageCode(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::Arabic:
            return LanguageCode::AR;
        case SystemLanguage::Spanish:
        case SystemLanguage::Catalan:
        case SystemLanguage::Basque:
            return LanguageCode::ES;
        case SystemLanguage::French:
            return LanguageCode::FR;
        case SystemLanguage::German:
            return LanguageCode::DE;
        case SystemLanguage::Italian:
            return LanguageCode::IT;
        case SystemLanguage::Japanese:
            return LanguageCode::JA;
        case SystemLanguage::Korean:
            return LanguageCode::KO;
        case SystemLanguage::Portuguese:
            return LanguageCode::PT;
        case SystemLanguage::Russian:
            return LanguageCode::RU;
        case SystemLanguage::Chinese:
        case SystemLanguage::ChineseSimplified:
            return LanguageCode::ZH;
        case SystemLanguage::ChineseTraditional:
            return LanguageCode::ZH_TW;
        default:
            return LanguageCode::EN;
    }
}

}  // namespace platform
