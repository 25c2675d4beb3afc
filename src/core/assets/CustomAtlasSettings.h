#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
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
    static constexpr std::string_view kTypeName = "CustomAtlasSettings";
    template <class V>
    void Describe(V& v) {
        v.Custom("BuildAtlases", [this](const auto& in) { ReadBuildAtlases(in.value()); });
        v("BundleAtlasesNames", Atlases.BundleAtlasesNames);
    }
    // Paths of sprite atlas assets; one that does not load is logged and skipped.
    void ReadBuildAtlases(const nlohmann::ordered_json& paths);
};

}  // namespace core::assets
