/*
 * Registers the marketing service and the service that persists its data. The first receives its
 * collaborators gathered in one MarketingServicePorts value; the second is built over the first as
 * the container resolves it, so both share one marketing state.
 */
#include "salon/rules/wiring/MarketingModuleInstaller.h"

#include <memory>

#include "platform/di/DiContainer.h"
#include "salon/rules/economy/marketing/MarketingService.h"

namespace salon::rules {

void MarketingModuleInstaller::InstallBindings(platform::DiContainer& container) {
    using platform::DiContainer;
    container.Bind<IMarketingService>()
        .FromMethod([](DiContainer& c) {
            MarketingServicePorts ports;
            ports.staticModels = c.Resolve<Secondary::IMarketingStaticModelService>();
            ports.styles = c.Resolve<Secondary::IMarketingStylesService>();
            ports.currency = c.Resolve<ICurrencyService>();
            // The events listener and the bonus provider are optional and looked up with
            // TryResolve; the other four ports must be bound when the service is made.
            ports.eventsListener = c.TryResolve<Secondary::IMarketingEventsListenerProxy>();
            ports.bonusProvider = c.TryResolve<Secondary::IMarketingBonusProviderService>();
            ports.timeService = c.Resolve<modules::time::Primary::ITimeService>();
            return std::make_shared<MarketingService>(std::move(ports));
        })
        .AsSingle();
    container.Bind<MarketingPersistanceDataService>()
        .FromMethod([](DiContainer& c) {
            return std::make_shared<MarketingPersistanceDataService>(c.Resolve<IMarketingService>());
        })
        .AsSingle();
}

}  // namespace salon::rules
