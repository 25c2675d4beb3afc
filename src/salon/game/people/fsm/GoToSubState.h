#pragma once

#include <string>
#include <string_view>

#include "salon/game/people/fsm/FlowPeopleControllerAction.h"
#include "salon/game/people/fsm/PeopleStates.h"

namespace salon::game::people::fsm {

// Enters the sub-machine named after the person's root machine (the machine of its view); an error line
// when the person or its machine is missing. Finishes either way.
void EnterSubState(FlowPeopleControllerAction& action, std::string_view subStateName);

// Enters the behaviour sub-machine named after `subState` ("Queue" for eClientState::Queue) on the
// person's root machine, which hands it the person and enables it; then finishes. The root waits in its
// state until the sub-machine returns with "RETURN_TO_PARENT".
template <class T>
class GoToSubState : public FlowPeopleControllerAction {
  public:
    T subState{};

    void Describe(platform::fsm::ParamVisitor& v) override {
        v(platform::fsm::Required("subState"), subState);
    }
    void OnEnter() override { EnterSubState(*this, SubStateName(subState)); }
};

class GoToClientSubState : public GoToSubState<eClientState> {
  public:
    static constexpr std::string_view kTypeName = "GoToClientSubState";
};

class GoToEmployeeSubState : public GoToSubState<eEmployeeState> {
  public:
    static constexpr std::string_view kTypeName = "GoToEmployeeSubState";
};

class GoToPropSubState : public GoToSubState<ePropPeopleState> {
  public:
    static constexpr std::string_view kTypeName = "GoToPropSubState";
};

}  // namespace salon::game::people::fsm
