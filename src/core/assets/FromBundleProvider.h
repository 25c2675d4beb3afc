#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/assets/AssetProvider.h"
#include "platform/subscription/Subscription.h"

namespace platform {
class AssetBundle;
class IAssetBundleLoader;
class IPreferences;
}  // namespace platform

namespace core::messaging {
class IMessageBus;
struct ExitSceneEvent;
}  // namespace core::messaging

namespace core::assets {

class IBundleCatalog;

// Assets inside downloadable bundles (the head of the chain). The device preference under a resource's
// lower-case name holds the id of the bundle it lives in; the static game data says where that bundle is
// downloaded from. Bundles opened without closeBundle stay open with a count of the assets handed out, until
// as many releases have come or the provider is disposed. A resource it cannot serve goes down the chain
// under its own name.
//
// Beyond the plain chain rule:
// - a release finds the bundle through the same preference mapping as the load (bundles are kept by id);
// - a bundle that was downloaded but lacks the asset is unloaded at once, not left open and untracked;
// - a download that fails or takes longer than the time-out counts as "not in a bundle";
// - the scene-exit list is emptied once released.
class FromBundleProvider : public AssetProvider {
  public:
    struct BundleData {
        std::shared_ptr<platform::AssetBundle> bundle;
        int assetsCount = 0;
    };

    FromBundleProvider(std::shared_ptr<messaging::IMessageBus> bus, std::shared_ptr<IBundleCatalog> gameModel,
                       std::shared_ptr<platform::IPreferences> preferences,
                       std::shared_ptr<platform::IAssetBundleLoader> loader,
                       std::chrono::milliseconds downloadTimeout);
    ~FromBundleProvider() override;
    FromBundleProvider(const FromBundleProvider&) = delete;
    FromBundleProvider& operator=(const FromBundleProvider&) = delete;

    std::shared_ptr<platform::Object> ProvideResource(const std::string& name,
                                                      platform::AssetTypeTest isWanted, bool closeBundle,
                                                      CleanType cleanType) override;
    bool UnloadResource(const std::string& name) override;
    void Dispose() override;

    [[nodiscard]] const std::map<std::string, BundleData>& openedBundles() const { return openedBundles_; }
    [[nodiscard]] const std::vector<std::string>& toCleanOnExitSceneBundles() const {
        return toCleanOnExitScene_;
    }

  private:
    std::shared_ptr<platform::Object> ResolveFromBundle(const std::string& lowerName,
                                                        platform::AssetTypeTest isWanted, bool closeBundle);
    void OnExitScene(const messaging::ExitSceneEvent& event);

    std::shared_ptr<messaging::IMessageBus> bus_;
    platform::Subscription exitSceneSubscription_;
    std::shared_ptr<IBundleCatalog> gameModel_;
    std::shared_ptr<platform::IPreferences> preferences_;
    std::shared_ptr<platform::IAssetBundleLoader> loader_;
    std::chrono::milliseconds downloadTimeout_;
    std::map<std::string, BundleData> openedBundles_;
    std::vector<std::string> toCleanOnExitScene_;
};

}  // namespace core::assets
