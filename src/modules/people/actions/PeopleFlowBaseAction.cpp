/*
 * Turns the id parameter into a person on state entry, lends it to the derived action through a
 * member for one call, and lets it go again.
 */
#include "modules/people/actions/PeopleFlowBaseAction.h"

#include <string>

#include "modules/people/PeopleController.h"
#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"

namespace modules::people::actions {

void PeopleFlowBaseAction::Describe(platform::fsm::ParamVisitor& v) {
    v(platform::fsm::Required("peopleId"), peopleId);
}

void PeopleFlowBaseAction::Inject(platform::DiContainer& container) {
    peopleSystem = container.TryResolve<Primary::IPeopleSystem>();
}

void PeopleFlowBaseAction::OnEnter() {
    const int id = peopleId.Value();
    // A missing people system and an unknown id both give null, so they share the error path
    // below.
    Person = peopleSystem ? peopleSystem->Find(id) : nullptr;
    if (Person) {
        OnEnterInternal();
        // Every action is done on entry: holding the person longer would keep a despawned one alive.
        Person.reset();
        return;
    }
    platform::Log::Error("Unable to find people with id " + std::to_string(id) + ". Action " + TypeName() +
                         " wont execute.");
    // OnEnterInternal, which finishes the action on the other path, has not run here, so the base
    // has to.
    Finish();
}

}  // namespace modules::people::actions
