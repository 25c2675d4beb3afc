/*
 * Resolves a message text to the string to show. The `translate` flag decides between a lookup in
 * the localisation sheets and the translations carried by the message itself.
 */
#include "data/records/inbox/TextType.h"

#include <string_view>

#include "platform/localization/LanguageCode.h"
#include "platform/localization/Localization.h"
#include "platform/log/Log.h"

namespace data::records::inbox {

namespace {

constexpr std::string_view kDefaultSheet = "MESSAGES";

}  // namespace

std::string TextType::GetText(const platform::Localization& localization) const {
    if (translate) {
        if (!key || key->empty()) {
            platform::Log::Warning(
                "#InBox# The translation key of the title is empty or null, but the 'translate' field is set "
                "to "
                "true.");
            return {};
        }
        const std::string_view text = *key;
        const auto slash = text.find('/');
        if (slash == std::string_view::npos) return localization.Get(text, kDefaultSheet);
        const std::string_view sheet = text.substr(0, slash);
        std::string_view name = text.substr(slash + 1);
        // Drops anything from a second "/" on: "SHEET/KEY/REST" gives sheet "SHEET" and name
        // "KEY". With no second slash, find gives npos and substr keeps the whole name.
        name = name.substr(0, name.find('/'));
        return localization.Get(name, sheet);
    }
    const auto language = localization.CurrentLanguage();
    // Without a current language there is no code to look up, so the text is empty.
    if (!language) return {};
    const auto entry = translations.find(platform::ToString(*language));
    return entry == translations.end() ? std::string() : entry->second;
}

}  // namespace data::records::inbox
