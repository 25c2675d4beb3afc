/*
 * Fills the registry it is given with the action types of the four action headers included here,
 * one templated call per class and no other state.
 */
#include "salon/game/employees/actions/EmployeeGameActions.h"

#include "platform/fsm/ActionRegistry.h"
#include "salon/game/employees/actions/EmployeeConditionActions.h"
#include "salon/game/employees/actions/EmployeeSlotActions.h"
#include "salon/game/employees/actions/EmployeeStateActions.h"
#include "salon/game/employees/actions/SalonDayActions.h"

namespace salon::game {

void RegisterEmployeeGameActions(platform::fsm::ActionRegistry& registry) {
    using namespace employees::actions;
    // The class is all that is passed; each one carries its name in kTypeName. A new action class
    // needs its own line here, since this function registers only what it lists.
    registry.Register<IsEmployeeSleeping>();
    registry.Register<AreAllEmployeesGoingToSleep>();
    registry.Register<SetEmployeeSleeping>();
    registry.Register<OpenReception>();
    registry.Register<SetCityMasksStatus>();
    registry.Register<FindEmployeeCuttingSlot>();
    registry.Register<CheckIsCorrectEmployeeSlot>();
    registry.Register<ShowStyleResponseEmote>();
    registry.Register<FreeClient>();
    registry.Register<DespawnEmployee>();
    registry.Register<SetDayFinishedFinancialSummary>();
}

}  // namespace salon::game
