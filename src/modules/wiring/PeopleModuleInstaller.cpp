/*
 * Provides two singles: the people system, and a bundle of three functions that each make one kind
 * of sub-controller for a given person. The bundle is built once, while its functions can be
 * called for many persons.
 */
#include "modules/wiring/PeopleModuleInstaller.h"

#include <memory>

#include "modules/people/PeopleAnimationSubController.h"
#include "modules/people/PeopleNavigationSubController.h"
#include "modules/people/PeopleSubControllerFactories.h"
#include "modules/people/PeopleSystem.h"
#include "modules/people/PeopleTimedJobSubController.h"
#include "platform/di/DiContainer.h"
#include "platform/tween/TweenManager.h"

namespace modules::wiring {

void PeopleModuleInstaller::InstallBindings(platform::DiContainer& container) {
    container.Bind<people::Primary::IPeopleSystem>()
        .FromMethod([](platform::DiContainer& c) {
            return std::make_shared<people::PeopleSystem>(
                c.Resolve<people::Secondary::IPeopleModelFactory>(),
                c.Resolve<people::Secondary::IPeopleControllerFactory>(),
                c.Resolve<people::Secondary::IPeopleViewsPoolService>());
        })
        .AsSingle();
    container.Bind<people::PeopleSubControllerFactories>()
        .FromMethod([](platform::DiContainer& c) {
            // The tween manager is looked up once, when the bundle is built, and may be absent;
            // navigation and timed-job sub-controllers then receive the same empty pointer.
            const auto tweens = c.TryResolve<platform::tween::TweenManager>();
            people::PeopleSubControllerFactories factories;
            // Capturing tweens by value gives the function its own copy of the pointer, which is
            // still valid after the enclosing lambda returns; a reference capture would dangle.
            factories.navigation = [tweens](people::PeopleController& person) {
                return std::make_shared<people::PeopleNavigationSubController>(person, tweens);
            };
            factories.animation = [](people::PeopleController& person) {
                return std::make_shared<people::PeopleAnimationSubController>(person);
            };
            factories.timedJob = [tweens](people::PeopleController& person) {
                return std::make_shared<people::PeopleTimedJobSubController>(person, tweens);
            };
            return std::make_shared<people::PeopleSubControllerFactories>(std::move(factories));
        })
        .AsSingle();
}

}  // namespace modules::wiring
