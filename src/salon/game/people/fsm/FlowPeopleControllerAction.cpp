/*
 * Looks up the reception service during injection; a derived action that overrides Inject must
 * call this one, or reception_ stays null.
 */
#include "salon/game/people/fsm/FlowPeopleControllerAction.h"

#include "platform/di/DiContainer.h"
#include "salon/game/time/ReceptionService.h"

namespace salon::game::people::fsm {

void FlowReceptionPeopleControllerAction::Inject(platform::DiContainer& container) {
    reception_ = container.TryResolve<time::ReceptionService>();
}

}  // namespace salon::game::people::fsm
