/*
 * Binds the styles system and the services around it, and breaks two dependency loops on the way.
 * The first runs through the currency service, and is broken by a controller factory that looks
 * its services up on first use. The second runs between the system and the new-styles service, and
 * is broken by making the service with no system and attaching it afterwards. The screens are
 * reached through callbacks that search the container each time.
 */
#include "salon/game/wiring/StylesGameInstaller.h"

#include <memory>

#include "modules/statistics/Primary/IStatisticsSystem.h"
#include "platform/di/DiContainer.h"
#include "platform/localization/Localization.h"
#include "salon/game/root/VeskoGameStaticModel.h"
#include "salon/game/styles/IStylesScreens.h"
#include "salon/game/styles/NewStylesAvailableService.h"
#include "salon/game/styles/StylesEventsListener.h"
#include "salon/game/styles/StylesStaticModelsService.h"
#include "salon/game/styles/StylesVisualBlueprintsService.h"
#include "salon/game/visuals/VeskoVisualSettings.h"
#include "salon/rules/currency/ICurrencyService.h"
#include "salon/rules/events/IGameplayEventsListener.h"
#include "salon/rules/styles/StyleControllerFactory.h"
#include "salon/rules/styles/StylesSystem.h"

namespace salon::game::wiring {

namespace {

using platform::DiContainer;
namespace rs = rules::Secondary;

// Makes the controllers with the currency service looked up at the first style: the currency's events
// listener reaches the styles system, so the service cannot be asked for while the system is made.
class StyleControllerFactory final : public rs::IStyleControllerFactory {
  public:
    // Only the handle is stored; nothing is resolved here, which is what lets the styles system be
    // made with this factory in hand.
    explicit StyleControllerFactory(platform::ContainerHandle container) : container_(container) {}

    [[nodiscard]] std::shared_ptr<rules::StyleController> Create(
        std::shared_ptr<rules::StyleModel> model) override {
        // The real factory is built on the first call and reused after that. The first call must
        // therefore come after the styles system has been made, or the loop through the currency
        // service is back.
        if (!factory_) {
            const auto c = container_.Get();
            // The caller gets null instead of a controller. factory_ stays unset, so the next call
            // tries again.
            if (!c) return nullptr;
            // These four lookups happen once. A service that is not bound at the first call is not
            // picked up later, because the factory is not rebuilt.
            factory_ = std::make_shared<rules::StyleControllerFactory>(
                c->TryResolve<rules::ICurrencyService>(),
                c->TryResolve<modules::statistics::Primary::IStatisticsSystem>(),
                c->TryResolve<rules::IGameplayEventsListener>(),
                c->TryResolve<rs::INewStylesAvailableService>());
        }
        return factory_->Create(std::move(model));
    }

  private:
    platform::ContainerHandle container_;
    // The rules' class of the same name, which does the actual making; null until the first Create
    // that finds a container.
    std::shared_ptr<rules::StyleControllerFactory> factory_;
};

}  // namespace

void StylesGameInstaller::InstallBindings(DiContainer& container) {
    container.Bind<rs::IStylesStaticModelsService>()
        .FromMethod([](DiContainer& c) {
            return std::make_shared<StylesStaticModelsService>(c.TryResolve<VeskoGameStaticModel>());
        })
        .AsSingle();
    container.Bind<rs::IStylesEventsListener>()
        .FromMethod([](DiContainer& c) {
            // The interface is bound by its own installer, after this one: looked up at each call.
            const auto screens = [handle = c.handle()]() -> styles::IStylesScreens* {
                // Without a container or screens the pointer is null, and both the notification
                // and the icon refresh are skipped.
                const auto owner = handle.Get();
                return owner ? owner->TryResolveRef<styles::IStylesScreens>().Get() : nullptr;
            };
            styles::StylesEventsListener::Ports ports;
            ports.localization = c.TryResolve<platform::Localization>();
            ports.notifyNewEvent = [screens](const std::string& icon, const std::string& text, bool alert) {
                if (auto* live = screens()) live->NotifyNewEvent(icon, text, alert);
            };
            ports.refreshAlertIcons = [screens] {
                if (auto* live = screens()) live->RefreshAlertIcons();
            };
            return std::make_shared<styles::StylesEventsListener>(std::move(ports));
        })
        .AsSingle();
    // The styles system holds this service through its styles, so the service is made without it and
    // given the system once the system is made.
    container.Bind<rs::INewStylesAvailableService>()
        .FromMethod([](DiContainer& c) {
            // The null stands for the styles system, which does not exist yet. The service lacks
            // it until the factory of IStylesSystem runs, so resolving only this service leaves it
            // unattached.
            return std::make_shared<NewStylesAvailableService>(
                nullptr, c.TryResolve<modules::statistics::Primary::IStatisticsSystem>());
        })
        .AsSingle();
    container.Bind<rs::IStyleControllerFactory>()
        .FromMethod([](DiContainer& c) { return std::make_shared<StyleControllerFactory>(c.handle()); })
        .AsSingle();
    container.Bind<rules::IStylesSystem>()
        .FromMethod([](DiContainer& c) {
            // Kept in a local so that the object passed to the system and the one attached below
            // are the same.
            const auto newStyles = c.TryResolve<rs::INewStylesAvailableService>();
            auto system = std::make_shared<rules::StylesSystem>(
                c.TryResolve<rs::IStylesStaticModelsService>(), newStyles,
                c.TryResolve<rs::IStylesEventsListener>(), c.TryResolve<rs::IStyleControllerFactory>());
            // Attaching is done on the concrete class, hence the cast. A different implementation
            // bound to the interface, or none, skips this step, and the system is still returned.
            if (const auto service = std::dynamic_pointer_cast<NewStylesAvailableService>(newStyles))
                service->AttachStylesSystem(system);
            return system;
        })
        .AsSingle();
    container.Bind<rules::IStylesPersistenceService>()
        .FromMethod([](DiContainer& c) {
            // Resolving this service is enough to have the styles system made and attached, since
            // its factory asks for the system by interface.
            return std::make_shared<rules::StylesSystemPersistenceService>(
                c.TryResolve<rules::IStylesSystem>());
        })
        .AsSingle();
    container.Bind<rs::IStylesVisualBlueprintsService>()
        .FromMethod([](DiContainer& c) {
            // Gets the handle as well as the settings, so it can go back to the container after it
            // has been made.
            return std::make_shared<StylesVisualBlueprintsService>(c.TryResolve<VeskoVisualSettings>(),
                                                                   c.handle());
        })
        .AsSingle();
}

}  // namespace salon::game::wiring
