#pragma once

#include <functional>
#include <memory>

#include "platform/di/ContainerHandle.h"

namespace salon::rules {

class VeskoPeopleController;
class PeopleQueueSubController;
class PeopleSlotSubController;
class PeopleZoneAssociatedSubController;
class PeopleEmoteSubController;

// How a salon person makes the four sub-controllers every salon person has, each from the owning person.
// An empty entry makes a plain one, injected from nothing.
struct VeskoPeopleSubControllerFactories {
    template <class T>
    using Factory = std::function<std::shared_ptr<T>(VeskoPeopleController&)>;

    Factory<PeopleQueueSubController> queue;
    Factory<PeopleSlotSubController> slot;
    Factory<PeopleZoneAssociatedSubController> zoneAssociated;
    Factory<PeopleEmoteSubController> emote;

    // Every entry makes its sub-controller and injects it from the container while the container lives.
    [[nodiscard]] static VeskoPeopleSubControllerFactories Injecting(platform::ContainerHandle container);
};

}  // namespace salon::rules
