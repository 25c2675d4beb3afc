/*
 * Registers the component types of the asset layer with the scene component registry; a further
 * type whose components scenes should load needs its own line here.
 */
#include "core/assets/AssetComponents.h"

#include "core/assets/Atlas.h"
#include "core/assets/CustomAtlasSettings.h"
#include "core/assets/DIBundleInstaller.h"
#include "core/assets/SceneFinderModuleInstaller.h"
#include "platform/scenes/ComponentRegistry.h"

namespace core::assets {

void RegisterAssetComponents(platform::ComponentRegistry& registry) {
    registry.Register<Atlas>();
    registry.Register<CustomAtlasSettings>();
    registry.Register<DIBundleInstaller>();
    registry.Register<util::SceneFinderModuleInstaller>();
}

}  // namespace core::assets
