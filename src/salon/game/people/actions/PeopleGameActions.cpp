/*
 * Fills the action registry with the step and condition types that people's state machines can
 * use. The types come from the sibling headers, and the grouping below follows their subjects.
 * Registration only makes a type known; no person, zone or game root is touched here.
 */
#include "salon/game/people/actions/PeopleGameActions.h"

#include "platform/fsm/ActionRegistry.h"
#include "salon/game/people/actions/AnimationActions.h"
#include "salon/game/people/actions/FlowActions.h"
#include "salon/game/people/actions/JobActions.h"
#include "salon/game/people/actions/MovementActions.h"
#include "salon/game/people/actions/QueueActions.h"
#include "salon/game/people/actions/ScheduleActions.h"
#include "salon/game/people/actions/SlotActions.h"
#include "salon/game/people/actions/ZoneActions.h"

namespace salon::game {

// A new shared action needs its header included above and a line here. Only concrete types belong
// in the list: PersonAction has a pure virtual OnEnterWith and serves just as a base.
void RegisterPeopleGameActions(platform::fsm::ActionRegistry& actions) {
    using namespace people::actions;
    // Zones and slots.
    actions.Register<AssignClosestZoneOfType>();
    actions.Register<AssignFirstZoneOfType>();
    actions.Register<AssignWorkAreaWaitingZone>();
    actions.Register<FreeZone>();
    actions.Register<CheckAssignedZoneType>();
    actions.Register<HasZoneAssociated>();
    actions.Register<IsQuarterAreaBuilt>();
    actions.Register<FindSlotInAssignedZone>();
    actions.Register<FreeSlot>();
    actions.Register<GoToAssignedSlot>();
    actions.Register<ReachSlot>();
    actions.Register<UseAssignedSlot>();
    actions.Register<WaitForSlotToBeUsable>();
    actions.Register<HasSlotAssigned>();
    actions.Register<CheckAssignedSlotType>();
    // Reception and queues.
    actions.Register<EnterReceptionQueue>();
    actions.Register<EnterClientPayQueue>();
    actions.Register<EnterEmployeePayQueue>();
    actions.Register<ExitReceptionQueue>();
    actions.Register<GoToReceptionEntry>();
    actions.Register<GoToReceptionExit>();
    actions.Register<IsZezuviderOpen>();
    actions.Register<CheckReceptionIsOpen>();
    // Walks and teleports.
    actions.Register<GoToAssignedZoneEntry>();
    // Derives from the type registered before it, yet needs its own line because it carries its
    // own kTypeName.
    actions.Register<TeleportToAssignedZoneEntry>();
    actions.Register<GoToDespawnPoint>();
    actions.Register<TeleportToSpawnPoint>();
    actions.Register<StopMoving>();
    actions.Register<SetWalkType>();
    // Animations and emotes.
    actions.Register<PlayAnimation>();
    actions.Register<SetIdle>();
    actions.Register<ShowEmote>();
    actions.Register<IsPeopleViewShowing>();
    // Jobs.
    actions.Register<StartJobInAssociatedZone>();
    // Reads the person's current job on entry, so a graph should enter it after
    // StartJobInAssociatedZone has started one; otherwise it reports the job as finished at once.
    actions.Register<WaitForJobFinish>();
    // Schedule and game flow.
    actions.Register<IsScheduleEventActive>();
    actions.Register<SetGameTime>();
    actions.Register<PauseGameplay>();
    actions.Register<ResumeGameplay>();
    actions.Register<ShowFinancialSummaryScreen>();
    actions.Register<ReturnToParent>();
}

}  // namespace salon::game
