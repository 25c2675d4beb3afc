#pragma once

#include <memory>
#include <string>

#include "core/assets/IAssetProvider.h"

namespace core::assets {

// One link of the provider chain: answers a request or hands it on, with the same arguments, to the next.
class AssetProvider : public IAssetProvider {
  public:
    virtual void Dispose() = 0;
    void NextProvider(std::shared_ptr<AssetProvider> next) { nextProvider = std::move(next); }

  protected:
    std::shared_ptr<platform::Object> HandOn(const std::string& name, platform::AssetTypeTest isWanted,
                                             bool closeBundle, CleanType cleanType) {
        return nextProvider ? nextProvider->ProvideResource(name, isWanted, closeBundle, cleanType) : nullptr;
    }
    bool HandOnUnload(const std::string& name) { return nextProvider && nextProvider->UnloadResource(name); }

    std::shared_ptr<AssetProvider> nextProvider;
};

}  // namespace core::assets
