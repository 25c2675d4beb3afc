/*
 * Reads the list of built-in atlases from scene data and binds the settings object itself, so that
 * whoever resolves CustomAtlasSettings gets this instance with its lists.
 */
#include "core/assets/CustomAtlasSettings.h"

#include "platform/assets/SpriteAtlas.h"
#include "platform/di/DiContainer.h"
#include "platform/json/JsonDocument.h"
#include "platform/log/Log.h"
#include "platform/scenes/AssetLoader.h"

namespace core::assets {

void CustomAtlasSettings::InstallBindings(platform::DiContainer& container) {
    container.Bind<CustomAtlasSettings>().FromInstance(platform::RefTo<CustomAtlasSettings>(*this));
}

void CustomAtlasSettings::ReadBuildAtlases(const nlohmann::ordered_json& paths) {
    if (!paths.is_array()) {
        platform::Log::Error("#Scene# CustomAtlasSettings: \"BuildAtlases\" is not an array; ignored");
        return;
    }
    for (const auto& path : paths) {
        // An entry that is not a string becomes null here and shares the skip below with a path
        // that fails to load.
        auto atlas =
            path.is_string() ? platform::AssetLoader::LoadSpriteAtlas(path.get<std::string>()) : nullptr;
        if (!atlas) {
            // dump() prints any JSON value, so an entry such as 7 can be logged as well as a
            // quoted path.
            platform::Log::Error("#Scene# CustomAtlasSettings: no sprite atlas at " + path.dump() +
                                 "; skipped");
            continue;
        }
        // Authored order is kept, and it decides which atlas is asked first.
        Atlases.BuildAtlases.push_back(std::move(atlas));
    }
}

}  // namespace core::assets
