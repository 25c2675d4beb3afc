/*
 * Binds the premium currency's statistic and its controller as two separate singles; neither
 * recipe asks for the other.
 */
#include "modules/wiring/PremiumCurrencyModuleInstaller.h"

#include <memory>

#include "modules/currency/GemsController.h"
#include "modules/currency/PremiumCurrencyStatistic.h"
#include "platform/di/DiContainer.h"

namespace modules::wiring {

void PremiumCurrencyModuleInstaller::InstallBindings(platform::DiContainer& container) {
    using platform::DiContainer;
    container.Bind<currency::Secondary::IPremiumCurrencyStatistic>()
        .FromMethod([](DiContainer& c) {
            // The statistics system is needed only once this interface is resolved.
            return std::make_shared<currency::PremiumCurrencyStatistic>(
                c.Resolve<statistics::Primary::IStatisticsSystem>());
        })
        .AsSingle();
    container.Bind<currency::Primary::IPremiumCurrencyController>()
        .FromMethod([](DiContainer& c) {
            // The account record and call factory must be bound by the time the controller is
            // resolved, while a container with no events listener still yields one.
            return std::make_shared<currency::GemsController>(
                c.Resolve<data::account::UserModel>(), c.Resolve<data::server::CallFactory>(),
                c.TryResolve<currency::Secondary::IPremiumCurrencyEventsListener>());
        })
        .AsSingle();
}

}  // namespace modules::wiring
