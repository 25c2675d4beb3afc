#include "modules/wiring/PremiumCurrencyModuleInstaller.h"

#include <memory>

#include "modules/currency/GemsController.h"
#include "modules/currency/PremiumCurrencyStatistic.h"
#include "platform/di/DiContainer.h"

namespace modules::currency {

void PremiumCurrencyModuleInstaller::InstallBindings(platform::DiContainer& container) {
    using platform::DiContainer;
    container.Bind<Secondary::IPremiumCurrencyStatistic>()
        .FromMethod([](DiContainer& c) {
            return std::make_shared<PremiumCurrencyStatistic>(
                c.Resolve<statistics::Primary::IStatisticsSystem>());
        })
        .AsSingle();
    container.Bind<Primary::IPremiumCurrencyController>()
        .FromMethod([](DiContainer& c) {
            return std::make_shared<GemsController>(
                c.Resolve<data::account::UserModel>(), c.Resolve<data::server::CallFactory>(),
                c.TryResolve<Secondary::IPremiumCurrencyEventsListener>());
        })
        .AsSingle();
}

}  // namespace modules::currency
