#include "core/assets/AssetComponents.h"

#include <nlohmann/json.hpp>
#include <string>

#include "core/assets/Atlas.h"
#include "core/assets/CustomAtlasSettings.h"
#include "core/assets/DIBundleInstaller.h"
#include "core/util/SceneFinderModuleInstaller.h"
#include "platform/assets/AssetLoader.h"
#include "platform/assets/SpriteAtlas.h"
#include "platform/log/Log.h"
#include "platform/scenes/ComponentRegistry.h"

namespace core::assets {
namespace {

using Json = platform::ComponentRegistry::Json;

const Json* Array(const Json& fields, const char* key, const std::string& owner) {
    const auto it = fields.find(key);
    if (it == fields.end() || it->is_null()) return nullptr;
    if (!it->is_array()) {
        platform::Log::Error("#Scene# " + owner + ": \"" + key + "\" is not an array; ignored");
        return nullptr;
    }
    return &*it;
}

void ConfigureAtlas(Atlas& atlas, const Json& fields, const platform::ReferenceResolver&) {
    const Json* entries = Array(fields, "spritesData", "Atlas");
    if (!entries) return;
    for (const auto& entry : *entries) {
        const auto name = entry.is_object() ? entry.find("name") : entry.end();
        if (name == entry.end() || !name->is_string()) {
            platform::Log::Error("#Scene# Atlas: a sprite entry without a name; skipped");
            continue;
        }
        const auto sprite = entry.find("sprite");
        const auto spriteName = sprite != entry.end() && sprite->is_string() ? sprite->get<std::string>()
                                                                             : name->get<std::string>();
        atlas.spritesData.push_back(
            {std::make_shared<platform::Sprite>(spriteName), name->get<std::string>()});
    }
}

void ConfigureAtlasSettings(CustomAtlasSettings& settings, const Json& fields,
                            const platform::ReferenceResolver&) {
    if (const Json* paths = Array(fields, "BuildAtlases", "CustomAtlasSettings")) {
        for (const auto& path : *paths) {
            auto atlas =
                path.is_string() ? platform::AssetLoader::LoadSpriteAtlas(path.get<std::string>()) : nullptr;
            if (!atlas) {
                platform::Log::Error("#Scene# CustomAtlasSettings: no sprite atlas at " + path.dump() +
                                     "; skipped");
                continue;
            }
            settings.Atlases.BuildAtlases.push_back(std::move(atlas));
        }
    }
    if (const Json* names = Array(fields, "BundleAtlasesNames", "CustomAtlasSettings")) {
        settings.Atlases.BundleAtlasesNames.emplace();
        for (const auto& name : *names) {
            if (name.is_string()) settings.Atlases.BundleAtlasesNames->push_back(name.get<std::string>());
        }
    }
}

}  // namespace

void RegisterAssetComponents(platform::ComponentRegistry& registry) {
    registry.Register<Atlas>("Atlas", &ConfigureAtlas);
    registry.Register<CustomAtlasSettings>("CustomAtlasSettings", &ConfigureAtlasSettings);
    registry.Register<DIBundleInstaller>("DIBundleInstaller", [](DIBundleInstaller& installer,
                                                                 const Json& fields,
                                                                 const platform::ReferenceResolver&) {
        if (const auto it = fields.find("downloadTimeoutSeconds"); it != fields.end() && it->is_number()) {
            installer.downloadTimeoutSeconds = it->get<float>();
        }
    });
    registry.Register<util::SceneFinderModuleInstaller>("SceneFinderModuleInstaller");
}

}  // namespace core::assets
