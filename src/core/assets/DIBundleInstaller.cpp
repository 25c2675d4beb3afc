/*
 * Binds IAssetProvider to a factory method that builds an AssetManager from the installer's engine
 * and timeout and from services in the container. Nothing is gathered while binding; the lambda
 * collects the sources when the provider is created, and yields null when there is no engine.
 */
#include "core/assets/DIBundleInstaller.h"

#include "core/assets/AssetManager.h"
#include "core/assets/CustomAtlasSettings.h"
#include "core/assets/IBundleCatalog.h"
#include "core/messaging/IMessageBus.h"
#include "platform/assets/IAssetBundleLoader.h"
#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"
#include "platform/prefs/IPreferences.h"

namespace core::assets {

void DIBundleInstaller::InstallBindings(platform::DiContainer& container) {
    // A scene's installers bind before their objects join the engine: the engine is looked up on creation.
    const platform::Ref<DIBundleInstaller> self =
        std::static_pointer_cast<DIBundleInstaller>(shared_from_this());
    container.Bind<IAssetProvider>()
        .FromMethod([self](platform::DiContainer& owner) -> std::shared_ptr<AssetManager> {
            const auto installer = self.Get();
            AssetSources sources;
            sources.engine = installer ? installer->GetEngine() : nullptr;
            // A vanished installer also leaves the engine null, so this return is what lets the
            // code below dereference installer.
            if (!sources.engine) {
                platform::Log::Error("#AssetManager# DIBundleInstaller is not in a scene; no asset provider");
                return nullptr;
            }
            // Preferences, bundle loader and catalog are optional and looked up with TryResolve;
            // the message bus and atlas settings are required and use Resolve.
            sources.preferences = owner.TryResolve<platform::IPreferences>();
            sources.bundleLoader = owner.TryResolve<platform::IAssetBundleLoader>();
            // Zero and negative settings both become 0, so the timeout is never negative; 2.5
            // seconds becomes 2500 ms, and fractions of a millisecond are cut off.
            const float seconds =
                installer->downloadTimeoutSeconds > 0.0f ? installer->downloadTimeoutSeconds : 0.0f;
            sources.downloadTimeout = std::chrono::milliseconds(static_cast<long long>(seconds * 1000.0f));
            return std::make_shared<AssetManager>(owner.Resolve<messaging::IMessageBus>(),
                                                  owner.TryResolve<IBundleCatalog>(),
                                                  owner.Resolve<CustomAtlasSettings>(), std::move(sources));
        })
        .AsSingle()
        .NonLazy();
}

}  // namespace core::assets
