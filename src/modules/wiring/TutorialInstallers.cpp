#include "modules/wiring/TutorialInstallers.h"

#include <memory>

#include "modules/tutorials/DefaultTutorialProgressService.h"
#include "modules/tutorials/TutorialsService.h"
#include "platform/di/DiContainer.h"

namespace modules::tutorials {

void TutorialModuleInstaller::InstallBindings(platform::DiContainer& container) {
    container.Bind<Primary::ITutorialsService>()
        .FromMethod([](platform::DiContainer& c) {
            return std::make_shared<TutorialsService>(c.Resolve<Secondary::ITutorialSettingsProvider>(),
                                                      c.Resolve<TutorialControllerFactory>());
        })
        .AsSingle();
}

void DefaultTutorialGameInstaller::InstallBindings(platform::DiContainer& container) {
    container.Bind<Secondary::ITutorialProgressService>()
        .FromMethod([](platform::DiContainer& c) {
            return std::make_shared<DefaultTutorialProgressService>(
                c.TryResolve<Secondary::ITutorialSettingsProvider>());
        })
        .AsSingle();
    container.Bind<Secondary::ITutorialEventsListener>().To<DefaultTutorialEventsListener>().AsSingle();
    TutorialModuleInstaller module;
    module.InstallBindings(container);
}

}  // namespace modules::tutorials
