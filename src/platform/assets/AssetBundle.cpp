/*
 * Keeps named assets in a map and hands out shared pointers to them until the bundle is unloaded.
 * After that the unloaded flag makes lookups and listings come back empty.
 */
#include "platform/assets/AssetBundle.h"

#include "platform/assets/Asset.h"

namespace platform {

void AssetBundle::Add(std::string assetName, std::shared_ptr<Object> asset) {
    // A second asset under the same name replaces the first.
    assets_.insert_or_assign(std::move(assetName), std::move(asset));
}

bool AssetBundle::Contains(std::string_view assetName) const {
    return !unloaded_ && assets_.contains(assetName);
}

std::shared_ptr<Object> AssetBundle::LoadAsset(std::string_view assetName) const {
    if (unloaded_) return nullptr;
    const auto it = assets_.find(assetName);
    return it == assets_.end() ? nullptr : it->second;
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> names;
    if (unloaded_) return names;
    for (const auto& [name, asset] : assets_) names.push_back(name);
    return names;
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    if (unloadAllLoadedObjects) {
        // Must run before the map is cleared, since the map is the bundle's only record of its
        // assets.
        for (const auto& [name, asset] : assets_) {
            if (auto* unloadable = dynamic_cast<Asset*>(asset.get())) unloadable->Unload();
        }
    }
    assets_.clear();
    unloaded_ = true;
}

}  // namespace platform
