/*
 * Binds the scene finder service as a single instance built on demand. The factory asks the
 * installer for its engine when the service is created, builds the service on it and hands it the
 * container before returning it. Without an engine it logs an error and yields null.
 */
#include "core/assets/SceneFinderModuleInstaller.h"

#include "core/assets/SceneFinderService.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"

namespace core::util {

// The installer must already be held by a shared_ptr, or shared_from_this throws.
void SceneFinderModuleInstaller::InstallBindings(platform::DiContainer& container) {
    // A scene's installers bind before their objects join the engine: the engine is looked up on creation.
    const platform::Ref<SceneFinderModuleInstaller> self =
        std::static_pointer_cast<SceneFinderModuleInstaller>(shared_from_this());
    container.Bind<ISceneFinderService>()
        .FromMethod([self](platform::DiContainer& owner) -> std::shared_ptr<SceneFinderService> {
            const auto installer = self.Get();
            platform::Engine* engine = installer ? installer->GetEngine() : nullptr;
            if (!engine) {
                platform::Log::Error(
                    "#SceneFinder# SceneFinderModuleInstaller is not in a scene; no scene finder");
                return nullptr;
            }
            auto service = std::make_shared<SceneFinderService>(*engine);
            service->Inject(owner);
            return service;
        })
        .AsSingle();
}

}  // namespace core::util
