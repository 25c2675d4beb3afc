#pragma once

namespace platform {
class ComponentRegistry;
}

namespace core::wiring {

// Registers the scene component types of the asset chain and the scene finder under their type names:
//   Atlas: "spritesData" [{"name": text, "sprite": text (the sprite's own name; default the entry's name)}]
//   CustomAtlasSettings: "BuildAtlases" [sprite atlas resource paths], "BundleAtlasesNames" [texts]
//   DIBundleInstaller: "downloadTimeoutSeconds" (number)
//   SceneFinderModuleInstaller: no fields
// Entries of the wrong kind are logged and skipped.
void RegisterAssetComponents(platform::ComponentRegistry& registry);

}  // namespace core::wiring
