#pragma once

#include <string>
#include <string_view>

#include "platform/di/Installer.h"
#include "platform/objects/Cloneable.h"

namespace core::wiring {

// Binds IAssetProvider to an AssetManager, one instance created when the container is built. The manager
// receives the bus, the static game data's bundle rows (IBundleCatalog, when bound), the CustomAtlasSettings,
// the device preferences and the bundle download service (IAssetBundleLoader, when bound).
class DIBundleInstaller : public platform::Cloneable<DIBundleInstaller>, public platform::Installer {
  public:
    // How long one bundle download may take before the request goes on down the chain.
    float downloadTimeoutSeconds = 30.0f;

    void InstallBindings(platform::DiContainer& container) override;
    static constexpr std::string_view kTypeName = "DIBundleInstaller";
    template <class V>
    void Describe(V& v) {
        v("downloadTimeoutSeconds", downloadTimeoutSeconds);
    }
};

}  // namespace core::wiring
