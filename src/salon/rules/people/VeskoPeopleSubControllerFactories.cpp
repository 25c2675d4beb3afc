/*
 * Builds the set of factories that make a person's sub-controllers and inject them, all sharing
 * one container handle.
 */
#include "salon/rules/people/VeskoPeopleSubControllerFactories.h"

#include "platform/di/DiContainer.h"
#include "salon/rules/people/PeopleEmoteSubController.h"
#include "salon/rules/people/PeopleQueueSubController.h"
#include "salon/rules/people/PeopleSlotSubController.h"
#include "salon/rules/people/PeopleZoneAssociatedSubController.h"

namespace salon::rules {

namespace {

template <class T>
VeskoPeopleSubControllerFactories::Factory<T> InjectingFactory(platform::ContainerHandle container) {
    // The handle is captured by value and asked again on each call, so the factory may outlive the
    // container. After that it still returns a sub-controller, only without injection.
    return [container](VeskoPeopleController& person) {
        auto made = std::make_shared<T>(person);
        if (const auto live = container.Get()) live->Inject(made);
        return made;
    };
}

}  // namespace

VeskoPeopleSubControllerFactories VeskoPeopleSubControllerFactories::Injecting(
    platform::ContainerHandle container) {
    // Each entry gets its own copy of the handle, so the returned set depends on no local of this
    // function.
    VeskoPeopleSubControllerFactories factories;
    factories.queue = InjectingFactory<PeopleQueueSubController>(container);
    factories.slot = InjectingFactory<PeopleSlotSubController>(container);
    factories.zoneAssociated = InjectingFactory<PeopleZoneAssociatedSubController>(container);
    factories.emote = InjectingFactory<PeopleEmoteSubController>(container);
    return factories;
}

}  // namespace salon::rules
