/*
 * Builds the factories that make a client's sub-controllers and inject each one from a container.
 * One template holds the pattern and Injecting applies it to all five types, whose headers are
 * included here because creating an object needs its complete type.
 */
#include "salon/rules/clients/ClientSubControllerFactories.h"

#include "platform/di/DiContainer.h"
#include "salon/rules/clients/ClientController.h"
#include "salon/rules/clients/ClientWaitingSubController.h"
#include "salon/rules/clients/ClientWalletSubController.h"
#include "salon/rules/clients/PeopleRequestsSubController.h"
#include "salon/rules/people/PeopleGameplayNavigationSubController.h"
#include "salon/rules/people/PeopleStylesSubController.h"

namespace salon::rules {

namespace {

template <class T>
ClientSubControllerFactories::Factory<T> InjectingFactory(platform::ContainerHandle container) {
    // The handle is captured by value and asked for the container on each call. Once the container
    // is gone, the sub-controller is still made and returned, only without injection.
    return [container](ClientController& client) {
        auto made = std::make_shared<T>(client);
        if (const auto live = container.Get()) live->Inject(made);
        return made;
    };
}

}  // namespace

ClientSubControllerFactories ClientSubControllerFactories::Injecting(platform::ContainerHandle container) {
    ClientSubControllerFactories factories;
    factories.styles = InjectingFactory<PeopleStylesSubController>(container);
    factories.requests = InjectingFactory<PeopleRequestsSubController>(container);
    factories.wallet = InjectingFactory<ClientWalletSubController>(container);
    factories.gameplayNavigation = InjectingFactory<PeopleGameplayNavigationSubController>(container);
    factories.waiting = InjectingFactory<ClientWaitingSubController>(container);
    return factories;
}

}  // namespace salon::rules
