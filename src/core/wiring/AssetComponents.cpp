/*
 * Adds four component types to the registry the caller passes in, two asset components and two
 * installers, and keeps no state of its own, so the registry alone holds the result.
 */
#include "core/wiring/AssetComponents.h"

#include "core/assets/Atlas.h"
#include "core/assets/CustomAtlasSettings.h"
#include "core/wiring/DIBundleInstaller.h"
#include "core/wiring/SceneFinderModuleInstaller.h"
#include "platform/scenes/ComponentRegistry.h"
#include "platform/scenes/SceneFieldReaderJson.h"

namespace core::wiring {

void RegisterAssetComponents(platform::ComponentRegistry& registry) {
    registry.Register<assets::Atlas>();
    registry.Register<assets::CustomAtlasSettings>();
    registry.Register<DIBundleInstaller>();
    registry.Register<core::SceneFinderModuleInstaller>();
}

}  // namespace core::wiring
