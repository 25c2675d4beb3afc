#pragma once

#include <string_view>

#include "modules/people/Secondary/IPeopleAnimationEventsListener.h"
#include "modules/people/actions/PeopleFlowBaseAction.h"

namespace modules::people::actions {

// Sets an animator bool of the person; its finish event follows the end of the animation.
class PeopleChangeAnimationState : public PeopleFlowBaseAction,
                                   public Secondary::IPeopleAnimationEventsListener {
  public:
    static constexpr std::string_view kTypeName = "PeopleChangeAnimationState";

    platform::fsm::StringParam parameterName;
    platform::fsm::BoolParam parameterValue;
    platform::fsm::EventParam onAnimationFinishedEvent;

    void Describe(platform::fsm::ParamVisitor& v) override;
    void OnAnimationFinished() override;

  protected:
    void OnEnterInternal() override;
};

// Removes the person from the registry.
class PeopleDespawn : public PeopleFlowBaseAction {
  public:
    static constexpr std::string_view kTypeName = "PeopleDespawn";

  protected:
    void OnEnterInternal() override;
};

// Walks the person to a point, optionally at a new speed and turning to a rotation once there; the
// machine hears "NAVIGATION_COMPLETED" later.
class PeopleMoveToPoint : public PeopleFlowBaseAction {
  public:
    static constexpr std::string_view kTypeName = "PeopleMoveToPoint";

    platform::fsm::Vector3Param worldPoint;
    platform::fsm::BoolParam hasToLook;
    platform::fsm::QuaternionParam rotation;
    platform::fsm::BoolParam hasToChangeSpeed;
    platform::fsm::FloatParam speed;

    void Describe(platform::fsm::ParamVisitor& v) override;

  protected:
    void OnEnterInternal() override;
};

// Turns the person; the machine hears "NAVIGATION_COMPLETED" once turned.
class PeopleRotate : public PeopleFlowBaseAction {
  public:
    static constexpr std::string_view kTypeName = "PeopleRotate";

    platform::fsm::QuaternionParam rotation;

    void Describe(platform::fsm::ParamVisitor& v) override;

  protected:
    void OnEnterInternal() override;
};

// Sends an event to the person's machine (which may be another person's).
class PeopleSendEvent : public PeopleFlowBaseAction {
  public:
    static constexpr std::string_view kTypeName = "PeopleSendEvent";

    platform::fsm::StringParam eventName;

    void Describe(platform::fsm::ParamVisitor& v) override;

  protected:
    void OnEnterInternal() override;
};

// Sets a text variable of the person's machine.
class PeopleSendStringData : public PeopleFlowBaseAction {
  public:
    static constexpr std::string_view kTypeName = "PeopleSendStringData";

    platform::fsm::StringParam variableName;
    platform::fsm::StringParam variableValue;

    void Describe(platform::fsm::ParamVisitor& v) override;

  protected:
    void OnEnterInternal() override;
};

class PeopleStopMoving : public PeopleFlowBaseAction {
  public:
    static constexpr std::string_view kTypeName = "PeopleStopMoving";

  protected:
    void OnEnterInternal() override;
};

// Sets an animator trigger of the person; its finish event follows the end of the animation.
class PeopleTriggerAnimation : public PeopleFlowBaseAction, public Secondary::IPeopleAnimationEventsListener {
  public:
    static constexpr std::string_view kTypeName = "PeopleTriggerAnimation";

    platform::fsm::StringParam triggerName;
    platform::fsm::EventParam onAnimationFinishedEvent;

    void Describe(platform::fsm::ParamVisitor& v) override;
    void OnAnimationFinished() override;

  protected:
    void OnEnterInternal() override;
};

}  // namespace modules::people::actions
