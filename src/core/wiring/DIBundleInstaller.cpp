/*
 * Binds the asset provider through a factory that gathers an AssetManager's sources from the
 * container. The factory reads the timeout from the installer when it runs, not when the bindings
 * are installed. It gives null, after logging, when the installer or the scene manager is missing.
 */
#include "core/wiring/DIBundleInstaller.h"

#include "core/assets/AssetManager.h"
#include "core/assets/CustomAtlasSettings.h"
#include "core/assets/IBundleCatalog.h"
#include "core/messaging/IMessageBus.h"
#include "platform/assets/IAssetBundleLoader.h"
#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"
#include "platform/prefs/IPreferences.h"
#include "platform/scenes/SceneManager.h"

namespace core::wiring {

void DIBundleInstaller::InstallBindings(platform::DiContainer& container) {
    // The factory outlives this call, so it captures a Ref instead of a raw this pointer and
    // checks it with Get before reading a field. shared_from_this needs the installer to be owned
    // by a shared_ptr already.
    const platform::Ref<DIBundleInstaller> self =
        std::static_pointer_cast<DIBundleInstaller>(shared_from_this());
    container.Bind<assets::IAssetProvider>()
        .FromMethod([self](platform::DiContainer& owner) -> std::shared_ptr<assets::AssetManager> {
            const auto installer = self.Get();
            assets::AssetSources sources;
            sources.scenes = owner.TryResolve<platform::SceneManager>().get();
            if (!installer || !sources.scenes) {
                platform::Log::Error(
                    "#AssetManager# DIBundleInstaller is gone or has no engine scenes; no asset provider");
                return nullptr;
            }
            sources.preferences = owner.TryResolve<platform::IPreferences>();
            sources.bundleLoader = owner.TryResolve<platform::IAssetBundleLoader>();
            // Zero, negative and NaN values all fail the comparison and become 0. The cast to
            // whole milliseconds then drops any fraction: 2.5 seconds gives 2500, while 0.0005
            // seconds gives 0.
            const float seconds =
                installer->downloadTimeoutSeconds > 0.0f ? installer->downloadTimeoutSeconds : 0.0f;
            sources.downloadTimeout = std::chrono::milliseconds(static_cast<long long>(seconds * 1000.0f));
            // The bus and the atlas settings are required and use Resolve; the catalog uses
            // TryResolve and may be null.
            return std::make_shared<assets::AssetManager>(
                owner.Resolve<messaging::IMessageBus>(), owner.TryResolve<assets::IBundleCatalog>(),
                owner.Resolve<assets::CustomAtlasSettings>().Get(), std::move(sources));
        })
        .AsSingle()
        .NonLazy();
}

}  // namespace core::wiring
