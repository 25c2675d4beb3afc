/*
 * Hands a person to its machine and that machine's actions in two passes. The shared PeopleFSM
 * pass comes first and serves the actions that work on any salon person; the second casts the
 * controller to the machine's own kind and serves the actions of that kind. The machine holds the
 * person through weak pointers, so it does not keep the person alive.
 */
#include "salon/game/people/fsm/PersonMachines.h"

#include "salon/game/people/fsm/FlowClientControllerAction.h"
#include "salon/game/people/fsm/FlowEmployeeControllerAction.h"
#include "salon/game/people/fsm/FlowPropPeopleControllerAction.h"
#include "salon/rules/clients/ClientController.h"
#include "salon/rules/employees/EmployeeController.h"
#include "salon/rules/stories/PropPeopleController.h"

namespace salon::game::people::fsm {

void ClientFSM::SetReferences(const std::shared_ptr<core::fsm::IFsmController>& controller) {
    // Without this call the machine's general person and its FlowPeopleControllerAction actions
    // would not be set.
    PeopleFSM::SetReferences(controller);
    // A controller of another kind casts to null, which still overwrites client_ and goes to the
    // client actions, so a reused machine forgets its former client.
    const auto client = std::dynamic_pointer_cast<rules::ClientController>(controller);
    client_ = client;
    ForEachActionOf<FlowClientControllerAction>(
        GetMachine(), [&](FlowClientControllerAction& action) { action.SetClientController(client); });
}

void EmployeeFSM::SetReferences(const std::shared_ptr<core::fsm::IFsmController>& controller) {
    PeopleFSM::SetReferences(controller);
    const auto employee = std::dynamic_pointer_cast<rules::EmployeeController>(controller);
    employee_ = employee;
    ForEachActionOf<FlowEmployeeControllerAction>(
        GetMachine(), [&](FlowEmployeeControllerAction& action) { action.SetEmployeeController(employee); });
}

void PropPeopleFSM::SetReferences(const std::shared_ptr<core::fsm::IFsmController>& controller) {
    PeopleFSM::SetReferences(controller);
    const auto person = std::dynamic_pointer_cast<rules::PropPeopleController>(controller);
    person_ = person;
    ForEachActionOf<FlowPropPeopleControllerAction>(
        GetMachine(),
        [&](FlowPropPeopleControllerAction& action) { action.SetPropPeopleController(person); });
}

}  // namespace salon::game::people::fsm
