#pragma once

#include <string>
#include <string_view>

#include "salon/game/people/fsm/FlowPeopleControllerAction.h"

namespace salon::game::people::actions {

// A sub-machine's last step: disables the machine wrapper of its own object (and that one's enabled
// children), then sends `eventToSend` to the person's machine, which the parent now receives; finishes.
class ReturnToParent : public fsm::FlowPeopleControllerAction {
  public:
    static constexpr std::string_view kTypeName = "ReturnToParent";
    static constexpr std::string_view RETURN_TO_PARENT_EVENT = "RETURN_TO_PARENT";

    platform::fsm::StringParam eventToSend{std::string(RETURN_TO_PARENT_EVENT)};

    void Describe(platform::fsm::ParamVisitor& v) override;
    void OnEnter() override;
};

}  // namespace salon::game::people::actions
