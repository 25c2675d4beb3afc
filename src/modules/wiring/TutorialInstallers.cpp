/*
 * Holds two tutorial installers, one for the service alone and one that adds a default progress
 * service and events listener and then runs the first.
 */
#include "modules/wiring/TutorialInstallers.h"

#include <memory>

#include "modules/tutorials/DefaultTutorialProgressService.h"
#include "modules/tutorials/TutorialsService.h"
#include "platform/di/DiContainer.h"

namespace modules::wiring {

void TutorialModuleInstaller::InstallBindings(platform::DiContainer& container) {
    container.Bind<tutorials::Primary::ITutorialsService>()
        .FromMethod([](platform::DiContainer& c) {
            return std::make_shared<tutorials::TutorialsService>(
                c.Resolve<tutorials::Secondary::ITutorialSettingsProvider>(),
                c.Resolve<tutorials::TutorialControllerFactory>());
        })
        .AsSingle();
}

void DefaultTutorialGameInstaller::InstallBindings(platform::DiContainer& container) {
    container.Bind<tutorials::Secondary::ITutorialProgressService>()
        .FromMethod([](platform::DiContainer& c) {
            // The settings provider is optional for progress, though the tutorials service above
            // requires it.
            return std::make_shared<tutorials::DefaultTutorialProgressService>(
                c.TryResolve<tutorials::Secondary::ITutorialSettingsProvider>());
        })
        .AsSingle();
    container.Bind<tutorials::Secondary::ITutorialEventsListener>()
        .To<tutorials::DefaultTutorialEventsListener>()
        .AsSingle();
    // This call already binds ITutorialsService, so installing TutorialModuleInstaller as well
    // would bind it twice. A local installer is enough, since its lambda captures nothing from it.
    TutorialModuleInstaller module;
    module.InstallBindings(container);
}

}  // namespace modules::wiring
