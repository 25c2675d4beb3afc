#pragma once

#include <memory>
#include <string_view>

#include "salon/game/people/actions/PersonAction.h"
#include "salon/rules/zones/ZoneEnums.h"

namespace modules::timedjobs {
class TimedJobController;
}

namespace salon::game::people::actions {

// The person's zone creates a timed job of the type for the person, who starts it; finishes. Without a
// zone, or when the zone makes no job: `onJobErrorEvent` to the person's machine, and the action stays.
class StartJobInAssociatedZone : public PersonAction {
  public:
    static constexpr std::string_view kTypeName = "StartJobInAssociatedZone";
    rules::eJobType jobType = rules::eJobType::zoneJob;
    platform::fsm::EventParam onJobErrorEvent;
    void Describe(platform::fsm::ParamVisitor& v) override;

  protected:
    void OnEnterWith(rules::VeskoPeopleController& person) override;
};

// Remembers the person's current job; every frame once it has finished (at once without a job), sends the
// value of `onFinishJobEvent` to the person's machine. Never finishes.
class WaitForJobFinish : public PersonAction {
  public:
    static constexpr std::string_view kTypeName = "WaitForJobFinish";
    platform::fsm::StringParam onFinishJobEvent;
    void Describe(platform::fsm::ParamVisitor& v) override;
    void OnUpdate() override;
    void OnExit() override { job_.reset(); }

  protected:
    void OnEnterWith(rules::VeskoPeopleController& person) override;

  private:
    std::shared_ptr<modules::timedjobs::TimedJobController> job_;
};

}  // namespace salon::game::people::actions
