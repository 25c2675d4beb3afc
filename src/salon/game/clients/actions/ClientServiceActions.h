#pragma once

#include <memory>
#include <string_view>

#include "platform/fsm/Param.h"
#include "salon/game/people/fsm/FlowClientControllerAction.h"
#include "salon/game/people/fsm/PeopleStates.h"
#include "salon/rules/zones/ZoneEnums.h"

namespace modules::zones::Primary {
class IZonesSystem;
}
namespace salon::rules {
class IGameplayEventsListener;
class IVfxService;
}  // namespace salon::rules

namespace salon::game::clients::actions {

// The first built shampoo chair of the attending employee's work area with a free client place becomes
// the client's zone.
class AssignShampooChair : public people::fsm::FlowClientControllerAction {
  public:
    static constexpr std::string_view kTypeName = "AssignShampooChair";

    void Inject(platform::DiContainer& container) override;
    void OnEnter() override;

  private:
    std::shared_ptr<modules::zones::Primary::IZonesSystem> zonesSystem_;
    rules::eWorkAreaType workArea_ = rules::eWorkAreaType::ZezuvIder;
};

// The attending employee's own cutting chair becomes the client's zone: the work area's chairs are
// numbered from 1 by the employees' priority ("B_CHAIR_CUT_" + priority + 1).
class AssignCuttingChair : public people::fsm::FlowClientControllerAction {
  public:
    static constexpr std::string_view kTypeName = "AssignCuttingChair";

    void Inject(platform::DiContainer& container) override;
    void OnEnter() override;

  private:
    std::shared_ptr<modules::zones::Primary::IZonesSystem> zonesSystem_;
    rules::eWorkAreaType workArea_ = rules::eWorkAreaType::ZezuvIder;
};

// The client's zone becomes the attending employee's zone too.
class AssignSameZoneToEmployee : public people::fsm::FlowClientControllerAction {
  public:
    static constexpr std::string_view kTypeName = "AssignSameZoneToEmployee";

    platform::fsm::EventParam onErrorEvent;

    void Describe(platform::fsm::ParamVisitor& v) override;
    void OnEnter() override;
};

// Locks a random free hair or beard place (by the current request) of the client's zone itself.
class FindClientCuttingSlot : public people::fsm::FlowClientControllerAction {
  public:
    static constexpr std::string_view kTypeName = "FindClientCuttingSlot";

    void OnEnter() override;

  private:
    rules::eSlotType slotType_ = rules::eSlotType::ClientHair;
};

// Every frame: the attending employee must run the sub-state and serve this client; it is pinned to its
// working place. Otherwise onErrorEvent goes out.
class CheckEmployeeIsWorking : public people::fsm::FlowClientControllerAction {
  public:
    static constexpr std::string_view kTypeName = "CheckEmployeeIsWorking";

    people::fsm::eEmployeeState employeeState = people::fsm::eEmployeeState::Cutting;
    platform::fsm::EventParam onErrorEvent;

    void Describe(platform::fsm::ParamVisitor& v) override;
    void OnUpdate() override;
};

// The event goes to the attending employee's machine, then to the client's own.
class SendEventToAttendingEmployee : public people::fsm::FlowClientControllerAction {
  public:
    static constexpr std::string_view kTypeName = "SendEventToAttendingEmployee";

    platform::fsm::EventParam eventToSend;
    platform::fsm::EventParam onErrorEvent;
    platform::fsm::BoolParam freeEmployeeSlotOnEventSent;

    void Describe(platform::fsm::ParamVisitor& v) override;
    void Inject(platform::DiContainer& container) override;
    void OnEnter() override;

  private:
    std::shared_ptr<rules::IGameplayEventsListener> gameplayEvents_;
};

// Sets the employee machine's int variable of the same name as valueToSend's variable to its value.
class SendIntValueToAttendingEmployee : public people::fsm::FlowClientControllerAction {
  public:
    static constexpr std::string_view kTypeName = "SendIntValueToAttendingEmployee";

    platform::fsm::IntParam valueToSend;
    platform::fsm::EventParam onErrorEvent;

    void Describe(platform::fsm::ParamVisitor& v) override;
    void OnEnter() override;
};

// The current request is done: the tidy style shows on the client, in its colour, with a transition effect.
class SetRequestFulfilled : public people::fsm::FlowClientControllerAction {
  public:
    static constexpr std::string_view kTypeName = "SetRequestFulfilled";

    platform::fsm::EventParam onErrorEvent;

    void Describe(platform::fsm::ParamVisitor& v) override;
    void Inject(platform::DiContainer& container) override;
    void OnEnter() override;

  private:
    std::shared_ptr<rules::IVfxService> vfx_;
};

// The employee lets go of the client.
class FreeEmployee : public people::fsm::FlowClientControllerAction {
  public:
    static constexpr std::string_view kTypeName = "FreeEmployee";

    void OnEnter() override;
};

}  // namespace salon::game::clients::actions
