/*
 * Wires the money and reputation currencies and, in a second installer, the shop's item
 * availability. Each currency has its own persistence service and model converter, and the
 * currency service draws these together with the listener, statistics, analytics and gems
 * controller through one ports struct. The factory of the premium-spend call is treated apart from
 * the rest: it goes into the parent container when there is one, and a process-wide flag helps to
 * keep a later install from binding it twice.
 */
#include "salon/game/wiring/CurrencyInstaller.h"

#include "core/analytics_events/IAnalyticsProvider.h"
#include "data/gamedata/IGameStaticModel.h"
#include "modules/currency/CallUsePremium.h"
#include "modules/currency/CurrencyModelConversor.h"
#include "modules/currency/CurrencyStatistic.h"
#include "modules/currency/Primary/IPremiumCurrencyController.h"
#include "modules/managers/Primary/IManagerService.h"
#include "modules/statistics/Primary/IStatisticsSystem.h"
#include "platform/di/DiContainer.h"
#include "salon/game/economy/CurrencyEventsListener.h"
#include "salon/game/economy/MoneyPersistenceService.h"
#include "salon/game/economy/ReputationPersistenceService.h"
#include "salon/game/economy/ShopItemAvailabilityService.h"
#include "salon/game/root/IGameScreens.h"
#include "salon/rules/economy/CurrencyService.h"
#include "salon/rules/stories/IStorySystem.h"
#include "salon/rules/styles/IStylesSystem.h"

namespace salon::game::wiring {

namespace {
using platform::DiContainer;
namespace mcu = modules::currency;
using MoneyPersistence = mcu::Secondary::ICurrencyPersistenceService<mcu::CurrencySaveModel>;
using ReputationPersistence = mcu::Secondary::ICurrencyPersistenceService<rules::ReputationSaveModel>;
using MoneyConversor = mcu::Secondary::ICurrencyModelConversor<mcu::CurrencyModel, mcu::CurrencySaveModel>;
using ReputationConversor =
    mcu::Secondary::ICurrencyModelConversor<mcu::CurrencyModel, rules::ReputationSaveModel>;
}  // namespace

void CurrencyInstaller::InstallBindings(DiContainer& container) {
    container.Bind<mcu::Secondary::ICurrencyStatistic>()
        .FromMethod([](DiContainer& c) -> std::shared_ptr<mcu::Secondary::ICurrencyStatistic> {
            return std::make_shared<mcu::CurrencyStatistic>(
                c.TryResolve<modules::statistics::Primary::IStatisticsSystem>());
        })
        .AsSingle();
    container.Bind<mcu::Secondary::ICurrencyEventListener>()
        .FromMethod([](DiContainer& c) -> std::shared_ptr<mcu::Secondary::ICurrencyEventListener> {
            // The screens are bound by the interface, after this listener may have been made.
            const auto screens = [container = c.handle()](void (IGameScreens::*step)()) {
                // The member pointer is fixed when the listener is built, but the screens are
                // looked up at each call. A refresh asked for before the screens are bound, or
                // after the container is gone, does nothing.
                return [container, step] {
                    const auto live = container.Get();
                    if (const auto bound = live ? live->TryResolve<IGameScreens>() : nullptr)
                        (*bound.*step)();
                };
            };
            // The ports are filled by position. The three refreshes have the same closure type, so
            // swapping two of them would still compile and would refresh the wrong part of the
            // interface.
            return std::make_shared<economy::CurrencyEventsListener>(economy::CurrencyEventsListener::Ports{
                c.TryResolve<rules::IStorySystem>(), c.TryResolve<rules::IStylesSystem>(),
                screens(&IGameScreens::RefreshHeader), screens(&IGameScreens::RefreshOpenScreens),
                screens(&IGameScreens::RefreshUpgradeableWidget)});
        })
        .AsSingle();
    // Money and reputation use the same port template and differ in the save model argument,
    // CurrencySaveModel here and ReputationSaveModel in the next binding. That argument is what
    // keeps one from being resolved in place of the other.
    container.BindInterfacesAndSelfTo<economy::MoneyPersistenceService, MoneyPersistence>().AsSingle();
    container.BindInterfacesAndSelfTo<economy::ReputationPersistenceService, ReputationPersistence>()
        .AsSingle();
    container.BindInterfacesAndSelfTo<mcu::CurrencyModelConversor, MoneyConversor>().AsSingle();
    container.BindInterfacesAndSelfTo<rules::ReputationModelConversor, ReputationConversor>().AsSingle();
    container.BindInterfacesAndSelfTo<rules::CurrencyService, rules::ICurrencyService>()
        .FromMethod([](DiContainer& c) {
            // The collaborators are resolved when the service is first built, not while
            // installing, so those bound by other installers may come later than this one.
            rules::CurrencyServicePorts ports;
            ports.listener = c.TryResolve<mcu::Secondary::ICurrencyEventListener>();
            ports.statistic = c.TryResolve<mcu::Secondary::ICurrencyStatistic>();
            ports.analytics = c.TryResolve<core::analytics_events::IAnalyticsProvider>();
            ports.moneyPersistence = c.TryResolve<MoneyPersistence>();
            ports.moneyConversor = c.TryResolve<MoneyConversor>();
            ports.reputationPersistence = c.TryResolve<ReputationPersistence>();
            ports.reputationConversor = c.TryResolve<ReputationConversor>();
            ports.gemsController = c.TryResolve<mcu::Primary::IPremiumCurrencyController>();
            return std::make_shared<rules::CurrencyService>(std::move(ports),
                                                            c.TryResolve<rules::IStorySystem>());
        })
        .AsSingle();
    // The call registry holds its creators weakly: the creator lives in the application-wide container, so
    // a restart that tears the scene's container down keeps the call creatable and binds nothing again.
    const auto application = container.Parent();
    // Without a parent the given container takes the binding, and the factory then lives no longer
    // than that container. The local above keeps hold of the parent while this reference is in
    // use.
    DiContainer& owner = application ? *application : container;
    // The flag alone would not do, because it outlives the containers. The first install binds and
    // sets it; a restart under the same parent finds both the flag and the binding and returns
    // here; a new parent has the flag true but no binding, so the factory is bound again.
    if (callBinded_ && owner.HasBinding<mcu::CallUsePremium::Factory>()) return;
    owner.Bind<mcu::CallUsePremium::Factory>().AsSingle().NonLazy();
    // NonLazy leaves the creation to the container's finalizing step. A parent that is already
    // finalized is past that step, so the factory is created here by resolving it; the result can
    // be dropped because the container keeps the single.
    if (owner.IsFinalized()) (void)owner.Resolve<mcu::CallUsePremium::Factory>();
    // Set last, so an exception in the binding or in the creation leaves the flag as it was.
    callBinded_ = true;
}

// Resolves nothing while installing and uses no binding of CurrencyInstaller, so the two can be
// installed in either order.
void ShopGameInstaller::InstallBindings(DiContainer& container) {
    container.Bind<rules::IShopItemAvailabilityService>()
        .FromMethod([](DiContainer& c) -> std::shared_ptr<rules::IShopItemAvailabilityService> {
            return std::make_shared<economy::ShopItemAvailabilityService>(
                c.TryResolve<data::gamedata::IGameStaticModel>(),
                c.TryResolve<modules::managers::Primary::IManagerService>());
        })
        .AsSingle();
}

}  // namespace salon::game::wiring
