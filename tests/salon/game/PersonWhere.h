#pragma once

// Where a person of the running game stands in its machines, as "<sub-state>/<state of its machine>", or
// "Main/<state>" while no sub-machine runs.

#include <string>

#include "core/fsm/FsmNode.h"
#include "platform/fsm/Machine.h"
#include "platform/objects/GameObject.h"
#include "salon/game/people/fsm/PersonMachines.h"
#include "salon/rules/clients/ClientController.h"
#include "salon/rules/people/VeskoPeopleView.h"

namespace gametest {

template <class Fsm, class Person>
std::string Where(const Person& person) {
    auto* view = person.View().Get();
    if (!view) return "no view";
    const std::string sub = person.State();
    if (sub == "Selector") {
        const auto root = view->gameObject()->template GetComponent<Fsm>();
        return "Main/" + (root && root->GetMachine() ? root->GetMachine()->ActiveStateName() : std::string());
    }
    const auto object = view->gameObject()->FindChild(sub + "SubFSM");
    const auto machine = object ? object->template GetComponent<core::fsm::FsmNode>() : nullptr;
    return sub + "/" + (machine && machine->GetMachine() ? machine->GetMachine()->ActiveStateName() : "");
}

inline std::string ClientWhere(const salon::rules::ClientController& client) {
    return Where<salon::game::people::fsm::ClientFSM>(client);
}

}  // namespace gametest
