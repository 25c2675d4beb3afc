#pragma once

#include <memory>
#include <string>

#include "core/assets/CleanType.h"
#include "platform/assets/AssetCast.h"
#include "platform/objects/Object.h"

namespace core::assets {

// Sprites and objects by name.
class IAssetProvider {
  public:
    virtual ~IAssetProvider() = default;

    // The asset named `name` as a T, or none. `closeBundle`: unload the bundle right after taking the asset
    // from it (keeping the asset).
    template <class T>
    std::shared_ptr<T> ProvideResourceByName(const std::string& name, bool closeBundle, CleanType cleanType) {
        return platform::AssetCast<T>(ProvideResource(name, &platform::AssetIs<T>, closeBundle, cleanType));
    }
    // Releases an asset taken from a bundle; true when a bundle released it.
    virtual bool UnloadResource(const std::string& name) = 0;

    // The type-erased request behind ProvideResourceByName: `isWanted` tests an asset for the wanted type.
    virtual std::shared_ptr<platform::Object> ProvideResource(const std::string& name,
                                                              platform::AssetTypeTest isWanted,
                                                              bool closeBundle, CleanType cleanType) = 0;
};

}  // namespace core::assets
