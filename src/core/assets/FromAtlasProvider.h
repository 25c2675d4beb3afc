#pragma once

#include <memory>
#include <string>

#include "core/assets/AssetProvider.h"

namespace core::assets {

class Atlas;

// Sprites of the legacy atlas. A name the atlas holds ends the request here: the sprite, or none when a
// sprite is not what was asked for.
class FromAtlasProvider : public AssetProvider {
  public:
    explicit FromAtlasProvider(std::shared_ptr<Atlas> atlas) : atlas_(std::move(atlas)) {}

    std::shared_ptr<platform::Object> ProvideResource(const std::string& name,
                                                      platform::AssetTypeTest isWanted, bool closeBundle,
                                                      CleanType cleanType) override;
    bool UnloadResource(const std::string& name) override { return HandOnUnload(name); }
    void Dispose() override {}

  private:
    std::shared_ptr<Atlas> atlas_;
};

}  // namespace core::assets
