#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "core/assets/IAssetProvider.h"
#include "core/assets/IProvideFromAtlas.h"
#include "platform/di/Lifecycle.h"

namespace platform {
class IAssetBundleLoader;
class IPreferences;
class SceneManager;
}  // namespace platform

namespace core::messaging {
class IMessageBus;
}

namespace core::assets {

class AssetProvider;
class CustomAtlasSettings;
class FromAtlasProvider;
class FromBundleProvider;
class FromResourcesFolderProvider;
class FromSpriteAtlasProvider;
class IBundleCatalog;

// What the chain reads beside the game's services: the scenes (object templates), the device preferences
// (resource to bundle), the bundle download service and how long one download may take.
struct AssetSources {
    platform::SceneManager* scenes = nullptr;
    std::shared_ptr<platform::IPreferences> preferences;
    std::shared_ptr<platform::IAssetBundleLoader> bundleLoader;
    std::chrono::milliseconds downloadTimeout{30000};
};

// The asset provider chain: bundles, then the sprite atlases of the settings, then the legacy atlas (the
// component "SpriteAtlas" of the built-in resources, when there is one), then the built-in resources.
class AssetManager : public IAssetProvider, public IProvideFromAtlas, public platform::IDisposable {
  public:
    AssetManager(std::shared_ptr<messaging::IMessageBus> bus, std::shared_ptr<IBundleCatalog> staticModel,
                 const CustomAtlasSettings* atlasSettings, AssetSources sources);
    ~AssetManager() override;

    std::shared_ptr<platform::Object> ProvideResource(const std::string& name,
                                                      platform::AssetTypeTest isWanted, bool closeBundle,
                                                      CleanType cleanType) override;
    bool UnloadResource(const std::string& name) override;
    void Dispose() override;
    std::shared_ptr<platform::Sprite> ProvideSpriteFromAtlasByName(const std::string& name) override;

    // The bundle link, for inspection.
    [[nodiscard]] const std::shared_ptr<FromBundleProvider>& BundleProvider() const { return bundleProvider; }

  private:
    std::shared_ptr<messaging::IMessageBus> bus;
    std::shared_ptr<IBundleCatalog> staticModel;
    std::shared_ptr<AssetProvider> nextProvider;
    std::shared_ptr<FromResourcesFolderProvider> resourcesProvider;
    std::shared_ptr<FromBundleProvider> bundleProvider;
    std::shared_ptr<FromAtlasProvider> atlasProvider;
    std::shared_ptr<FromSpriteAtlasProvider> newSystemAtlasProvider;
};

}  // namespace core::assets
