#include "salon/game/wiring/StylesGameInstaller.h"

#include <memory>

#include "modules/statistics/Primary/IStatisticsSystem.h"
#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"
#include "salon/game/root/VeskoGameStaticModel.h"
#include "salon/game/styles/NewStylesAvailableService.h"
#include "salon/game/styles/StylesVisualBlueprintsService.h"
#include "salon/game/visuals/VeskoVisualSettings.h"
#include "salon/rules/currency/ICurrencyService.h"
#include "salon/rules/events/IGameplayEventsListener.h"
#include "salon/rules/styles/StyleControllerFactory.h"
#include "salon/rules/styles/StylesSystem.h"

namespace salon::game::styles {

namespace {

using platform::DiContainer;
namespace rs = rules::Secondary;

// The styles table of the salon's static game data, read once.
class StylesStaticModelsService final : public rs::IStylesStaticModelsService {
  public:
    explicit StylesStaticModelsService(const std::shared_ptr<const VeskoGameStaticModel>& staticModel) {
        if (!staticModel) {
            platform::Log::Error("#Styles# No static game data; the salon has no styles");
            return;
        }
        for (const auto& [id, record] : staticModel->styles)
            if (record) _styles[id] = record;
    }
    [[nodiscard]] const StyleMap& Styles() const override { return _styles; }

  private:
    StyleMap _styles;
};

// The new-style notice belongs to the HUD, which is not in this build.
class StylesEventsListener final : public rs::IStylesEventsListener {
  public:
    void OnNewStyleAvailable() override {}
};

// Makes the controllers with the currency service looked up at the first style: the currency's events
// listener reaches the styles system, so the service cannot be asked for while the system is made.
class StyleControllerFactory final : public rs::IStyleControllerFactory {
  public:
    explicit StyleControllerFactory(platform::ContainerHandle container) : _container(container) {}

    [[nodiscard]] std::shared_ptr<rules::StyleController> Create(
        std::shared_ptr<rules::StyleModel> model) override {
        if (!_factory) {
            const auto c = _container.Get();
            if (!c) return nullptr;
            _factory = std::make_shared<rules::StyleControllerFactory>(
                c->TryResolve<rules::ICurrencyService>(),
                c->TryResolve<modules::statistics::Primary::IStatisticsSystem>(),
                c->TryResolve<rules::IGameplayEventsListener>(),
                c->TryResolve<rs::INewStylesAvailableService>());
        }
        return _factory->Create(std::move(model));
    }

  private:
    platform::ContainerHandle _container;
    std::shared_ptr<rules::StyleControllerFactory> _factory;
};

}  // namespace

void StylesGameInstaller::InstallBindings(DiContainer& container) {
    container.Bind<rs::IStylesStaticModelsService>()
        .FromMethod([](DiContainer& c) {
            return std::make_shared<StylesStaticModelsService>(c.TryResolve<VeskoGameStaticModel>());
        })
        .AsSingle();
    container.Bind<rs::IStylesEventsListener>()
        .FromMethod([](DiContainer&) { return std::make_shared<StylesEventsListener>(); })
        .AsSingle();
    // The styles system holds this service through its styles, so the service is made without it: the
    // per-style checks read the statistics only, the per-type query answers no.
    container.Bind<rs::INewStylesAvailableService>()
        .FromMethod([](DiContainer& c) {
            return std::make_shared<NewStylesAvailableService>(
                nullptr, c.TryResolve<modules::statistics::Primary::IStatisticsSystem>());
        })
        .AsSingle();
    container.Bind<rs::IStyleControllerFactory>()
        .FromMethod([](DiContainer& c) { return std::make_shared<StyleControllerFactory>(c.handle()); })
        .AsSingle();
    container.Bind<rules::IStylesSystem>()
        .FromMethod([](DiContainer& c) {
            return std::make_shared<rules::StylesSystem>(c.TryResolve<rs::IStylesStaticModelsService>(),
                                                         c.TryResolve<rs::INewStylesAvailableService>(),
                                                         c.TryResolve<rs::IStylesEventsListener>(),
                                                         c.TryResolve<rs::IStyleControllerFactory>());
        })
        .AsSingle();
    container.Bind<rules::IStylesPersistenceService>()
        .FromMethod([](DiContainer& c) {
            return std::make_shared<rules::StylesSystemPersistenceService>(
                c.TryResolve<rules::IStylesSystem>());
        })
        .AsSingle();
    container.Bind<rs::IStylesVisualBlueprintsService>()
        .FromMethod([](DiContainer& c) {
            return std::make_shared<StylesVisualBlueprintsService>(c.TryResolve<VeskoVisualSettings>(),
                                                                   c.handle());
        })
        .AsSingle();
}

}  // namespace salon::game::styles
