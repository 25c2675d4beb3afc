#include "salon/game/wiring/PremiumCurrencyInstaller.h"

#include <memory>

#include "modules/currency/PremiumCurrencyStatistic.h"
#include "modules/statistics/Primary/IStatisticsSystem.h"
#include "platform/di/DiContainer.h"
#include "salon/game/economy/PremiumCurrencyEventsListener.h"

namespace salon::game::wiring {

void PremiumCurrencyInstaller::InstallBindings(platform::DiContainer& container) {
    using platform::DiContainer;
    namespace mcs = modules::currency::Secondary;
    // The screens it reaches are the UI wiring's ports, when the UI is in the scene.
    container.Bind<mcs::IPremiumCurrencyEventsListener>()
        .FromMethod([](DiContainer& c) {
            const auto ports = c.TryResolve<economy::PremiumCurrencyEventsListener::Ports>();
            return std::make_shared<economy::PremiumCurrencyEventsListener>(
                ports ? *ports : economy::PremiumCurrencyEventsListener::Ports{});
        })
        .AsSingle();
    // The premium-currency module binds the same statistic; one binding is kept.
    if (!container.HasBinding<mcs::IPremiumCurrencyStatistic>()) {
        container.Bind<mcs::IPremiumCurrencyStatistic>()
            .FromMethod([](DiContainer& c) {
                return std::make_shared<modules::currency::PremiumCurrencyStatistic>(
                    c.Resolve<modules::statistics::Primary::IStatisticsSystem>());
            })
            .AsSingle();
    }
}

}  // namespace salon::game::wiring
