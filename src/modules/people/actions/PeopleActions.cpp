/*
 * Implements the state machine actions that act on a person. On entry an action passes its request
 * to the person's sub-controllers, view or machine, or to the registry, and calls Finish within
 * that same entry. None of them waits for the walk, turn or animation it starts; those ends are
 * reported later as events. The Describe methods show the parameters to a visitor by name, after
 * those of the base action.
 */
#include "modules/people/actions/PeopleActions.h"

#include <memory>

#include "core/fsm/IFsm.h"
#include "modules/people/PeopleAnimationSubController.h"
#include "modules/people/PeopleController.h"
#include "modules/people/PeopleNavigationSubController.h"

namespace modules::people::actions {

namespace {

// Makes a weak listener from the action, so a pending animation does not keep the action alive. A
// shared pointer must already own the action, or shared_from_this throws. The cast back to A is
// needed to reach its listener base.
template <class A>
std::weak_ptr<Secondary::IPeopleAnimationEventsListener> AsListener(A& action) {
    return std::shared_ptr<Secondary::IPeopleAnimationEventsListener>(
        std::static_pointer_cast<A>(action.shared_from_this()));
}

}  // namespace

void PeopleChangeAnimationState::Describe(platform::fsm::ParamVisitor& v) {
    PeopleFlowBaseAction::Describe(v);
    v(platform::fsm::Required("parameterName"), parameterName);
    v("parameterValue", parameterValue);
    v("onAnimationFinishedEvent", onAnimationFinishedEvent);
}

void PeopleChangeAnimationState::OnEnterInternal() {
    if (const auto& animation = Person->Animation()) {
        // Both branches pass the listener, so switching a state off can report an animation end
        // just as switching it on can.
        if (parameterValue.Value())
            animation->EnableState(parameterName.Value(), AsListener(*this));
        else
            animation->DisableState(parameterName.Value(), AsListener(*this));
    }
    Finish();
}

// Can arrive after the action has finished, since entry does not wait for it. Without an event
// set, the end passes unnoticed.
void PeopleChangeAnimationState::OnAnimationFinished() {
    if (onAnimationFinishedEvent.IsSet()) SendEvent(onAnimationFinishedEvent);
}

void PeopleDespawn::OnEnterInternal() {
    Finish();
    // The registry destroys the person once it is safe; this action must not keep it.
    const int id = Person->Id();
    // The id is read before this, because Person is null from here on.
    Person.reset();
    peopleSystem->Despawn(id);
}

void PeopleMoveToPoint::Describe(platform::fsm::ParamVisitor& v) {
    PeopleFlowBaseAction::Describe(v);
    v(platform::fsm::Required("worldPoint"), worldPoint);
    v("hasToLook", hasToLook);
    v("rotation", rotation);
    v("hasToChangeSpeed", hasToChangeSpeed);
    v("speed", speed);
}

void PeopleMoveToPoint::OnEnterInternal() {
    // The speed is set before the walk is requested, so the walk starts with it. With
    // hasToChangeSpeed false, a speed of 3 is ignored and the view keeps its own.
    if (hasToChangeSpeed.Value()) {
        if (auto* view = Person->BaseView().Get()) view->SetSpeed(speed.Value());
    }
    if (const auto& navigation = Person->Navigation()) {
        if (hasToLook.Value())
            navigation->MoveTo(worldPoint.Value(), rotation.Value());
        else
            navigation->MoveTo(worldPoint.Value());
    }
    Finish();
}

void PeopleRotate::Describe(platform::fsm::ParamVisitor& v) {
    PeopleFlowBaseAction::Describe(v);
    v(platform::fsm::Required("rotation"), rotation);
}

void PeopleRotate::OnEnterInternal() {
    if (const auto& navigation = Person->Navigation()) navigation->Look(rotation.Value());
    Finish();
}

void PeopleSendEvent::Describe(platform::fsm::ParamVisitor& v) {
    PeopleFlowBaseAction::Describe(v);
    v(platform::fsm::Required("eventName"), eventName);
}

void PeopleSendEvent::OnEnterInternal() {
    // Finishes before sending, so if the event changes the state at once, this action is already
    // done.
    Finish();
    if (auto* fsm = Person->Fsm()) fsm->SendEvent(eventName.Value());
}

void PeopleSendStringData::Describe(platform::fsm::ParamVisitor& v) {
    PeopleFlowBaseAction::Describe(v);
    v(platform::fsm::Required("variableName"), variableName);
    v("variableValue", variableValue);
}

void PeopleSendStringData::OnEnterInternal() {
    // The variable is set before Finish, so whatever Finish leads to reads the new value.
    if (auto* fsm = Person->Fsm()) fsm->SetString(variableName.Value(), variableValue.Value());
    Finish();
}

void PeopleStopMoving::OnEnterInternal() {
    if (const auto& navigation = Person->Navigation()) navigation->Stop();
    Finish();
}

void PeopleTriggerAnimation::Describe(platform::fsm::ParamVisitor& v) {
    PeopleFlowBaseAction::Describe(v);
    v(platform::fsm::Required("triggerName"), triggerName);
    v("onAnimationFinishedEvent", onAnimationFinishedEvent);
}

void PeopleTriggerAnimation::OnEnterInternal() {
    // Without an animation sub-controller nothing is triggered and no end is reported, yet the
    // action still finishes and the machine is not held up.
    if (const auto& animation = Person->Animation())
        animation->PlayOneShotAnimation(triggerName.Value(), AsListener(*this));
    Finish();
}

void PeopleTriggerAnimation::OnAnimationFinished() {
    if (onAnimationFinishedEvent.IsSet()) SendEvent(onAnimationFinishedEvent);
}

}  // namespace modules::people::actions
