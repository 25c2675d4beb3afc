#pragma once

#include <memory>
#include <string_view>

#include "salon/game/people/fsm/FlowPeopleControllerAction.h"
#include "salon/game/time/eScheduleType.h"

namespace modules::time::Primary {
class ITimeService;
}
namespace modules::schedule::Primary {
class IScheduleService;
}

namespace salon::game::people::actions {

// True when the schedule is active at the current game time, opened early by `customDelay` (an HHMM
// duration, normalised as a time of day) when `withCustomDelay`.
class IsScheduleEventActive : public fsm::FlowConditionalPeopleControllerAction {
  public:
    static constexpr std::string_view kTypeName = "IsScheduleEventActive";
    time::eScheduleType schedule = time::eScheduleType::open;
    platform::fsm::BoolParam withCustomDelay;
    platform::fsm::IntParam customDelay;
    void Describe(platform::fsm::ParamVisitor& v) override;
    void Inject(platform::DiContainer& container) override;

  protected:
    bool Condition() override;

  private:
    std::shared_ptr<modules::time::Primary::ITimeService> time_;
    std::shared_ptr<modules::schedule::Primary::IScheduleService> schedules_;
};

// Sets the game clock to `gameTime` (HHMM) and ticks the clock once with 0 s, so its listeners see the new
// time; finishes.
class SetGameTime : public fsm::FlowPeopleControllerAction {
  public:
    static constexpr std::string_view kTypeName = "SetGameTime";
    platform::fsm::IntParam gameTime;
    void Describe(platform::fsm::ParamVisitor& v) override;
    void Inject(platform::DiContainer& container) override;
    void OnEnter() override;

  private:
    std::shared_ptr<modules::time::Primary::ITimeService> time_;
};

}  // namespace salon::game::people::actions
