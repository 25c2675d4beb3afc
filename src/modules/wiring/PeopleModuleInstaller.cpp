#include "modules/wiring/PeopleModuleInstaller.h"

#include <memory>

#include "modules/people/PeopleAnimationSubController.h"
#include "modules/people/PeopleNavigationSubController.h"
#include "modules/people/PeopleSubControllerFactories.h"
#include "modules/people/PeopleSystem.h"
#include "modules/people/PeopleTimedJobSubController.h"
#include "platform/di/DiContainer.h"

namespace modules::people {

void PeopleModuleInstaller::InstallBindings(platform::DiContainer& container) {
    container.Bind<Primary::IPeopleSystem>()
        .FromMethod([](platform::DiContainer& c) {
            return std::make_shared<PeopleSystem>(c.Resolve<Secondary::IPeopleModelFactory>(),
                                                  c.Resolve<Secondary::IPeopleControllerFactory>(),
                                                  c.Resolve<Secondary::IPeopleViewsPoolService>());
        })
        .AsSingle();
    container.Bind<PeopleSubControllerFactories>()
        .FromMethod([](platform::DiContainer&) {
            PeopleSubControllerFactories factories;
            factories.navigation = [](PeopleController& person) {
                return std::make_shared<PeopleNavigationSubController>(person);
            };
            factories.animation = [](PeopleController& person) {
                return std::make_shared<PeopleAnimationSubController>(person);
            };
            factories.timedJob = [](PeopleController& person) {
                return std::make_shared<PeopleTimedJobSubController>(person);
            };
            return std::make_shared<PeopleSubControllerFactories>(std::move(factories));
        })
        .AsSingle();
}

}  // namespace modules::people
