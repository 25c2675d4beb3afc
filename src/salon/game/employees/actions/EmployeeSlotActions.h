#pragma once

#include <memory>
#include <string_view>

#include "salon/game/people/fsm/FlowEmployeeControllerAction.h"

namespace salon::rules {
class ClientController;
}

namespace salon::game::employees::actions {

// Locks a hair or beard place of the employee's zone for the current client's request.
class FindEmployeeCuttingSlot final : public people::fsm::FlowEmployeeControllerAction {
  public:
    static constexpr std::string_view kTypeName = "FindEmployeeCuttingSlot";

    void OnEnter() override;
};

// Watches, every frame, that the employee stands at a place for the kind of style the client's current
// request is: noClientErrorEvent without a client or request (a client without one gets its first
// unfulfilled request made current), onIncorrectSlotEvent without a place or at a place of the other kind.
// Never finishes.
class CheckIsCorrectEmployeeSlot final : public people::fsm::FlowEmployeeControllerAction {
  public:
    static constexpr std::string_view kTypeName = "CheckIsCorrectEmployeeSlot";
    platform::fsm::EventParam noClientErrorEvent;
    platform::fsm::EventParam onIncorrectSlotEvent;

    void Describe(platform::fsm::ParamVisitor& v) override;
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override { client_.reset(); }

  private:
    std::weak_ptr<rules::ClientController> client_;
};

// The employee's answer bubble for the current client's request: the style's icon and category, and
// whether the style can be done.
class ShowStyleResponseEmote final : public people::fsm::FlowEmployeeControllerAction {
  public:
    static constexpr std::string_view kTypeName = "ShowStyleResponseEmote";

    void OnEnter() override;
};

}  // namespace salon::game::employees::actions
