#pragma once

#include <memory>
#include <string_view>

#include "salon/game/people/fsm/FlowPeopleControllerAction.h"

namespace salon::rules {
class ReceptionController;
class ZoneQueueSubController;
}  // namespace salon::rules

namespace salon::game::people::actions {

// The reception of the person's work area in the reception service's table; none without one.
std::shared_ptr<rules::ReceptionController> ReceptionOfPerson(const time::ReceptionService* reception,
                                                              const rules::VeskoPeopleController& person);

// Binds the person's queue element to one queue of the reception of its work area and offers it to that
// queue; true when taken. Without a reception: false.
class EnterReceptionQueueBase : public fsm::FlowReceptionConditionalControllerAction {
  protected:
    bool Condition() override;
    // The queue of the reception to join.
    [[nodiscard]] virtual rules::ZoneQueueSubController* QueueOf(
        const rules::ReceptionController& reception) const = 0;
    // Before the queue is offered the person.
    virtual void BeforeJoining(rules::VeskoPeopleController&,
                               const std::shared_ptr<rules::ReceptionController>&) {}
};

// The client queue; the person is also associated with the reception zone, even when the queue refuses it.
class EnterReceptionQueue : public EnterReceptionQueueBase {
  public:
    static constexpr std::string_view kTypeName = "EnterReceptionQueue";

  protected:
    [[nodiscard]] rules::ZoneQueueSubController* QueueOf(
        const rules::ReceptionController& reception) const override;
    void BeforeJoining(rules::VeskoPeopleController& person,
                       const std::shared_ptr<rules::ReceptionController>& reception) override;
};

class EnterClientPayQueue : public EnterReceptionQueueBase {
  public:
    static constexpr std::string_view kTypeName = "EnterClientPayQueue";

  protected:
    [[nodiscard]] rules::ZoneQueueSubController* QueueOf(
        const rules::ReceptionController& reception) const override;
};

class EnterEmployeePayQueue : public EnterReceptionQueueBase {
  public:
    static constexpr std::string_view kTypeName = "EnterEmployeePayQueue";

  protected:
    [[nodiscard]] rules::ZoneQueueSubController* QueueOf(
        const rules::ReceptionController& reception) const override;
};

// Takes the person out of the reception's client queue (the others move up); finishes.
class ExitReceptionQueue : public fsm::FlowReceptionPeopleControllerAction {
  public:
    static constexpr std::string_view kTypeName = "ExitReceptionQueue";
    void OnEnter() override;
};

// Walks to the reception view's entry point; without a reception, nothing. Does not finish.
class GoToReceptionEntry : public fsm::FlowReceptionPeopleControllerAction {
  public:
    static constexpr std::string_view kTypeName = "GoToReceptionEntry";
    void OnEnter() override;
};

// Walks to the reception view's exit point. Does not finish.
class GoToReceptionExit : public fsm::FlowReceptionPeopleControllerAction {
  public:
    static constexpr std::string_view kTypeName = "GoToReceptionExit";
    void OnEnter() override;
};

// True while the salon's reception is open.
class IsZezuviderOpen : public fsm::FlowReceptionConditionalControllerAction {
  public:
    static constexpr std::string_view kTypeName = "IsZezuviderOpen";

  protected:
    bool Condition() override;
};

// Every frame while the reception is closed, sends `onReceptionClosedEvent` to the person's machine.
// Never finishes.
class CheckReceptionIsOpen : public fsm::FlowReceptionPeopleControllerAction {
  public:
    static constexpr std::string_view kTypeName = "CheckReceptionIsOpen";
    platform::fsm::EventParam onReceptionClosedEvent;
    void Describe(platform::fsm::ParamVisitor& v) override;
    void OnUpdate() override;
};

}  // namespace salon::game::people::actions
