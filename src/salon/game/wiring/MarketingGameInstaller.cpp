/*
 * Hands the container four recipes for the marketing side of the game, each a lambda that receives
 * the container and builds one service. The static models, the bonus provider and the styles
 * service each take a single constructor argument found with TryResolve. The events listener
 * instead takes a bundle of ports. Its screen callbacks keep a container handle and search again
 * whenever they fire, so the listener can be made before its targets are bound.
 */
#include "salon/game/wiring/MarketingGameInstaller.h"

#include <memory>

#include "modules/tutorials/Primary/ITutorialsService.h"
#include "platform/di/DiContainer.h"
#include "salon/game/city/PeopleSpawnService.h"
#include "salon/game/economy/IMarketingScreens.h"
#include "salon/game/economy/MarketingBonusProviderService.h"
#include "salon/game/economy/MarketingEventsListenerProxy.h"
#include "salon/game/economy/MarketingStaticModelService.h"
#include "salon/game/economy/MarketingStylesService.h"
#include "salon/game/root/VeskoGameStaticModel.h"
#include "salon/rules/styles/IStylesSystem.h"

namespace salon::game::wiring {

void MarketingGameInstaller::InstallBindings(platform::DiContainer& container) {
    using platform::DiContainer;
    namespace rs = rules::Secondary;
    container.Bind<rs::IMarketingStaticModelService>()
        .FromMethod([](DiContainer& c) {
            return std::make_shared<economy::MarketingStaticModelService>(
                c.TryResolve<VeskoGameStaticModel>());
        })
        .AsSingle();
    container.Bind<rs::IMarketingEventsListenerProxy>()
        .FromMethod([](DiContainer& c) {
            economy::MarketingEventsListenerProxy::Ports ports;
            // The spawner reads the marketing service this listener belongs to: looked up at each call.
            ports.updateSpawnRate = city::PeopleSpawnService::SpawnRateHook(c.handle());
            // Unlike the callbacks around it, this port is filled once, while the listener is
            // being made; a tutorials service bound after that moment does not reach it.
            ports.tutorials = c.TryResolve<modules::tutorials::Primary::ITutorialsService>();
            // The screens are bound by the screens' installer, after this one: looked up at each call.
            const auto screens = [handle = c.handle()] {
                // Both steps can come up empty: no container behind the handle, or no screens
                // bound in it. Either way the result is null and the two callbacks below do
                // nothing, so a SetCampaignActivation(true) fired too early is dropped, not
                // queued.
                const auto owner = handle.Get();
                return owner ? owner->TryResolve<economy::IMarketingScreens>() : nullptr;
            };
            ports.setCampaignActivation = [screens](bool isActive) {
                if (const auto live = screens()) live->SetCampaignActivation(isActive);
            };
            ports.refreshMarketingMenuButtons = [screens] {
                if (const auto live = screens()) live->RefreshMarketingMenuButtons();
            };
            return std::make_shared<economy::MarketingEventsListenerProxy>(std::move(ports));
        })
        .AsSingle();
    container.Bind<rs::IMarketingBonusProviderService>()
        .FromMethod([](DiContainer& c) {
            return std::make_shared<economy::MarketingBonusProviderService>(
                c.TryResolve<rules::IBonusService>());
        })
        .AsSingle();
    container.Bind<rs::IMarketingStylesService>()
        .FromMethod([](DiContainer& c) {
            return std::make_shared<economy::MarketingStylesService>(c.TryResolve<rules::IStylesSystem>());
        })
        .AsSingle();
}

}  // namespace salon::game::wiring
