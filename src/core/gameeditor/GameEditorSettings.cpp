/*
 * Builds the debug overlay's settings from JSON, starting from defaults and overwriting what the
 * document supplies. The outer FromJson picks out the two layout objects and passes each to the
 * layout's own FromJson.
 */
#include "core/gameeditor/GameEditorSettings.h"

#include "core/kernel/SettingsJson.h"

namespace core::gameeditor {

PlatformGameEditorSettings PlatformGameEditorSettings::FromJson(const nlohmann::ordered_json& document) {
    PlatformGameEditorSettings settings;
    if (!document.is_object()) return settings;
    constexpr std::string_view asset = "GameEditorSettings";
    // Each field goes in holding its default, which is what remains if the member cannot be used.
    kernel::ReadSetting(document, asset, "_menuBarHeight", settings.menuBarHeight_);
    kernel::ReadSetting(document, asset, "_menuBarPadding", settings.menuBarPadding_);
    kernel::ReadSetting(document, asset, "_menuBarButtonWidth", settings.menuBarButtonWidth_);
    kernel::ReadSetting(document, asset, "_menuWidth", settings.menuWidth_);
    kernel::ReadSetting(document, asset, "_menuButtonW", settings.menuButtonW_);
    kernel::ReadSetting(document, asset, "_fontSize", settings.fontSize_);
    kernel::ReadSetting(document, asset, "_toggleSize", settings.toggleSize_);
    return settings;
}

GameEditorSettings GameEditorSettings::FromJson(const nlohmann::ordered_json& document) {
    GameEditorSettings settings;
    if (!document.is_object()) return settings;
    // The pairs carry pointers because the loop variables are copies; writing through them reaches
    // settings itself.
    for (auto [key, layout] :
         {std::pair{"desktopUI", &settings.desktopUI}, std::pair{"mobileUI", &settings.mobileUI}}) {
        const auto member = document.find(key);
        // An absent layout is accepted silently, while one of the wrong type is logged. With only
        // "mobileUI" given, desktopUI keeps all its defaults.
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
