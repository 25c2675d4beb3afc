#pragma once

#include <functional>
#include <memory>

#include "platform/di/ContainerHandle.h"

namespace salon::rules {

class ClientController;
class PeopleStylesSubController;
class PeopleRequestsSubController;
class ClientWalletSubController;
class PeopleGameplayNavigationSubController;
class ClientWaitingSubController;

// How a client makes the sub-controllers only clients have, each from the owning client. An empty entry
// makes a plain one, injected from nothing.
struct ClientSubControllerFactories {
    template <class T>
    using Factory = std::function<std::shared_ptr<T>(ClientController&)>;

    Factory<PeopleStylesSubController> styles;
    Factory<PeopleRequestsSubController> requests;
    Factory<ClientWalletSubController> wallet;
    Factory<PeopleGameplayNavigationSubController> gameplayNavigation;
    Factory<ClientWaitingSubController> waiting;

    // Every entry makes its sub-controller and injects it from the container while the container lives.
    [[nodiscard]] static ClientSubControllerFactories Injecting(platform::ContainerHandle container);
};

}  // namespace salon::rules
