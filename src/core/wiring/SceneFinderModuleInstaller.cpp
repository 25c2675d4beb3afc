/*
 * Registers a factory that builds the scene finder over the container's world and injects it from
 * that same container.
 */
#include "core/wiring/SceneFinderModuleInstaller.h"

#include "core/assets/SceneFinderService.h"
#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"
#include "platform/objects/World.h"

namespace core {

void SceneFinderModuleInstaller::InstallBindings(platform::DiContainer& container) {
    container.Bind<ISceneFinderService>()
        .FromMethod([](platform::DiContainer& owner) -> std::shared_ptr<SceneFinderService> {
            platform::World* world = owner.TryResolve<platform::World>().get();
            // Without a world the factory yields null, so code that resolves ISceneFinderService
            // has to allow for an empty result.
            if (!world) {
                platform::Log::Error("#SceneFinder# The container has no engine world; no scene finder");
                return nullptr;
            }
            auto service = std::make_shared<SceneFinderService>(*world);
            service->Inject(owner);
            return service;
        })
        .AsSingle();
}

}  // namespace core
