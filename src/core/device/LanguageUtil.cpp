/*
 * Maps a device language name to an engine language, and an engine language to one of seven
 * language codes. The two steps do not call each other, so a caller that wants the code for a
 * device name passes the first result to the second.
 */
#include "core/device/LanguageUtil.h"

#include <string>

#include "platform/log/Log.h"

namespace core {

platform::SystemLanguage LanguageUtil::GetDeviceLanguage(std::string_view localeDisplayLanguage) {
    // The explicit std::string is needed because a string literal and a string_view cannot be
    // joined with +.
    platform::Log::Info("Android locale detected: " + std::string(localeDisplayLanguage));
    if (const auto language = platform::ParseSystemLanguage(localeDisplayLanguage)) return *language;
    platform::Log::Info("The language " + std::string(localeDisplayLanguage) +
                        " cannot be mapped to the engine's language codes; using English");
    return platform::SystemLanguage::English;
}

platform::LanguageCode LanguageUtil::GetLanguageCode(platform::SystemLanguage language) {
    using platform::LanguageCode;
    using platform::SystemLanguage;
    switch (language) {
        case SystemLanguage::Spanish:
        case SystemLanguage::Catalan:
        case SystemLanguage::Basque:
            return LanguageCode::ES;
        case SystemLanguage::French:
            return LanguageCode::FR;
        case SystemLanguage::German:
            return LanguageCode::DE;
        case SystemLanguage::Japanese:
            return LanguageCode::JA;
        case SystemLanguage::Korean:
            return LanguageCode::KO;
        case SystemLanguage::Russian:
            return LanguageCode::RU;
        // Also takes English itself, so a name that GetDeviceLanguage could not map ends as EN.
        default:
            return LanguageCode::EN;
    }
}

}  // namespace core
