#pragma once

#include <functional>
#include <memory>

namespace modules::people {

class PeopleController;
class PeopleNavigationSubController;
class PeopleAnimationSubController;
class PeopleTimedJobSubController;

// How a person makes its three sub-controllers, each from the owning person. An empty entry makes the
// module's own.
struct PeopleSubControllerFactories {
    template <class T>
    using Factory = std::function<std::shared_ptr<T>(PeopleController&)>;

    Factory<PeopleNavigationSubController> navigation;
    Factory<PeopleAnimationSubController> animation;
    Factory<PeopleTimedJobSubController> timedJob;
};

}  // namespace modules::people
