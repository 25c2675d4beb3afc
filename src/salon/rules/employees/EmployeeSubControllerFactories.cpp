/*
 * Builds the factories an employee uses for its own sub-controllers. Each one constructs the
 * object from the employee, then injects it from the container if that still exists.
 */
#include "salon/rules/employees/EmployeeSubControllerFactories.h"

#include "platform/di/DiContainer.h"
#include "salon/rules/employees/EmployeeBonusSubController.h"
#include "salon/rules/employees/EmployeeClientsAttendedSubController.h"
#include "salon/rules/employees/EmployeeStorySubController.h"

namespace salon::rules {
namespace {

template <class T>
EmployeeSubControllerFactories::Factory<T> InjectingFactory(platform::ContainerHandle container) {
    // The lambda keeps its own copy of the handle, so it can run long after this function returns.
    return [container](EmployeeController& employee) {
        auto made = std::make_shared<T>(employee);
        // With the container gone, the sub-controller is still returned, just without injection.
        if (const auto live = container.Get()) live->Inject(made);
        return made;
    };
}

}  // namespace

EmployeeSubControllerFactories EmployeeSubControllerFactories::Injecting(
    platform::ContainerHandle container) {
    EmployeeSubControllerFactories factories;
    factories.bonus = InjectingFactory<EmployeeBonusSubController>(container);
    factories.clientsAttended = InjectingFactory<EmployeeClientsAttendedSubController>(container);
    factories.story = InjectingFactory<EmployeeStorySubController>(container);
    return factories;
}

}  // namespace salon::rules
