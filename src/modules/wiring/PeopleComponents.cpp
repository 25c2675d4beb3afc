/*
 * Registers the people module's default view and its state-machine actions through two functions,
 * one per registry, neither of which relies on the other.
 */
#include "modules/wiring/PeopleComponents.h"

#include "modules/people/PeopleDefaultView.h"
#include "modules/people/actions/PeopleActions.h"
#include "platform/fsm/ActionRegistry.h"
#include "platform/scenes/ComponentRegistry.h"
#include "platform/scenes/SceneFieldReaderJson.h"

namespace modules::wiring {

void RegisterPeopleComponents(platform::ComponentRegistry& registry) {
    registry.Register<people::PeopleDefaultView>();
}

// The parameter is called registry in both functions, but this one fills the action registry; a
// new people action has to be added here.
void RegisterPeopleActions(platform::fsm::ActionRegistry& registry) {
    using namespace people::actions;
    registry.Register<PeopleChangeAnimationState>();
    registry.Register<PeopleDespawn>();
    registry.Register<PeopleMoveToPoint>();
    registry.Register<PeopleRotate>();
    registry.Register<PeopleSendEvent>();
    registry.Register<PeopleSendStringData>();
    registry.Register<PeopleStopMoving>();
    registry.Register<PeopleTriggerAnimation>();
}

}  // namespace modules::wiring
