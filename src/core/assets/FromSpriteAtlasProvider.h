#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/assets/AssetProvider.h"

namespace platform {
class SpriteAtlas;
}

namespace core::assets {

// Sprites of the sprite atlases, asked in list order; the first holding the name answers (the sprite, or
// none when a sprite is not what was asked for).
class FromSpriteAtlasProvider : public AssetProvider {
  public:
    explicit FromSpriteAtlasProvider(std::vector<std::shared_ptr<platform::SpriteAtlas>> atlases)
        : atlases_(std::move(atlases)) {}

    std::shared_ptr<platform::Object> ProvideResource(const std::string& name,
                                                      platform::AssetTypeTest isWanted, bool closeBundle,
                                                      CleanType cleanType) override;
    bool UnloadResource(const std::string& name) override { return HandOnUnload(name); }
    void Dispose() override {}

  private:
    std::vector<std::shared_ptr<platform::SpriteAtlas>> atlases_;
};

}  // namespace core::assets
