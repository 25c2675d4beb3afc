#pragma once

#include <string_view>

#include "platform/fsm/Param.h"
#include "salon/game/people/fsm/FlowClientControllerAction.h"

namespace salon::game::clients::actions {

// Makes the first request no employee has taken current; true when there is one.
class HasAnyRequestToBeAttended : public people::fsm::FlowClientConditionalControllerAction {
  public:
    static constexpr std::string_view kTypeName = "HasAnyRequestToBeAttended";

  protected:
    bool Condition() override;
};

// Makes the first unlocked, unfulfilled request current; true when there is one.
class CanFulfillAnyRequest : public people::fsm::FlowClientConditionalControllerAction {
  public:
    static constexpr std::string_view kTypeName = "CanFulfillAnyRequest";

  protected:
    bool Condition() override;
};

// The hair (0) or beard (any other value) request exists and its style is unlocked.
class CanRequestBeFulfilled : public people::fsm::FlowClientConditionalControllerAction {
  public:
    static constexpr std::string_view kTypeName = "CanRequestBeFulfilled";

    platform::fsm::IntParam requestType;

    void Describe(platform::fsm::ParamVisitor& v) override;

  protected:
    bool Condition() override;
};

class HasAnyCurrentRequest : public people::fsm::FlowClientConditionalControllerAction {
  public:
    static constexpr std::string_view kTypeName = "HasAnyCurrentRequest";

  protected:
    bool Condition() override;
};

class HasAnEmployeeAssigned : public people::fsm::FlowClientConditionalControllerAction {
  public:
    static constexpr std::string_view kTypeName = "HasAnEmployeeAssigned";

  protected:
    bool Condition() override;
};

// Makes the first unlocked, unfulfilled request current.
class SetCurrentStyle : public people::fsm::FlowClientControllerAction {
  public:
    static constexpr std::string_view kTypeName = "SetCurrentStyle";

    void OnEnter() override;
};

// Marks the current request attended and plays the ask animation of its style.
class AttendRequest : public people::fsm::FlowClientControllerAction {
  public:
    static constexpr std::string_view kTypeName = "AttendRequest";

    void OnEnter() override;
};

// Plays the ask animation of the current request's style.
class PlayAskStyleAnimation : public people::fsm::FlowClientControllerAction {
  public:
    static constexpr std::string_view kTypeName = "PlayAskStyleAnimation";

    void OnEnter() override;
};

// The current request's style as a bubble over the client.
class ShowStyleRequestEmote : public people::fsm::FlowClientControllerAction {
  public:
    static constexpr std::string_view kTypeName = "ShowStyleRequestEmote";

    void OnEnter() override;
};

}  // namespace salon::game::clients::actions
