/*
 * Serves an asset from the map of loaded ones, or loads and stores it, before handing the request
 * on.
 */
#include "core/assets/FromResourcesFolderProvider.h"

#include "platform/scenes/AssetLoader.h"
#include "platform/scenes/SceneManager.h"

namespace core::assets {

std::shared_ptr<platform::Object> FromResourcesFolderProvider::ProvideResource(
    const std::string& name, platform::AssetTypeTest isWanted, bool closeBundle, CleanType cleanType) {
    std::shared_ptr<platform::Object> asset;
    if (const auto it = loaded_.find(name); it != loaded_.end()) {
        asset = it->second;
    } else if ((asset = platform::AssetLoader::Load(scenes_.componentRegistry(), name))) {
        loaded_.emplace(name, asset);
    }
    // An asset of an unwanted type stays in the map, yet the request still goes down the chain.
    if (asset && isWanted(asset)) return asset;
    return HandOn(name, isWanted, closeBundle, cleanType);
}

}  // namespace core::assets
