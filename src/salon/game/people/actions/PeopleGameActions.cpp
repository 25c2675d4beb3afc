#include "salon/game/people/actions/PeopleGameActions.h"

#include "platform/fsm/ActionRegistry.h"
#include "salon/game/people/actions/FlowActions.h"

namespace salon::game {

void RegisterPeopleGameActions(platform::fsm::ActionRegistry& actions) {
    using namespace people::actions;
    actions.Register<ReturnToParent>();
}

}  // namespace salon::game
