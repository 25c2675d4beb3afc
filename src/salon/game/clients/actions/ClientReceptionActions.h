#pragma once

#include <memory>
#include <string_view>

#include "platform/fsm/Param.h"
#include "salon/game/people/fsm/FlowClientControllerAction.h"
#include "salon/rules/zones/ZoneEnums.h"

namespace modules::people::Primary {
class IPeopleSystem;
}
namespace modules::time::Primary {
class ITimeService;
}
namespace platform {
class Random;
}
namespace salon::rules {
class IFinancialSummaryService;
struct ZoneTimersSettings;
namespace Secondary {
class IWaitingAreaService;
}
}  // namespace salon::rules
namespace salon::game::time {
class ReceptionService;
}

namespace salon::game::clients::actions {

// One more visit in the day's summary.
class AddClientVisit : public people::fsm::FlowClientControllerAction {
  public:
    static constexpr std::string_view kTypeName = "AddClientVisit";

    void Inject(platform::DiContainer& container) override;
    void OnEnter() override;

  private:
    std::shared_ptr<rules::IFinancialSummaryService> financialSummary_;
};

// Locks a free, ready attending place at the client's own reception; without one there, the last
// reception of the table that has one takes the client into its work area.
class FindAttendingReception : public people::fsm::FlowClientControllerAction {
  public:
    static constexpr std::string_view kTypeName = "FindAttendingReception";

    void Inject(platform::DiContainer& container) override;
    void OnEnter() override;

  private:
    std::shared_ptr<time::ReceptionService> reception_;
};

// For a client at the head of the reception queue: an attending place when nobody waits, else a seat in
// its reception's waiting area. Stays unfinished when the client's work area has no reception.
class FindSlotForClientLeavingQueue : public people::fsm::FlowClientControllerAction {
  public:
    static constexpr std::string_view kTypeName = "FindSlotForClientLeavingQueue";

    void Inject(platform::DiContainer& container) override;
    void OnEnter() override;

  private:
    std::shared_ptr<time::ReceptionService> reception_;
    std::shared_ptr<rules::Secondary::IWaitingAreaService> waitingArea_;
    std::shared_ptr<platform::Random> random_;
};

// Queues the client in the waiting area; its wait starts again.
class StartClientWaiting : public people::fsm::FlowClientControllerAction {
  public:
    static constexpr std::string_view kTypeName = "StartClientWaiting";

    void Inject(platform::DiContainer& container) override;
    void OnEnter() override;

  private:
    std::shared_ptr<rules::Secondary::IWaitingAreaService> waitingArea_;
};

// The employee standing behind the client's place attends the client, unless it serves another one.
class AssignEmployeeFromSlot : public people::fsm::FlowClientControllerAction {
  public:
    static constexpr std::string_view kTypeName = "AssignEmployeeFromSlot";

    platform::fsm::EventParam onErrorEvent;
    platform::fsm::EventParam onEmployeeAlreadyAttendingClientEvent;

    void Describe(platform::fsm::ParamVisitor& v) override;
    void Inject(platform::DiContainer& container) override;
    void OnEnter() override;

  private:
    std::shared_ptr<modules::people::Primary::IPeopleSystem> peopleSystem_;
};

// Sends OnWaitFinishedEvent every frame once more game time than the job's base wait has passed.
class WaitJobTimer : public people::fsm::FlowClientControllerAction {
  public:
    static constexpr std::string_view kTypeName = "WaitJobTimer";

    rules::eJobType jobType = rules::eJobType::Acceptance;
    platform::fsm::EventParam OnWaitFinishedEvent;

    void Describe(platform::fsm::ParamVisitor& v) override;
    void Inject(platform::DiContainer& container) override;
    void OnEnter() override;
    void OnUpdate() override;

  private:
    std::shared_ptr<const rules::ZoneTimersSettings> timers_;
    std::shared_ptr<modules::time::Primary::ITimeService> timeService_;
    int timeToWait_ = 0;
    int timeStartWait_ = 0;
};

}  // namespace salon::game::clients::actions
