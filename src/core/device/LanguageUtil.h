#pragma once

#include <string_view>

#include "platform/localization/LanguageCode.h"
#include "platform/localization/SystemLanguage.h"

namespace core {

class LanguageUtil {
  public:
    // The engine language named by the device locale's display language in English ("Spanish"), given by
    // the platform. Logs "Android locale detected: <name>"; a name that is no engine language is logged and
    // read as English.
    static platform::SystemLanguage GetDeviceLanguage(std::string_view localeDisplayLanguage);
    // Spanish, Catalan and Basque give ES; French FR; German DE; Japanese JA; Korean KO; Russian RU; every
    // other language EN.
    static platform::LanguageCode GetLanguageCode(platform::SystemLanguage language);
};

}  // namespace core
