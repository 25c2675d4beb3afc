#include "modules/wiring/AwayModuleInstaller.h"

#include <memory>

#include "modules/away/AwayService.h"
#include "platform/di/DiContainer.h"

namespace modules::away {

void AwayModuleInstaller::InstallBindings(platform::DiContainer& container) {
    container.Bind<Primary::IAwayService>()
        .FromMethod([](platform::DiContainer& c) {
            return std::make_shared<AwayService>(c.Resolve<Secondary::IAwayTimeService>(),
                                                 c.Resolve<Secondary::IAwaySimulatorService>(),
                                                 c.TryResolve<AwayService::Settings>());
        })
        .AsSingle();
}

}  // namespace modules::away
