/*
 * Makes the client actions known to the action registry, one Register call per class. The list is
 * the only link between the classes and the registry here, so a new client action needs its own
 * line. The class names are found through the using directive, and a misspelt one fails to
 * compile.
 */
#include "salon/game/clients/actions/ClientGameActions.h"

#include "platform/fsm/ActionRegistry.h"
#include "salon/game/clients/actions/ClientPaymentActions.h"
#include "salon/game/clients/actions/ClientReceptionActions.h"
#include "salon/game/clients/actions/ClientRequestActions.h"
#include "salon/game/clients/actions/ClientServiceActions.h"

namespace salon::game {

void RegisterClientGameActions(platform::fsm::ActionRegistry& registry) {
    using namespace clients::actions;
    registry.Register<AddClientVisit>();
    registry.Register<FindAttendingReception>();
    registry.Register<FindSlotForClientLeavingQueue>();
    registry.Register<StartClientWaiting>();
    registry.Register<AssignEmployeeFromSlot>();
    registry.Register<WaitJobTimer>();

    registry.Register<HasAnyRequestToBeAttended>();
    registry.Register<CanFulfillAnyRequest>();
    registry.Register<CanRequestBeFulfilled>();
    registry.Register<HasAnyCurrentRequest>();
    registry.Register<HasAnEmployeeAssigned>();
    registry.Register<SetCurrentStyle>();
    registry.Register<AttendRequest>();
    registry.Register<PlayAskStyleAnimation>();
    registry.Register<ShowStyleRequestEmote>();

    registry.Register<AssignShampooChair>();
    registry.Register<AssignCuttingChair>();
    registry.Register<AssignSameZoneToEmployee>();
    registry.Register<FindClientCuttingSlot>();
    registry.Register<CheckEmployeeIsWorking>();
    registry.Register<SendEventToAttendingEmployee>();
    registry.Register<SendIntValueToAttendingEmployee>();
    // ProcessShampooEffects and AddExpenseFromStyleJob live with the payment actions although they
    // are listed among the service steps: the first sets the doubled and tripled flags that the
    // second reads.
    registry.Register<ProcessShampooEffects>();
    registry.Register<SetRequestFulfilled>();
    registry.Register<AddExpenseFromStyleJob>();
    registry.Register<FreeEmployee>();

    registry.Register<SetSellingStandItemsPurchase>();
    registry.Register<ProcessClientWallet>();
    // This is the action class, not the method of the same name on the clients' spawn service.
    registry.Register<DespawnClient>();
    registry.Register<SetViewActive>();
}

}  // namespace salon::game
