/*
 * Holds a fixed table of cultures with their number formats and answers lookups in it by linear
 * search. Languages come in pairs: a neutral row such as "de" names its default specific row,
 * "de-DE", and both carry the same number format. The table is built on first use and not changed
 * afterwards, so the references, pointers and spans handed out stay valid while the program runs.
 */
#include "platform/localization/CultureInfo.h"

#include <vector>

namespace platform {
namespace {

NumberFormatInfo Numbers(std::string group, std::string decimal, std::string currency) {
    NumberFormatInfo info;
    info.groupSeparator = std::move(group);
    info.decimalSeparator = std::move(decimal);
    info.currencySymbol = std::move(currency);
    return info;
}

CultureInfo Neutral(std::string name, std::string englishName, std::string specific,
                    NumberFormatInfo numbers) {
    // The values are matched to CultureInfo's fields by position, so their order matters. `name`
    // fills two fields and is therefore copied; moving it into the first would leave the later one
    // with a moved-from string.
    return {name, std::move(englishName), name, true, std::move(specific), std::move(numbers)};
}

CultureInfo Specific(std::string name, std::string language, std::string englishName,
                     NumberFormatInfo numbers) {
    return {std::move(name), std::move(englishName), std::move(language), false, "", std::move(numbers)};
}

const std::vector<CultureInfo>& Table() {
    // No-break space (U+00A0) groups where the language writes blanks between thousands.
    static const std::vector<CultureInfo> table = [] {
        const auto comma = Numbers(",", ".", "$");
        const auto dot = Numbers(".", ",", "\u20AC");
        const auto blank = Numbers("\u00A0", ",", "\u20AC");
        std::vector<CultureInfo> t;
        // Must stay the first row, since Invariant() returns the front of the table.
        t.push_back({"", "Invariant Language (Invariant Country)", "iv", false, "", NumberFormatInfo{}});
        t.push_back(Neutral("en", "English", "en-US", comma));
        t.push_back(Specific("en-US", "en", "English (United States)", comma));
        t.push_back(Neutral("es", "Spanish", "es-ES", dot));
        t.push_back(Specific("es-ES", "es", "Spanish (Spain)", dot));
        t.push_back(Neutral("de", "German", "de-DE", dot));
        t.push_back(Specific("de-DE", "de", "German (Germany)", dot));
        t.push_back(Neutral("fr", "French", "fr-FR", blank));
        t.push_back(Specific("fr-FR", "fr", "French (France)", blank));
        t.push_back(Neutral("it", "Italian", "it-IT", dot));
        t.push_back(Specific("it-IT", "it", "Italian (Italy)", dot));
        t.push_back(Neutral("pt", "Portuguese", "pt-BR", Numbers(".", ",", "R$")));
        t.push_back(Specific("pt-BR", "pt", "Portuguese (Brazil)", Numbers(".", ",", "R$")));
        t.push_back(Neutral("ru", "Russian", "ru-RU", Numbers("\u00A0", ",", "\u20BD")));
        t.push_back(Specific("ru-RU", "ru", "Russian (Russia)", Numbers("\u00A0", ",", "\u20BD")));
        t.push_back(Neutral("ja", "Japanese", "ja-JP", Numbers(",", ".", "\uFFE5")));
        t.push_back(Specific("ja-JP", "ja", "Japanese (Japan)", Numbers(",", ".", "\uFFE5")));
        t.push_back(Neutral("ko", "Korean", "ko-KR", Numbers(",", ".", "\u20A9")));
        t.push_back(Specific("ko-KR", "ko", "Korean (Korea)", Numbers(",", ".", "\u20A9")));
        t.push_back(Neutral("zh", "Chinese", "zh-CN", Numbers(",", ".", "\u00A5")));
        t.push_back(Specific("zh-CN", "zh", "Chinese (China)", Numbers(",", ".", "\u00A5")));
        return t;
    }();
    return table;
}

}  // namespace

const CultureInfo& CultureInfo::Invariant() { return Table().front(); }

std::span<const CultureInfo> CultureInfo::All() { return Table(); }

// The match is exact and case-sensitive: "en-US" is found, "en-us" gives null.
const CultureInfo* CultureInfo::Find(std::string_view name) {
    for (const auto& culture : Table()) {
        if (culture.name == name) return &culture;
    }
    return nullptr;
}

// Takes two steps: "pt" matches the neutral row, whose default name "pt-BR" is then looked up with
// Find. A specific name such as "pt-BR" matches no neutral row, so it gives the invariant culture,
// as an unknown language does.
const CultureInfo& CultureInfo::DefaultSpecificCulture(std::string_view twoLetterLanguage) {
    for (const auto& culture : Table()) {
        if (culture.isNeutral && culture.name == twoLetterLanguage) {
            if (const auto* specific = Find(culture.defaultSpecificName)) return *specific;
        }
    }
    return Invariant();
}

}  // namespace platform
