#include "core/gameeditor/GameEditorSettings.h"

#include "core/kernel/SettingsJson.h"

namespace core::gameeditor {

PlatformGameEditorSettings PlatformGameEditorSettings::FromJson(const nlohmann::ordered_json& document) {
    PlatformGameEditorSettings settings;
    if (!document.is_object()) return settings;
    constexpr std::string_view asset = "GameEditorSettings";
    kernel::ReadSetting(document, asset, "_menuBarHeight", settings._menuBarHeight);
    kernel::ReadSetting(document, asset, "_menuBarPadding", settings._menuBarPadding);
    kernel::ReadSetting(document, asset, "_menuBarButtonWidth", settings._menuBarButtonWidth);
    kernel::ReadSetting(document, asset, "_menuWidth", settings._menuWidth);
    kernel::ReadSetting(document, asset, "_menuButtonW", settings._menuButtonW);
    kernel::ReadSetting(document, asset, "_fontSize", settings._fontSize);
    kernel::ReadSetting(document, asset, "_toggleSize", settings._toggleSize);
    return settings;
}

GameEditorSettings GameEditorSettings::FromJson(const nlohmann::ordered_json& document) {
    GameEditorSettings settings;
    if (!document.is_object()) return settings;
    for (auto [key, layout] :
         {std::pair{"desktopUI", &settings.desktopUI}, std::pair{"mobileUI", &settings.mobileUI}}) {
        const auto member = document.find(key);
        if (member == document.end()) continue;
        if (!member->is_object()) {
            platform::Log::Error(std::string("#Settings# GameEditorSettings: member \"") + key +
                                 "\" is not an object; keeping its defaults");
            continue;
        }
        *layout = PlatformGameEditorSettings::FromJson(*member);
    }
    return settings;
}

}  // namespace core::gameeditor
