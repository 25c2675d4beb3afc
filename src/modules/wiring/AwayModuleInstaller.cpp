/*
 * Gives the container a recipe for one shared AwayService, whose dependencies are looked up when
 * the recipe runs.
 */
#include "modules/wiring/AwayModuleInstaller.h"

#include <memory>

#include "modules/away/AwayService.h"
#include "platform/di/DiContainer.h"

namespace modules::wiring {

void AwayModuleInstaller::InstallBindings(platform::DiContainer& container) {
    container.Bind<away::Primary::IAwayService>()
        .FromMethod([](platform::DiContainer& c) {
            // Settings go through TryResolve, so a container without them still yields a service;
            // the time and simulator ports are required.
            return std::make_shared<away::AwayService>(c.Resolve<away::Secondary::IAwayTimeService>(),
                                                       c.Resolve<away::Secondary::IAwaySimulatorService>(),
                                                       c.TryResolve<away::AwayService::Settings>());
        })
        .AsSingle();
}

}  // namespace modules::wiring
