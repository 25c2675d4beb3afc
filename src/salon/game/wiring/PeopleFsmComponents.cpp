#include "salon/game/wiring/PeopleFsmComponents.h"

#include "platform/fsm/ActionRegistry.h"
#include "platform/scenes/ComponentRegistry.h"
#include "platform/scenes/SceneFieldReaderJson.h"
#include "salon/game/people/fsm/GoToSubState.h"
#include "salon/game/people/fsm/PersonMachines.h"

namespace salon::game::people::fsm {

void RegisterPeopleFsmComponents(platform::ComponentRegistry& registry,
                                 platform::fsm::ActionRegistry& actions) {
    registry.Register<ClientFSM>();
    registry.Register<EmployeeFSM>();
    registry.Register<PropPeopleFSM>();
    actions.Register<GoToClientSubState>();
    actions.Register<GoToEmployeeSubState>();
    actions.Register<GoToPropSubState>();
}

}  // namespace salon::game::people::fsm
