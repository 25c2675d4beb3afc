/*
 * Builds a chain of asset providers and forwards requests to its first link. The constructor
 * creates the resource link first, because the legacy atlas is looked up through it, then the
 * bundle link, and joins them once the atlases are known. Requests enter at the bundle link;
 * sprite requests by atlas name enter at the legacy atlas instead. Dispose takes the entry point
 * away, after which requests find nothing.
 */
#include "core/assets/AssetManager.h"

#include <vector>

#include "core/assets/Atlas.h"
#include "core/assets/CustomAtlasSettings.h"
#include "core/assets/FromAtlasProvider.h"
#include "core/assets/FromBundleProvider.h"
#include "core/assets/FromResourcesFolderProvider.h"
#include "core/assets/FromSpriteAtlasProvider.h"
#include "platform/assets/SpriteAtlas.h"
#include "platform/log/Log.h"

namespace core::assets {
namespace {

constexpr const char* kNoAtlas = "#AssetManager# Atlas is not created!";

}  // namespace

AssetManager::AssetManager(std::shared_ptr<messaging::IMessageBus> bus_,
                           std::shared_ptr<IBundleCatalog> staticModel_,
                           const CustomAtlasSettings* atlasSettings, AssetSources sources)
    : bus(std::move(bus_)), staticModel(std::move(staticModel_)) {
    // Without scenes there is no resource link, and so no legacy atlas either.
    if (sources.scenes) resourcesProvider = std::make_shared<FromResourcesFolderProvider>(*sources.scenes);
    const auto legacyAtlas = resourcesProvider ? resourcesProvider->ProvideResourceByName<Atlas>(
                                                     "SpriteAtlas", false, CleanType::MANUAL)
                                               : nullptr;
    // The preferences and the loader are moved out of `sources` here, so later code must not read
    // them from it.
    bundleProvider =
        std::make_shared<FromBundleProvider>(bus, staticModel, std::move(sources.preferences),
                                             std::move(sources.bundleLoader), sources.downloadTimeout);

    // The atlases kept in bundles are opened (and kept) now, before the bundle link has a next link.
    std::vector<std::shared_ptr<platform::SpriteAtlas>> atlases;
    if (atlasSettings) {
        atlases = atlasSettings->Atlases.BuildAtlases;
        if (atlasSettings->Atlases.BundleAtlasesNames) {
            for (const auto& name : *atlasSettings->Atlases.BundleAtlasesNames) {
                (void)bundleProvider->ProvideResourceByName<platform::SpriteAtlas>(name, false,
                                                                                   CleanType::MANUAL);
            }
        }
    } else {
        platform::Log::Error("#AssetManager# No CustomAtlasSettings: no sprite atlas is used");
    }

    // Tracks the link that follows the sprite atlases: the legacy atlas when one was found,
    // otherwise the built-in resources, or null when there are no scenes.
    std::shared_ptr<AssetProvider> afterAtlases = resourcesProvider;
    if (legacyAtlas) {
        legacyAtlas->Setup();
        atlasProvider = std::make_shared<FromAtlasProvider>(legacyAtlas);
        atlasProvider->NextProvider(resourcesProvider);
        afterAtlases = atlasProvider;
    }
    // Created even with an empty atlas list, so the bundle link has the same successor in either
    // case.
    newSystemAtlasProvider = std::make_shared<FromSpriteAtlasProvider>(std::move(atlases));
    newSystemAtlasProvider->NextProvider(afterAtlases);
    bundleProvider->NextProvider(newSystemAtlasProvider);
    if (!legacyAtlas) platform::Log::Error(kNoAtlas);
    nextProvider = bundleProvider;
}

AssetManager::~AssetManager() { Dispose(); }

std::shared_ptr<platform::Object> AssetManager::ProvideResource(const std::string& name,
                                                                platform::AssetTypeTest isWanted,
                                                                bool closeBundle, CleanType cleanType) {
    return nextProvider ? nextProvider->ProvideResource(name, isWanted, closeBundle, cleanType) : nullptr;
}

bool AssetManager::UnloadResource(const std::string& name) {
    return nextProvider && nextProvider->UnloadResource(name);
}

// Can run twice, as when an explicit call is followed by the destructor: the pointers are null by
// then and the checks skip them. Afterwards ProvideResource returns null, UnloadResource false and
// BundleProvider a null pointer.
void AssetManager::Dispose() {
    if (resourcesProvider) resourcesProvider->Dispose();
    if (bundleProvider) bundleProvider->Dispose();
    nextProvider.reset();
    resourcesProvider.reset();
    bundleProvider.reset();
}

std::shared_ptr<platform::Sprite> AssetManager::ProvideSpriteFromAtlasByName(const std::string& name) {
    // Starts at the legacy atlas and bypasses bundles and the atlases of the settings; with no
    // legacy atlas, each call logs the error and returns null.
    if (!atlasProvider) {
        platform::Log::Error(kNoAtlas);
        return nullptr;
    }
    return atlasProvider->ProvideResourceByName<platform::Sprite>(name, false, CleanType::MANUAL);
}

}  // namespace core::assets
