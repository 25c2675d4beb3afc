/*
 * Fills two separate registries for the people of the game: the three state machines go into the
 * component registry, and the actions that move them into a sub-state go into the action registry.
 * Client, employee and prop each have one entry in both.
 */
#include "salon/game/wiring/PeopleFsmComponents.h"

#include "platform/fsm/ActionRegistry.h"
#include "platform/scenes/ComponentRegistry.h"
#include "platform/scenes/SceneFieldReaderJson.h"
#include "salon/game/people/fsm/GoToSubState.h"
#include "salon/game/people/fsm/PersonMachines.h"

namespace salon::game::wiring {

void RegisterPeopleFsmComponents(platform::ComponentRegistry& registry,
                                 platform::fsm::ActionRegistry& actions) {
    registry.Register<people::fsm::ClientFSM>();
    registry.Register<people::fsm::EmployeeFSM>();
    registry.Register<people::fsm::PropPeopleFSM>();
    actions.Register<people::fsm::GoToClientSubState>();
    actions.Register<people::fsm::GoToEmployeeSubState>();
    actions.Register<people::fsm::GoToPropSubState>();
}

}  // namespace salon::game::wiring
