#include "salon/rules/wiring/StoryModuleInstaller.h"

#include <memory>

#include "platform/di/DiContainer.h"
#include "salon/rules/stories/StoryCharactersService.h"
#include "salon/rules/stories/StorySystem.h"

namespace salon::rules {

void StoryModuleInstaller::InstallBindings(platform::DiContainer& container) {
    using platform::DiContainer;
    container.Bind<StoryControllerFactory>()
        .FromMethod([](DiContainer& c) {
            return std::make_shared<StoryControllerFactory>(c.Resolve<ICurrencyService>(),
                                                            c.Resolve<IEmployeesSystem>(),
                                                            c.TryResolve<Secondary::IStoryEventsListener>());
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
            return std::make_shared<StoryCharactersService>(
                c.Resolve<Secondary::IStoryCharactersStaticModelsService>(),
                c.Resolve<Secondary::IStoryNewCharacterDiscoveredService>(), c.Resolve<IStorySystem>());
        })
        .AsSingle();
}

}  // namespace salon::rules
