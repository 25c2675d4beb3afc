#pragma once

#include <memory>
#include <string_view>

#include "salon/game/people/fsm/FlowPropPeopleControllerAction.h"

namespace modules::schedule::Primary {
class IScheduleService;
}
namespace modules::time::Primary {
class ITimeService;
}
namespace modules::zones::Primary {
class IZonesSystem;
}
namespace platform::fsm {
class ActionRegistry;
}

namespace salon::game::props {

// The first built salon zone (zones-system order) whose template is the record's `zoneLinked` becomes the
// decorative person's zone, and the action finishes. None: `onErrorEvent` goes to the person's machine and
// the action stays, so the graph decides what a person without its zone does.
class FindAndAssignLinkedZone final : public people::fsm::FlowPropPeopleControllerAction {
  public:
    static constexpr std::string_view kTypeName = "FindAndAssignLinkedZone";
    platform::fsm::EventParam onErrorEvent;
    void Describe(platform::fsm::ParamVisitor& v) override;
    void Inject(platform::DiContainer& container) override;
    void OnEnter() override;

  private:
    std::shared_ptr<modules::zones::Primary::IZonesSystem> zones_;
};

// YesEvent while the schedule named by the record's `scheduleTypeTrigger` is active at the current game time,
// else NoEvent; it does not finish.
class IsScheduleActive final : public people::fsm::FlowPropPeopleControllerAction {
  public:
    static constexpr std::string_view kTypeName = "IsScheduleActive";
    platform::fsm::EventParam YesEvent;
    platform::fsm::EventParam NoEvent;
    void Describe(platform::fsm::ParamVisitor& v) override;
    void Inject(platform::DiContainer& container) override;
    void OnEnter() override;

  private:
    std::shared_ptr<modules::schedule::Primary::IScheduleService> schedules_;
    std::shared_ptr<modules::time::Primary::ITimeService> time_;
};

void RegisterPropPeopleGameActions(platform::fsm::ActionRegistry& actions);

}  // namespace salon::game::props
