#pragma once

#include <functional>
#include <memory>

#include "platform/di/ContainerHandle.h"

namespace salon::rules {

class EmployeeController;
class EmployeeBonusSubController;
class EmployeeClientsAttendedSubController;
class EmployeeStorySubController;

// How an employee makes its own sub-controllers, each from the owning employee. An empty entry makes a
// plain one, injected from nothing.
struct EmployeeSubControllerFactories {
    template <class T>
    using Factory = std::function<std::shared_ptr<T>(EmployeeController&)>;

    Factory<EmployeeBonusSubController> bonus;
    Factory<EmployeeClientsAttendedSubController> clientsAttended;
    Factory<EmployeeStorySubController> story;

    // Every entry makes its sub-controller and injects it from the container while the container lives.
    [[nodiscard]] static EmployeeSubControllerFactories Injecting(platform::ContainerHandle container);
};

}  // namespace salon::rules
