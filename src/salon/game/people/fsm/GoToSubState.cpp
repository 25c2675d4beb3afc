/*
 * Moves a person from its root machine into a named sub-machine: the action supplies the person
 * and the person supplies the machine.
 */
#include "salon/game/people/fsm/GoToSubState.h"

#include "core/fsm/AsyncLoadedFsm.h"
#include "platform/log/Log.h"
#include "salon/rules/people/VeskoPeopleController.h"

namespace salon::game::people::fsm {

void EnterSubState(FlowPeopleControllerAction& action, std::string_view subStateName) {
    const auto person = action.PeopleController();
    // Null in three cases: no person, a person without a machine, or a machine of another type.
    // The log text separates only the first from the others.
    auto* root = person ? dynamic_cast<core::fsm::AsyncLoadedFsm*>(person->Fsm()) : nullptr;
    if (root) {
        root->EnableSubFsm(std::string(subStateName));
    } else {
        platform::Log::Error(
            "#People# Action " + action.TypeName() + " cannot enter sub-state " + std::string(subStateName) +
            (person ? ": the person's machine cannot load sub-machines" : ": it has no person"));
    }
    action.Finish();
}

}  // namespace salon::game::people::fsm
