#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/di/Installer.h"
#include "platform/objects/Cloneable.h"

namespace platform {
class SpriteAtlas;
}

namespace core::assets {

// Which sprite atlases the asset chain uses; binds itself so that the asset manager receives it.
class CustomAtlasSettings : public platform::Cloneable<CustomAtlasSettings>, public platform::Installer {
  public:
    struct Settings {
        // Atlases shipped with the application, asked in this order.
        std::vector<std::shared_ptr<platform::SpriteAtlas>> BuildAtlases;
        // Names of atlases kept in bundles (opened and kept at start).
        std::optional<std::vector<std::string>> BundleAtlasesNames;
    };

    Settings Atlases;

    void InstallBindings(platform::DiContainer& container) override;
    [[nodiscard]] std::string TypeName() const override { return "CustomAtlasSettings"; }
};

}  // namespace core::assets
