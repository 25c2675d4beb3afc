/*
 * Registers the story system with its controller factory and persistence, and separately the
 * story-characters service. The story system is given a lazy factory that holds just a container
 * handle; the first Create resolves the services, builds the full factory and keeps it, and later
 * calls go straight to that one. Persistence and the characters service both resolve IStorySystem,
 * so they share one system.
 */
#include "salon/rules/wiring/StoryModuleInstaller.h"

#include <memory>

#include "platform/di/DiContainer.h"
#include "salon/rules/stories/StoryCharactersService.h"
#include "salon/rules/stories/StorySystem.h"

namespace salon::rules {

namespace {

// Looks the stories' services up at the first story made: the currency service caps reputation by the
// story system, and the story listener reaches the cut-scenes, which reach the stories again, so none of
// them can be asked for while the story system is made.
class LazyStoryControllerFactory final : public StoryControllerFactory {
  public:
    // The base gets nulls because Create is overridden and leaves the work to factory_, which
    // holds the resolved services.
    explicit LazyStoryControllerFactory(platform::ContainerHandle container)
        : StoryControllerFactory(nullptr, nullptr, nullptr), container_(container) {}

    [[nodiscard]] std::shared_ptr<StoryController> Create(std::shared_ptr<StoryModel> model) override {
        if (!factory_) {
            const auto c = container_.Get();
            // With the container gone before the first story, the caller gets null and no factory
            // is kept. Once factory_ exists, the container is no longer consulted.
            if (!c) return nullptr;
            factory_ = std::make_shared<StoryControllerFactory>(
                c->Resolve<ICurrencyService>(), c->Resolve<IEmployeesSystem>(),
                c->TryResolve<Secondary::IStoryEventsListener>());
        }
        return factory_->Create(std::move(model));
    }

  private:
    platform::ContainerHandle container_;
    std::shared_ptr<StoryControllerFactory> factory_;
};

}  // namespace

void StoryModuleInstaller::InstallBindings(platform::DiContainer& container) {
    using platform::DiContainer;
    // Bound under the base type, so the story system receives the lazy factory without knowing of
    // it. The lambda's explicit return type converts the derived pointer to the bound type.
    container.Bind<StoryControllerFactory>()
        .FromMethod([](DiContainer& c) -> std::shared_ptr<StoryControllerFactory> {
            return std::make_shared<LazyStoryControllerFactory>(c.handle());
        })
        .AsSingle();
    container.Bind<IStorySystem>()
        .FromMethod([](DiContainer& c) {
            return std::make_shared<StorySystem>(c.Resolve<StoryControllerFactory>(),
                                                 c.Resolve<Secondary::IStoryStaticModelsService>());
        })
        .AsSingle();
    container.Bind<IStoryPersistenceService>()
        .FromMethod([](DiContainer& c) {
            return std::make_shared<StoryPersistenceService>(c.Resolve<IStorySystem>());
        })
        .AsSingle();
}

void StoryCharacterModuleInstaller::InstallBindings(platform::DiContainer& container) {
    using platform::DiContainer;
    container.Bind<StoryCharactersService>()
        .FromMethod([](DiContainer& c) {
            // The story system comes from the container, so the bindings of StoryModuleInstaller,
            // or others for IStorySystem, must be in place when this service is made.
            return std::make_shared<StoryCharactersService>(
                c.Resolve<Secondary::IStoryCharactersStaticModelsService>(),
                c.Resolve<Secondary::IStoryNewCharacterDiscoveredService>(), c.Resolve<IStorySystem>());
        })
        .AsSingle();
}

}  // namespace salon::rules
