#include "modules/wiring/PeopleModuleInstaller.h"

#include <memory>

#include "modules/people/PeopleAnimationSubController.h"
#include "modules/people/PeopleNavigationSubController.h"
#include "modules/people/PeopleSubControllerFactories.h"
#include "modules/people/PeopleSystem.h"
#include "modules/people/PeopleTimedJobSubController.h"
#include "platform/di/DiContainer.h"
#include "platform/tween/TweenManager.h"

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
        .FromMethod([](platform::DiContainer& c) {
            const auto tweens = c.TryResolve<platform::tween::TweenManager>();
            PeopleSubControllerFactories factories;
            factories.navigation = [tweens](PeopleController& person) {
                return std::make_shared<PeopleNavigationSubController>(person, tweens);
            };
            factories.animation = [](PeopleController& person) {
                return std::make_shared<PeopleAnimationSubController>(person);
            };
            factories.timedJob = [tweens](PeopleController& person) {
                return std::make_shared<PeopleTimedJobSubController>(person, tweens);
            };
            return std::make_shared<PeopleSubControllerFactories>(std::move(factories));
        })
        .AsSingle();
}

}  // namespace modules::people
