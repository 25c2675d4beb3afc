/*
 * Passes one active flag to a person's navigation and then to its view, skipping whichever of the
 * two is absent.
 */
#include "salon/game/events/PeopleGameplayState.h"

#include "salon/rules/people/PeopleGameplayNavigationSubController.h"
#include "salon/rules/people/VeskoPeopleController.h"
#include "salon/rules/people/VeskoPeopleView.h"

namespace salon::game::events {

void SetPersonGameplayState(rules::VeskoPeopleController& person,
                            const std::shared_ptr<rules::PeopleGameplayNavigationSubController>& navigation,
                            bool active) {
    if (navigation) navigation->SetGameplayActiveState(active);
    // A person with no view is skipped here, after its navigation has been switched.
    if (auto* view = person.View().Get()) view->SetGameplayState(active);
}

}  // namespace salon::game::events
